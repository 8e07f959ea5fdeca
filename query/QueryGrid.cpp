/*
 * Answers a table view from header texts held here and record texts fetched through a reader. Both
 * show() overloads end in list(), which swaps header, row count and reader inside one model reset,
 * so the view takes them up together. data() and headerData() both look up their display texts
 * through text().
 */
#include "query/QueryGrid.h"

#include "query/QueryResult.h"

QueryGrid::QueryGrid(QObject* parent) : QAbstractTableModel(parent) {
    // Before any query: two rows and two columns, all empty.
    m_header = QStringList(2, QString());
}

QString QueryGrid::text(int row, int col) const {
    if (col < 0 || col >= cols() || row < 0 || row >= rows())
        return {};
    if (row == 0)
        return m_header[col];
    // Grid row 1 is record 0; value() gives an empty text where the record has no such column.
    return m_rows.row(row - 1).value(col);
}

void QueryGrid::clearTexts() {
    beginResetModel();
    for (QString& h : m_header)
        h.clear();
    // Lets go of the reader holding the result pointer, while m_rowCount keeps the blank rows
    // counted.
    m_rows.reset();
    endResetModel();
}

void QueryGrid::show(const QStringList& header, const QueryResult* result) {
    if (result)
        list(header, result->size(), [result](int first, int count) { return result->texts(first, count); });
    else
        list(header, 0, {});
}

void QueryGrid::show(const QStringList& header, const QVector<QStringList>& rows) {
    // The rows are captured by value, so the caller's list need not outlive this call.
    list(header, int(rows.size()), [rows](int first, int count) { return rows.mid(first, count); });
}

void QueryGrid::list(const QStringList& header, int rows, ui::PagedRows::Reader read) {
    beginResetModel();
    m_header = header;
    m_rowCount = rows;
    m_rows.reset(rows, std::move(read));
    endResetModel();
}

int QueryGrid::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rowCount;
}

int QueryGrid::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols();
}

QVariant QueryGrid::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    // Model rows leave out the header, so index row 0 is text row 1.
    if (role == Qt::DisplayRole)
        return text(index.row() + 1, index.column());
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

QVariant QueryGrid::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole)
        return text(0, section);
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}
