#include "query/QueryResult.h"

#include "app/ModulePubvar.h"
#include "platform/db/Cursor.h"
#include "platform/db/Recordset.h"

#include <algorithm>

namespace {

const QString Serial = QStringLiteral("序号");

using db::quotedName;

db::Connection* connection() {
    return pub().Conn && pub().Conn->isOpen() ? pub().Conn.get() : nullptr;
}

} // namespace

namespace {
QString readColumns(const QueryStatement& st) {
    QStringList read;
    for (const QString& c : st.columns)
        if (!st.blankColumns.contains(c))
            read << quotedName(c);
    return read.join(QStringLiteral(", "));
}
} // namespace

QString QueryStatement::listingSql() const {
    QString sql = QStringLiteral("select %1 from %2").arg(readColumns(*this), quotedName(table));
    if (!where.isEmpty())
        sql += QStringLiteral(" where ") + where;
    return sql + QStringLiteral(" order by ") + quotedName(Serial);
}

QString QueryStatement::passSql() const {
    QString sql = QStringLiteral("select ") + quotedName(Serial);
    if (!amountColumn.isEmpty())
        sql += QStringLiteral(", ") + quotedName(amountColumn);
    sql += QStringLiteral(" from ") + quotedName(table);
    if (!where.isEmpty())
        sql += QStringLiteral(" where ") + where;
    return sql + QStringLiteral(" order by ") + quotedName(Serial);
}

QString QueryStatement::lookupSql() const {
    return QStringLiteral("select %1 from %2 where %3 = ?")
        .arg(readColumns(*this), quotedName(table), quotedName(Serial));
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
    if (!readPass(statement, false))
        return false;
    db::Connection* conn = connection();

    // One record at a time, by its serial number.
    int n = 0;
    for (const QString& c : statement.columns)
        m_readColumn << (statement.blankColumns.contains(c) ? -1 : n++);
    m_lookup = conn->cursor(statement.lookupSql(), {qint64(0)}, &m_error);
    if (!m_lookup) {
        m_serials.clear();
        m_sum.clear();
        return false;
    }
    m_statement = statement;
    m_valid = true;
    return true;
}

bool QueryResult::readPass(const QueryStatement& statement, bool narrowing) {
    db::Connection* conn = connection();
    if (!conn) {
        m_error = QStringLiteral("数据库没有打开");
        return false;
    }
    const bool summed = !statement.amountColumn.isEmpty();
    auto pass = conn->cursor(statement.passSql(), statement.params, &m_error);
    if (!pass)
        return false;
    if (!narrowing)
        m_serials.clear();
    m_sum.clear();
    // Narrowing keeps the listed serials in place: the pass and the list are both in serial order, so
    // what is kept never outruns what is still to be compared.
    size_t kept = 0, next = 0;
    while (pass->next()) {
        const qint64 s = pass->integer(0);
        if (narrowing) {
            while (next < m_serials.size() && m_serials[next] < s)
                ++next;
            if (next == m_serials.size()) {
                pass->finish();
                break;
            }
            if (m_serials[next] != s)
                continue;
            m_serials[kept++] = s;
            ++next;
        } else {
            m_serials.push_back(s);
        }
        // Summed from the stored bytes as they are, without a copy (a null adds nothing).
        if (summed)
            m_sum.add(pass->utf8(1));
    }
    if (!pass->error().isEmpty()) {
        m_error = pass->error();
        m_serials.clear();
        m_sum.clear();
        return false;
    }
    if (narrowing)
        m_serials.resize(kept);
    else
        m_serials.shrink_to_fit();
    return true;
}

bool QueryResult::seek(qint64 serial) const {
    return m_lookup && m_lookup->bind({serial}) && m_lookup->next();
}

QVector<QStringList> QueryResult::texts(int first, int count) const {
    db::ReadTransaction reading(connection());
    QVector<QStringList> t;
    t.reserve(count);
    // A read that fails (the database held by another program, a disk that fails) would fail again for
    // every row after it, each after its wait: the rest of the page is left empty.
    QString failure;
    for (int r = first; r < first + count; ++r)
        t << (failure.isEmpty() ? texts(r, &failure)
                                : QStringList(qsizetype(m_statement.columns.size()), QString()));
    if (!failure.isEmpty() && onReadFailure)
        onReadFailure(failure);
    return t;
}

QStringList QueryResult::texts(int row, QString* failure) const {
    QStringList t;
    const int n = int(m_statement.columns.size());
    t.reserve(n);
    const bool found = row >= 0 && row < size() && seek(serial(row));
    if (!found && failure && m_lookup && !m_lookup->error().isEmpty())
        *failure = m_lookup->error();
    for (int c = 0; c < n; ++c) {
        const int i = readColumn(c);
        t << (found && i >= 0 ? m_lookup->text(i) : QString());
    }
    if (found)
        m_lookup->finish();
    return t;
}

QVector<QStringList> QueryResult::firstTexts(const QueryStatement& statement, int count) {
    db::Connection* conn = connection();
    const db::WithoutWaiting atOnce(conn);
    QString error;
    auto scan = conn ? conn->cursor(statement.listingSql() + QStringLiteral(" limit ?"),
                                    statement.params + QVariantList{count}, &error)
                     : nullptr;
    QVector<QStringList> rows;
    while (scan && scan->next()) {
        QStringList t;
        int i = 0;
        for (const QString& c : statement.columns)
            t << (statement.blankColumns.contains(c) ? QString() : scan->text(i++));
        rows << t;
    }
    if (!scan || !scan->error().isEmpty())
        return {};
    return rows;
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

db::Recordset::Outcome QueryResult::remove(qint64 serial, const QStringList& shown) {
    using Outcome = db::Recordset::Outcome;
    m_error.clear();
    const auto it = std::lower_bound(m_serials.begin(), m_serials.end(), serial);
    if (it != m_serials.end() && *it == serial) {
        // The 序号 alone is no voucher: after a restore in another copy of the program it may name
        // another.
        QStringList fields, texts;
        for (int c = 0; c < m_statement.columns.size(); ++c) {
            if (readColumn(c) >= 0) {
                fields << m_statement.columns[c];
                texts << shown.value(c);
            }
        }
        Outcome found = Outcome::Failed;
        auto row =
            db::rowAsShown(connection(), m_statement.table, Serial, serial, fields, texts, &found, &m_error);
        if (!row)
            return found;
        const Outcome removed = row->removeUnchanged();
        if (removed == Outcome::Failed)
            m_error = row->lastError();
        if (removed != Outcome::Done)
            return removed;
        m_serials.erase(it);
    }
    // Another copy of the program may have deleted or changed listed records since the query: the count
    // and the sum are those of the listed records as they now stand, and a record gone or no longer
    // matching leaves the list. Records that match only since stay out until the next query.
    if (!readPass(m_statement, true)) {
        const QString why = m_error;
        clear();
        m_error = why;
    }
    return Outcome::Done;
}
