#pragma once

#include <QString>

// What a file must be to stand in for the program's database.

// Why a file cannot stand in for the database.
enum class FileFault {
    None,
    Missing,     // no such file
    NotDatabase, // not an SQLite database, or one that is not of this program
    Damaged,     // an SQLite database that is cut short or fails the integrity check
    Utf16,       // a database of this program that another tool made with UTF-16 text
};

// True when the file is a complete, intact database of this program, of this version or an older one:
// it holds the tables every version has had, and no table, column, view or trigger that today's schema
// does not know. An older one lacks later tables and columns; the restore adds them. Its text is
// UTF-8, as the program's: a connection cannot copy pages of another text encoding into its database.
bool isProgramDatabase(const QString& path, FileFault* fault = nullptr);

// True when the file is an SQLite database whose size is exactly its pages and that passes the full
// integrity check.
bool isIntactDatabase(const QString& path);

// True when every table of the file that today's schema has defines nothing today's does not: no index,
// UNIQUE, PRIMARY KEY, CHECK or foreign key of its own, no column of another type (by the affinity that
// decides what a stored value becomes), collation, NOT NULL or default. Such a thing would make the
// program's own saves fail, change what they store or compare text otherwise. A column without the
// collation today gives it is accepted, as older versions added later columns so.
bool definesOnlyWhatTodayDoes(const QString& path);
