#include "query/QueryGrid.h"

QueryGrid::QueryGrid(QObject* parent) : QAbstractTableModel(parent) {
    // Before any query: two rows and two columns, all empty.
    m_header = QStringList(2, QString());
    m_cells = {QStringList(2, QString())};
}

QString QueryGrid::text(int row, int col) const {
    if (col < 0 || col >= cols() || row < 0 || row >= rows())
        return {};
    if (row == 0)
        return m_header[col];
    const QStringList& r = m_cells[row - 1];
    return col < r.size() ? r[col] : QString();
}

void QueryGrid::clearTexts() {
    beginResetModel();
    for (QString& h : m_header)
        h.clear();
    for (QStringList& r : m_cells)
        for (QString& c : r)
            c.clear();
    endResetModel();
}

void QueryGrid::fill(const QStringList& header, QVector<QStringList> rows) {
    beginResetModel();
    m_header = header;
    m_cells = std::move(rows);
    endResetModel();
}

int QueryGrid::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_cells.size());
}

int QueryGrid::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols();
}

QVariant QueryGrid::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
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
