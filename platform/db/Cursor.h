#pragma once

#include <QByteArrayView>
#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// One prepared statement read forward a row at a time, nothing kept but the current row: for results
// too large to hold whole. It can be run again with other values (a lookup by key, row after row).
// Values are read as a Recordset reads them: null, text, whole number or number.
class Cursor {
  public:
    Cursor(sqlite3* db, sqlite3_stmt* statement);
    ~Cursor();
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    // Binds the values (every value a parameter) and starts over. False with error().
    bool bind(const QVariantList& params);
    // Moves to the next row; false at the end or on failure (then error() is not empty). Reaching the
    // end releases the statement's hold on the database.
    bool next();
    // Releases the statement's hold on the database before its end.
    void finish();

    int columnCount() const;
    // The column of a result name (ASCII letter case ignored), or -1.
    int columnIndex(const QString& name) const;
    bool isNull(int column) const;
    bool isText(int column) const;
    QVariant value(int column) const;
    qint64 integer(int column) const;
    // The stored UTF-8 bytes of a text, ending in a NUL byte the view does not count; valid until
    // the next call on the cursor.
    QByteArrayView utf8(int column) const;
    // The value as the query shows it: null as the empty text, a number in at most 15 digits.
    QString text(int column) const;
    QString error() const { return m_error; }

  private:
    sqlite3* m_db;
    sqlite3_stmt* m_st;
    QString m_error;
};

} // namespace db
