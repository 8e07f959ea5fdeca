#include "query/QueryResult.h"

#include "app/ModulePubvar.h"
#include "platform/db/Cursor.h"

#include <algorithm>

namespace {

const QString Serial = QStringLiteral("序号");

QString quotedName(const QString& name) {
    return QLatin1Char('"') + name + QLatin1Char('"');
}

db::Connection* connection() {
    return pub().Conn && pub().Conn->isOpen() ? pub().Conn.get() : nullptr;
}

} // namespace

QString QueryStatement::listingSql() const {
    QStringList read;
    for (const QString& c : columns)
        if (!blankColumns.contains(c))
            read << quotedName(c);
    QString sql =
        QStringLiteral("select %1 from %2").arg(read.join(QStringLiteral(", ")), quotedName(table));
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
    m_lookup = conn->cursor(QStringLiteral("select %1 from %2 where %3 = ?")
                                .arg(read.join(QStringLiteral(", ")), quotedName(statement.table),
                                     quotedName(Serial)),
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

bool QueryResult::seek(qint64 serial) {
    return m_lookup && m_lookup->bind({serial}) && m_lookup->next();
}

QStringList QueryResult::texts(int row) {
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
    for (qint64 s : m_serials) {
        if (!seek(s)) {
            if (!m_lookup || m_lookup->error().isEmpty())
                continue; // deleted since it was listed
            m_error = m_lookup->error();
            return false;
        }
        const bool go = visit(*m_lookup);
        m_lookup->finish();
        if (!go)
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
    if (!conn->execute(
            QStringLiteral("delete from %1 where %2 = ?").arg(quotedName(m_statement.table), quotedName(Serial)),
            {serial}, &m_error))
        return false;
    m_serials.erase(it);
    if (hasAmount)
        m_sum.subtract(amount);
    return true;
}
