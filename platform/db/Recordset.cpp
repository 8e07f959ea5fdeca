/*
 * Holds a query's rows in memory and writes edits of the current row back to its table by rowid. A
 * row keeps its edited values apart from those last known to be in the table, with a flag for each
 * changed field. setValue() changes the former and sets the flag; writeChanges() turns flagged
 * fields into an INSERT or UPDATE and refreshes the stored copy. The guarded writes compare that
 * copy with the table, inside a transaction, before they write. rowAsShown() makes the earlier
 * check, between a grid's texts and a fresh read.
 */
#include "platform/db/Recordset.h"

#include "platform/db/Connection.h"
#include "platform/db/SqliteValues.h"

#include <sqlite3.h>

namespace db {

Recordset::Recordset(Connection* conn, QString table, QStringList fields, QStringList columns)
    : m_conn(conn), m_table(std::move(table)), m_fields(std::move(fields)), m_columns(std::move(columns)) {
    // Fields and columns are matched by index, so a list of another length (none given for three
    // fields, say) is replaced by the field names.
    if (m_columns.size() != m_fields.size())
        m_columns = m_fields;
}

void Recordset::appendRow(qint64 rowid, QVector<QVariant> values) {
    Row r;
    r.rowid = rowid;
    // Sized before the values are moved out of the parameter on the next line.
    r.dirty = QVector<bool>(values.size(), false);
    r.values = std::move(values);
    r.stored = r.values;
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

// Text is trimmed and read with a decimal point whatever the locale: " 12.50 " gives 12.5, "1,5"
// gives 0.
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
    // Only the edited copy changes; `stored` stays as read, since a guarded write compares it with
    // the table.
    m_rows[m_pos].values[i] = v;
    m_rows[m_pos].dirty[i] = true;
    return true;
}

void Recordset::addNew() {
    Row r;
    r.isNew = true;
    r.values = QVector<QVariant>(m_fields.size());
    // No field is flagged yet, so those never set are left out of the INSERT and take the table's
    // defaults.
    r.dirty = QVector<bool>(m_fields.size(), false);
    m_rows.push_back(r);
    m_pos = m_rows.size() - 1;
}

namespace {

// The same stored value: the same kind, and the same text, bytes or number to the last bit.
bool sameValue(const QVariant& a, const QVariant& b) {
    if (a.isValid() != b.isValid())
        return false;
    if (!a.isValid())
        return true;
    // QVariant's == converts between number types, so without this check a whole 1 and a 1.0 would
    // count as the same stored value.
    if (a.typeId() != b.typeId())
        return false;
    if (a.typeId() == QMetaType::Double)
        return a.toDouble() == b.toDouble();
    return a == b;
}

QString columnList(const QStringList& columns) {
    QStringList quoted;
    for (const QString& c : columns)
        quoted << quotedName(c);
    // With no columns, rowid keeps the SELECT or RETURNING valid and still tells whether the row
    // exists.
    return quoted.isEmpty() ? QStringLiteral("rowid") : quoted.join(QLatin1String(", "));
}

} // namespace

bool Recordset::writable(const QString& noRow) {
    m_error.clear();
    if (!m_open || isEOF()) {
        m_error = noRow;
        return false;
    }
    if (m_table.isEmpty()) {
        m_error = QStringLiteral("记录集不可更新");
        return false;
    }
    return true;
}

// Leaves the dirty flags set for the caller to clear, because a guarded write can still fail at
// its commit.
bool Recordset::writeChanges(Row& r) {
    QStringList cols;
    QVariantList params;
    for (int i = 0; i < m_fields.size(); ++i) {
        if (!r.dirty[i])
            continue;
        cols << quotedName(m_columns[i]);
        params << r.values[i];
    }
    if (r.isNew) {
        // Two changed fields give "(a, b) VALUES (?, ?)"; with none, SQL has no empty column list,
        // hence DEFAULT VALUES.
        const QString sql = cols.isEmpty()
                                ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quotedName(m_table))
                                : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                      .arg(quotedName(m_table), cols.join(QLatin1String(", ")),
                                           QStringList(QVector<QString>(cols.size(), QStringLiteral("?")))
                                               .join(QLatin1String(", ")));
        if (!m_conn->execute(sql, params, &m_error))
            return false;
        // SQLite keeps this number per connection, so it is read before anything else can insert
        // on it.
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
        r.stored = r.values;
    } else if (!cols.isEmpty()) {
        for (QString& c : cols)
            c += QStringLiteral(" = ?");
        // Goes last, to match the placeholder in WHERE, which follows those of SET.
        params << r.rowid;
        // The row as the table now holds it (the column's type may have changed a value) is what a later
        // guarded write compares with.
        auto back = m_conn->query(
            QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ? RETURNING %3")
                .arg(quotedName(m_table), cols.join(QLatin1String(", ")), columnList(m_columns)),
            params, &m_error);
        if (!back)
            return false;
        // Text "5" written to an INTEGER column comes back as the whole number 5. Had "5" been
        // kept as stored, the next guarded write would report RowChanged. `values` keeps what the
        // caller set.
        if (!back->isEOF())
            for (int i = 0; i < m_columns.size(); ++i)
                r.stored[i] = back->value(i);
    }
    return true;
}

