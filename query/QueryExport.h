#pragma once

#include <QString>
#include <QStringList>

class QueryResult;

// Writes the records a query lists to a new .xlsx file, reading them from their table as it goes:
// the given column names over one row per record, in list order. The amount is written as a number
// shown with two decimals, so a spreadsheet can sum it, and a date (日期, 右日期: eight digits YYYYMMDD)
// as a date shown yyyy-mm-dd; an amount or a date that is none stays text, as does every other column
// (numbers such as 号码 keep their leading zeros). False with *error.
bool exportResult(QueryResult& result, const QStringList& columns, const QString& path, QString* error);
