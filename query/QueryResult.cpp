#include "query/QueryResult.h"

#include "app/ModulePubvar.h"
#include "platform/db/Cursor.h"

#include <algorithm>

namespace {

const QString Serial = QStringLiteral("序号");

using db::quotedName;

db::Connection* connection() {
    return pub().Conn && pub().Conn->isOpen() ? pub().Conn.get() : nullptr;
}

} // namespace

QString QueryStatement::listingSql() const {
    QStringList read;
    for (const QString& c : columns)
        if (!blankColumns.contains(c))
            read << quotedName(c);
    QString sql = QStringLiteral("select %1 from %2").arg(read.join(QStringLiteral(", ")), quotedName(table));
    if (!where.isEmpty())
        sql += QStringLiteral(" where ") + where;
    return sql + QStringLiteral(" order by ") + quotedName(Serial);
}

QueryResult::QueryResult() = default;
QueryResult::~QueryResult() = default;

void QueryResult::clear() {
    m_lookup.reset();
    m_statement = {};
    m_valid = false;
    m_serials.clear();
    m_serials.shrink_to_fit();
    m_sum.clear();
    m_readColumn.clear();
    m_error.clear();
}

bool QueryResult::run(const QueryStatement& statement) {
    clear();
    db::Connection* conn = connection();
    if (!conn) {
        m_error = QStringLiteral("数据库没有打开");
        return false;
    }
    QString sql = QStringLiteral("select ") + quotedName(Serial);
    const bool summed = !statement.amountColumn.isEmpty();
    if (summed)
        sql += QStringLiteral(", ") + quotedName(statement.amountColumn);
    sql += QStringLiteral(" from ") + quotedName(statement.table);
    if (!statement.where.isEmpty())
        sql += QStringLiteral(" where ") + statement.where;
    sql += QStringLiteral(" order by ") + quotedName(Serial);

    auto pass = conn->cursor(sql, statement.params, &m_error);
    if (!pass)
        return false;
    while (pass->next()) {
        m_serials.push_back(pass->integer(0));
        if (summed && !pass->isNull(1))
            m_sum.add(pass->text(1));
    }
    if (!pass->error().isEmpty()) {
        m_error = pass->error();
        m_serials.clear();
        m_sum.clear();
        return false;
    }
    m_serials.shrink_to_fit();

    // One record at a time, by its serial number.
    QStringList read;
    int n = 0;
    for (const QString& c : statement.columns) {
        if (statement.blankColumns.contains(c)) {
            m_readColumn << -1;
        } else {
            m_readColumn << n++;
            read << quotedName(c);
        }
    }
    m_lookup = conn->cursor(
        QStringLiteral("select %1 from %2 where %3 = ?")
            .arg(read.join(QStringLiteral(", ")), quotedName(statement.table), quotedName(Serial)),
        {qint64(0)}, &m_error);
    if (!m_lookup) {
        m_serials.clear();
        m_sum.clear();
        return false;
    }
    m_statement = statement;
    m_valid = true;
    return true;
}

bool QueryResult::seek(qint64 serial) const {
    return m_lookup && m_lookup->bind({serial}) && m_lookup->next();
}

QVector<QStringList> QueryResult::texts(int first, int count) const {
    db::ReadTransaction reading(connection());
    QVector<QStringList> t;
    t.reserve(count);
    for (int r = first; r < first + count; ++r)
        t << texts(r);
    return t;
}

QStringList QueryResult::texts(int row) const {
    QStringList t;
    const int n = int(m_statement.columns.size());
    t.reserve(n);
    const bool found = row >= 0 && row < size() && seek(serial(row));
    for (int c = 0; c < n; ++c) {
        const int i = readColumn(c);
        t << (found && i >= 0 ? m_lookup->text(i) : QString());
    }
    if (found)
        m_lookup->finish();
    return t;
}

bool QueryResult::forEachRecord(const std::function<bool(const db::Cursor&)>& visit) {
    m_error.clear();
    db::Connection* conn = connection();
    if (!conn || !m_valid) {
        m_error = QStringLiteral("数据库没有打开");
        return false;
    }
    // One pass over the listing in serial order, in step with the listed serials: far quicker than
    // looking each record up. Records deleted since, or matching only since, are passed over.
    const int serialAt = readColumn(int(m_statement.columns.indexOf(Serial)));
    auto scan = conn->cursor(m_statement.listingSql(), m_statement.params, &m_error);
    if (!scan)
        return false;
    size_t next = 0;
    while (next < m_serials.size() && scan->next()) {
        const qint64 s = scan->integer(serialAt);
        while (next < m_serials.size() && m_serials[next] < s)
            ++next;
        if (next == m_serials.size() || m_serials[next] != s)
            continue;
        ++next;
        if (!visit(*scan))
            return false;
    }
    if (!scan->error().isEmpty()) {
        m_error = scan->error();
        return false;
    }
    return true;
}

bool QueryResult::remove(qint64 serial) {
    m_error.clear();
    const auto it = std::lower_bound(m_serials.begin(), m_serials.end(), serial);
    if (it == m_serials.end() || *it != serial)
        return true;
    QString amount;
    bool hasAmount = false;
    const int amountAt = readColumn(int(m_statement.columns.indexOf(m_statement.amountColumn)));
    if (!m_statement.amountColumn.isEmpty() && amountAt >= 0 && seek(serial)) {
        hasAmount = !m_lookup->isNull(amountAt);
        amount = m_lookup->text(amountAt);
        m_lookup->finish();
    }
    db::Connection* conn = connection();
    if (!conn) {
        m_error = QStringLiteral("数据库没有打开");
        return false;
    }
    if (!conn->execute(QStringLiteral("delete from %1 where %2 = ?")
                           .arg(quotedName(m_statement.table), quotedName(Serial)),
                       {serial}, &m_error))
        return false;
    m_serials.erase(it);
    if (hasAmount)
        m_sum.subtract(amount);
    return true;
}
