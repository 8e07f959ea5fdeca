#include "platform/db/Recordset.h"

#include "platform/db/Connection.h"

#include <sqlite3.h>

namespace db {

Recordset::Recordset(Connection* conn, QString table, QStringList fields)
    : m_conn(conn), m_table(std::move(table)), m_fields(std::move(fields)) {}

void Recordset::appendRow(qint64 rowid, QVector<QVariant> values) {
    Row r;
    r.rowid = rowid;
    r.dirty = QVector<bool>(values.size(), false);
    r.values = std::move(values);
    m_rows.push_back(std::move(r));
}

int Recordset::fieldIndex(const QString& name) const {
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant Recordset::value(int index) const {
    if (!m_open || isEOF() || index < 0 || index >= m_fields.size())
        return {};
    return m_rows[m_pos].values[index];
}

QVariant Recordset::value(const QString& name) const {
    return value(fieldIndex(name));
}

QString Recordset::text(const QString& name) const {
    const QVariant v = value(name);
    if (!v.isValid() || v.isNull())
        return {};
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

double Recordset::number(const QString& name) const {
    const QVariant v = value(name);
    if (!v.isValid() || v.isNull())
        return 0.0;
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong)
        return v.toDouble();
    return ok ? d : 0.0;
}

qint64 Recordset::rowId() const {
    return (!m_open || isEOF()) ? -1 : m_rows[m_pos].rowid;
}

bool Recordset::setValue(const QString& name, const QVariant& v) {
    const int i = fieldIndex(name);
    if (!m_open || isEOF() || i < 0) {
        m_error = QStringLiteral("没有当前记录或字段“%1”").arg(name);
        return false;
    }
    m_rows[m_pos].values[i] = v;
    m_rows[m_pos].dirty[i] = true;
    return true;
}

void Recordset::addNew() {
    Row r;
    r.isNew = true;
    r.values = QVector<QVariant>(m_fields.size());
    r.dirty = QVector<bool>(m_fields.size(), false);
    m_rows.push_back(r);
    m_pos = m_rows.size() - 1;
}

bool Recordset::update() {
    m_error.clear();
    if (!m_open || isEOF()) {
        m_error = QStringLiteral("没有当前记录");
        return false;
    }
    if (m_table.isEmpty()) {
        m_error = QStringLiteral("记录集不可更新");
        return false;
    }
    Row& r = m_rows[m_pos];
    QStringList cols;
    QVariantList params;
    for (int i = 0; i < m_fields.size(); ++i) {
        if (!r.dirty[i])
            continue;
        cols << quotedName(m_fields[i]);
        params << r.values[i];
    }
    if (r.isNew) {
        const QString sql = cols.isEmpty()
                                ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quotedName(m_table))
                                : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                      .arg(quotedName(m_table), cols.join(QLatin1String(", ")),
                                           QStringList(QVector<QString>(cols.size(), QStringLiteral("?")))
                                               .join(QLatin1String(", ")));
        if (!m_conn->execute(sql, params, &m_error))
            return false;
        r.rowid = sqlite3_last_insert_rowid(m_conn->handle());
        r.isNew = false;
        // Read the row back so defaults and auto-numbers show.
        QString err;
        auto back = m_conn->query(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(quotedName(m_table)),
                                  {r.rowid}, &err);
        if (back && !back->isEOF())
            for (int i = 0; i < m_fields.size(); ++i)
                if (back->hasField(m_fields[i]))
                    r.values[i] = back->value(m_fields[i]);
    } else if (!cols.isEmpty()) {
        for (QString& c : cols)
            c += QStringLiteral(" = ?");
        params << r.rowid;
        const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                .arg(quotedName(m_table), cols.join(QLatin1String(", ")));
        if (!m_conn->execute(sql, params, &m_error))
            return false;
    }
    r.dirty.fill(false);
    return true;
}

bool Recordset::remove() {
    m_error.clear();
    if (!m_open || isEOF() || m_table.isEmpty()) {
        m_error = QStringLiteral("没有可删除的当前记录");
        return false;
    }
    Row& r = m_rows[m_pos];
    if (!r.isNew &&
        !m_conn->execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quotedName(m_table)), {r.rowid},
                         &m_error))
        return false;
    m_rows.removeAt(m_pos);
    return true;
}

void Recordset::close() {
    m_open = false;
    m_rows.clear();
}

} // namespace db
