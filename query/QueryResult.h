#pragma once

#include "platform/db/Recordset.h"
#include "engine/DecimalSum.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <functional>
#include <memory>
#include <vector>

namespace db {
class Cursor;
}

// What one query lists: a history table, its listed columns and the filter.
struct QueryStatement {
    QString table;
    QStringList columns;      // in list order, 序号 last
    QStringList blankColumns; // listed but never read (payment codes)
    QString where;            // conditions with one ? per value; empty for every row
    QVariantList params;
    QString amountColumn; // summed; empty when the kind is not summed

    // The statement that reads the listed texts of every matching record, in 序号 order.
    QString listingSql() const;
    // The pass over the matching records: 序号, and the amount when it is summed, in 序号 order.
    QString passSql() const;
    // The listed texts of one record (one ? for its 序号), the blank columns left out.
    QString lookupSql() const;
};

// The records one query lists. The count, the exact sum of the amounts and the serial numbers are
// taken in one pass over the matching rows (and again after a deletion); nothing else is kept, and the texts
// of a record are read from its table only when they are shown or exported, so a history of any length lists
// in little memory.
class QueryResult {
  public:
    QueryResult();
    ~QueryResult();

    // Forgets the result (and releases its statements).
    void clear();
    // Runs the pass; false with error() when the database refuses the statement.
    bool run(const QueryStatement& statement);

    bool isValid() const { return m_valid; }
    int size() const { return int(m_serials.size()); }
    qint64 serial(int row) const { return m_serials[size_t(row)]; }
    const DecimalSum& sum() const { return m_sum; }
    const QueryStatement& statement() const { return m_statement; }
    QString error() const { return m_error; }

    // The texts of a listed row (counted from 0), one per listed column; empty texts when the record
    // is no longer stored, or cannot be read (then with *failure, where given).
    QStringList texts(int row, QString* failure = nullptr) const;
    // The texts of count rows from first on. Where a row cannot be read, it and the rest show empty texts
    // and onReadFailure is told why.
    QVector<QStringList> texts(int first, int count) const;
    std::function<void(const QString& why)> onReadFailure;
    // The texts of the first `count` records the statement lists (at most), each as texts() gives them,
    // read without a pass over the rest and without waiting for another program that holds the database;
    // none where they cannot be read at once.
    static QVector<QStringList> firstTexts(const QueryStatement& statement, int count);
    // Calls visit with the cursor standing on each listed record still stored, in list order; its
    // columns are those of readColumn. Stops, returning false, when visit does or a read fails
    // (then with error()).
    bool forEachRecord(const std::function<bool(const db::Cursor&)>& visit);
    // The cursor column of a listed column, or -1 for a column never read.
    int readColumn(int listed) const { return m_readColumn.value(listed, -1); }

    // Deletes the record from its table and from the result while it still holds the texts `shown`
    // (one per listed column, as texts() gives them) that the grid showed of it; a record gone or
    // holding other texts is left as it is and told by the outcome. A serial the result does not list
    // deletes nothing. Failed with error() when the database refuses. Then, unless the record was left,
    // the count and the sum are taken again from the listed records as they now stand, so that they are
    // those of the rows listed: a record deleted since the query, or no longer matching, leaves the
    // list, one stored since stays out of it. When that read fails a deleted record is gone all the
    // same, and the result is cleared (not valid) with error().
    db::Recordset::Outcome remove(qint64 serial, const QStringList& shown);

  private:
    bool seek(qint64 serial) const;
    // The pass over the records matching the statement: their serials and the sum of their amounts;
    // narrowing, only of those the result lists already. False with error() when the database refuses,
    // the serials and the sum then empty.
    bool readPass(const QueryStatement& statement, bool narrowing);

    QueryStatement m_statement;
    bool m_valid = false;
    std::vector<qint64> m_serials; // ascending
    DecimalSum m_sum;
    QList<int> m_readColumn;
    std::unique_ptr<db::Cursor> m_lookup; // the listed columns of one record, by serial
    QString m_error;
};
