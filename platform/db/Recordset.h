#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

namespace db {

class Connection;

// The rows of one query, read at once, with a current row. When the query reads from a single table
// the rows carry their row ids and can be changed in place: set fields, update, addNew + update, remove.
// A field value is null (invalid QVariant), text (QString), a whole number (qint64) or a number (double).
class Recordset {
  public:
    // `columns`: the table's column each field reads (the field's name where empty).
    Recordset(Connection* conn, QString table, QStringList fields, QStringList columns = {});

    bool isEOF() const { return m_pos < 0 || m_pos >= m_rows.size(); }
    bool isBOF() const { return m_pos < 0; }
    void moveFirst() { m_pos = 0; }
    void moveNext() {
        if (m_pos < m_rows.size())
            ++m_pos;
    }
    void moveTo(int index) { m_pos = index; }
    int position() const { return m_pos; }
    int recordCount() const { return m_rows.size(); }

    const QStringList& fields() const { return m_fields; }
    int fieldIndex(const QString& name) const; // -1 when the recordset has no such field (ignores ASCII case)
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }

    // Reads a field of the current row. Null for a missing field or when there is no current row.
    QVariant value(const QString& name) const;
    QVariant value(int index) const;
    QString text(const QString& name) const;  // null as the empty text
    double number(const QString& name) const; // null or non-numeric text as 0
    bool isNull(const QString& name) const { return !value(name).isValid() || value(name).isNull(); }

    // Assigns a field of the current row; written by update().
    bool setValue(const QString& name, const QVariant& v);
    // Starts a new row at the end; update() inserts it.
    void addNew();
    // Writes the changed fields of the current row (or inserts the new row). False with lastError().
    bool update();
    // Deletes the current row from the table and from the recordset; the current row becomes the next one.
    bool remove();

    // What a write guarded by the stored row found.
    enum class Outcome { Done, RowChanged, RowGone, Failed };
    // As update() and remove(), but only while the table's row still holds every value this row set
    // read from it (or last wrote there): a row that another program changed or deleted meanwhile, or
    // whose row id now belongs to other data, is left as it is and the row set keeps the row's edits.
    // The comparison and the write are one transaction that locks the database from its start. A new
    // row is inserted as update() inserts it.
    Outcome updateUnchanged();
    Outcome removeUnchanged();
    void close();
    bool isOpen() const { return m_open; }
    bool isUpdatable() const { return !m_table.isEmpty(); }
    QString table() const { return m_table; }
    QString lastError() const { return m_error; }
    qint64 rowId() const;

    // Used by Connection when it reads the rows.
    void appendRow(qint64 rowid, QVector<QVariant> values);

  private:
    struct Row {
        qint64 rowid = -1;
        QVector<QVariant> values;
        QVector<QVariant> stored; // what the table held when the row was read or last written
        QVector<bool> dirty;
        bool isNew = false;
    };
    bool writeChanges(Row& r);
    bool deleteFromTable(const Row& r);
    // The current row can be written or deleted in the table; lastError() says why not.
    bool writable(const QString& noRow);
    // Compares the table's row with what the row set holds as stored.
    Outcome storedRowIs(const Row& r);
    Outcome writeUnchanged(bool removing);

    Connection* m_conn;
    QString m_table;
    QStringList m_fields;
    QStringList m_columns;
    QVector<Row> m_rows;
    int m_pos = 0;
    bool m_open = true;
    QString m_error;
};

// The row of `table` whose `key` column holds `id`, read whole for a guarded write (updateUnchanged,
// removeUnchanged), while its `fields` still hold the texts `shown` (in that order) that a grid showed
// of them. Otherwise null, and *found says why: the row is gone, it holds other texts (another program
// changed or deleted it, or a restore there put other data under its key), or the read failed (*error).
std::unique_ptr<Recordset> rowAsShown(Connection* conn, const QString& table, const QString& key, qint64 id,
                                      const QStringList& fields, const QStringList& shown,
                                      Recordset::Outcome* found, QString* error);

// True when any row from the current one to the end holds exactly the value in the field.
// Leaves the recordset at its end.
bool valueExists(const QString& value, Recordset& rs, const QString& field);

} // namespace db