bool Recordset::update() {
    if (!writable(QStringLiteral("没有当前记录")))
        return false;
    Row& r = m_rows[m_pos];
    if (!writeChanges(r))
        return false;
    // Reached only on success: after a failure the flags remain, and update() can be tried again.
    r.dirty.fill(false);
    return true;
}

bool Recordset::remove() {
    if (!writable(QStringLiteral("没有可删除的当前记录")))
        return false;
    // A row from addNew() that was never inserted has nothing in the table to delete and is only
    // dropped from memory.
    if (!m_rows[m_pos].isNew && !deleteFromTable(m_rows[m_pos]))
        return false;
    m_rows.removeAt(m_pos);
    return true;
}

bool Recordset::deleteFromTable(const Row& r) {
    return m_conn->execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quotedName(m_table)),
                           {r.rowid}, &m_error);
}

// Done here means that the row is unchanged, not that anything was written. Every column is
// compared, so a change elsewhere to a field not edited here also gives RowChanged.
Recordset::Outcome Recordset::storedRowIs(const Row& r) {
    auto now = m_conn->query(
        QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(columnList(m_columns), quotedName(m_table)),
        {r.rowid}, &m_error);
    if (!now)
        return Outcome::Failed;
    if (now->isEOF())
        return Outcome::RowGone;
    for (int i = 0; i < m_columns.size(); ++i)
        if (!sameValue(now->value(i), r.stored[i]))
            return Outcome::RowChanged;
    return Outcome::Done;
}

Recordset::Outcome Recordset::writeUnchanged(bool removing) {
    if (!writable(removing ? QStringLiteral("没有可删除的当前记录") : QStringLiteral("没有当前记录")))
        return Outcome::Failed;
    // A new row has no stored values to compare with, so it takes the plain path.
    if (m_rows[m_pos].isNew)
        return (removing ? remove() : update()) ? Outcome::Done : Outcome::Failed;
    // Locked from the read on, so no other program can write between the comparison and the write.
    Transaction t(m_conn, Transaction::Lock::AtStart);
    if (!t.started()) {
        m_error = m_conn->isOpen() ? detail::failure(m_conn->handle()) : QStringLiteral("数据库没有打开");
        return Outcome::Failed;
    }
    Row& r = m_rows[m_pos];
    const Outcome found = storedRowIs(r);
    if (found != Outcome::Done)
        return found;
    // writeChanges() replaces `stored` before the commit. If the commit then fails, the table
    // still holds the old values, and so must this copy, or a retry would find a false difference.
    const QVector<QVariant> before = r.stored;
    const bool written = removing ? deleteFromTable(r) : writeChanges(r);
    if (!written || !t.commit(&m_error)) {
        r.stored = before;
        return Outcome::Failed;
    }
    // The rows in memory follow only once the commit has succeeded, so a failure keeps the row and
    // its flags.
    if (removing)
        m_rows.removeAt(m_pos);
    else
        r.dirty.fill(false);
    return Outcome::Done;
}

Recordset::Outcome Recordset::updateUnchanged() {
    return writeUnchanged(false);
}

Recordset::Outcome Recordset::removeUnchanged() {
    return writeUnchanged(true);
}

std::unique_ptr<Recordset> rowAsShown(Connection* conn, const QString& table, const QString& key, qint64 id,
                                      const QStringList& fields, const QStringList& shown,
                                      Recordset::Outcome* found, QString* error) {
    *found = Recordset::Outcome::Failed;
    if (!conn || !conn->isOpen()) {
        *error = QStringLiteral("数据库没有打开");
        return nullptr;
    }
    auto rs = conn->query(
        QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(quotedName(table), quotedName(key)), {id}, error);
    if (!rs)
        return nullptr;
    if (rs->isEOF()) {
        *found = Recordset::Outcome::RowGone;
        return nullptr;
    }
    for (qsizetype i = 0; i < fields.size(); ++i) {
        // Compared as displayed text, so null equals an empty text and numbers agree to 15 digits.
        // A text absent from `shown` counts as empty. The exact comparison is left to the guarded
        // write, against the row read here.
        if (rs->text(fields[i]) != shown.value(i)) {
            *found = Recordset::Outcome::RowChanged;
            return nullptr;
        }
    }
    *found = Recordset::Outcome::Done;
    return rs;
}

void Recordset::close() {
    m_open = false;
    m_rows.clear();
}

bool valueExists(const QString& value, Recordset& rs, const QString& field) {
    bool found = false;
    while (!rs.isEOF()) {
        const QVariant v = rs.value(field);
        // Null never matches, not even an empty value; a whole number 5 matches "5". The loop goes
        // on after a match because callers are promised the recordset at its end.
        if (v.isValid() && !v.isNull() && v.toString() == value)
            found = true;
        rs.moveNext();
    }
    return found;
}

} // namespace db
