#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

// How values cross between Qt and SQLite, shared by the recordset and the cursor.
namespace db::detail {

// Binds every value as a parameter of the statement; false with *error when the count differs or
// SQLite refuses one.
bool bindAll(sqlite3* db, sqlite3_stmt* s, const QVariantList& params, QString* error);
// A column of the current row: null (invalid), text, whole number, number or bytes.
QVariant columnValue(sqlite3_stmt* s, int i);
// Why the connection's last statement failed, as the cashier is told it (reasons::databaseFailure).
QString failure(sqlite3* db);

} // namespace db::detail
