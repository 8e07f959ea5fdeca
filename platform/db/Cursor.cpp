/*
 * Steps a prepared SQLite statement row by row and converts the current row's columns on demand.
 * bind() rewinds it and loads the parameters, next() steps, and the column readers have a row to
 * read only after next() returned true. The cursor owns the statement, not the connection.
 */
#include "platform/db/Cursor.h"

#include "platform/db/SqliteValues.h"

#include <sqlite3.h>

namespace db {

Cursor::Cursor(sqlite3* db, sqlite3_stmt* statement) : m_db(db), m_st(statement) {}

Cursor::~Cursor() {
    sqlite3_finalize(m_st);
}

bool Cursor::bind(const QVariantList& params) {
    m_error.clear();
    // SQLite refuses to bind to a statement that is still amid its rows, so the reset comes first.
    sqlite3_reset(m_st);
    sqlite3_clear_bindings(m_st);
    return detail::bindAll(m_db, m_st, params, &m_error);
}

bool Cursor::next() {
    const int rc = sqlite3_step(m_st);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        m_error = detail::failure(m_db);
    // This rewinds the statement: another next() after false runs it again with the same values.
    sqlite3_reset(m_st);
    return false;
}

void Cursor::finish() {
    sqlite3_reset(m_st);
}

int Cursor::columnCount() const {
    return sqlite3_column_count(m_st);
}

int Cursor::columnIndex(const QString& name) const {
    for (int i = 0; i < columnCount(); ++i)
        if (name.compare(QString::fromUtf8(sqlite3_column_name(m_st, i)), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool Cursor::isNull(int column) const {
    return sqlite3_column_type(m_st, column) == SQLITE_NULL;
}

bool Cursor::isText(int column) const {
    return sqlite3_column_type(m_st, column) == SQLITE_TEXT;
}

QVariant Cursor::value(int column) const {
    return detail::columnValue(m_st, column);
}

qint64 Cursor::integer(int column) const {
    return sqlite3_column_int64(m_st, column);
}

QByteArrayView Cursor::utf8(int column) const {
    // Asked for before the byte count, as this call may convert the value to UTF-8 and change its
    // length.
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(m_st, column));
    return t ? QByteArrayView(t, sqlite3_column_bytes(m_st, column)) : QByteArrayView("", 0);
}

QString Cursor::text(int column) const {
    switch (sqlite3_column_type(m_st, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_TEXT: {
        const QByteArrayView t = utf8(column);
        return QString::fromUtf8(t.data(), t.size());
    }
    case SQLITE_FLOAT:
        // A stored 0.30000000000000004 shows as 0.3.
        return QString::number(sqlite3_column_double(m_st, column), 'g', 15);
    default:
        return value(column).toString();
    }
}

} // namespace db
