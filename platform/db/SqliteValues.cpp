/*
 * Converts values between QVariant and SQLite's storage kinds and turns a connection's last error
 * into a message. bindAll() fills a statement's parameters before it is stepped, and columnValue()
 * reads a column once a row is there. failure() reads state that later calls on the connection
 * overwrite, so it has to be called right after the one that failed.
 */
#include "platform/db/SqliteValues.h"

#include "platform/reasons/FailureReasons.h"

#include <sqlite3.h>

namespace db::detail {

bool bindAll(sqlite3* db, sqlite3_stmt* s, const QVariantList& params, QString* error) {
    const int expected = sqlite3_bind_parameter_count(s);
    // Checked before anything is bound: SQLite itself would run a statement with unbound
    // parameters, taking them as NULL.
    if (expected != params.size()) {
        if (error)
            *error = QStringLiteral("参数个数不符：需要 %1 个，给出 %2 个").arg(expected).arg(params.size());
        return false;
    }
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params[i];
        int rc;
        if (!v.isValid() || v.isNull()) {
            // SQLite numbers parameters from 1, the list from 0.
            rc = sqlite3_bind_null(s, i + 1);
        } else {
            switch (v.typeId()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Long:
                rc = sqlite3_bind_int64(s, i + 1, v.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(s, i + 1, v.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray b = v.toByteArray();
                // SQLITE_TRANSIENT makes SQLite take its own copy, since `b` is gone at the end of
                // this block, before the statement runs.
                rc = sqlite3_bind_blob(s, i + 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
                break;
            }
            // Every other type is stored in its text form.
            default: {
                const QByteArray t = v.toString().toUtf8();
                rc = sqlite3_bind_text(s, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            }
            }
        }
        if (rc != SQLITE_OK) {
            if (error)
                *error = failure(db);
            return false;
        }
    }
    return true;
}

QString failure(sqlite3* db) {
    // A database without a file may have no name here, hence the null check below.
    const char* file = sqlite3_db_filename(db, "main");
    return reasons::databaseFailure(sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)),
                                    QString::fromUtf8(file ? file : ""), sqlite3_system_errno(db));
}

QVariant columnValue(sqlite3_stmt* s, int i) {
    switch (sqlite3_column_type(s, i)) {
    case SQLITE_INTEGER:
        // Whole numbers come out as LongLong, one of the two types Recordset::number() takes
        // without parsing text.
        return QVariant(qint64(sqlite3_column_int64(s, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(s, i));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)),
                                          sqlite3_column_bytes(s, i)));
    case SQLITE_BLOB:
        // An empty blob still gives a valid variant, unlike NULL.
        return QVariant(
            QByteArray(static_cast<const char*>(sqlite3_column_blob(s, i)), sqlite3_column_bytes(s, i)));
    default:
        return QVariant();
    }
}

} // namespace db::detail
