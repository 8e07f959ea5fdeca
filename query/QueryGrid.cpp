#include "query/QueryGrid.h"

#include "query/QueryResult.h"

namespace {
constexpr int PageRows = 64;
constexpr int KeptPages = 16;
} // namespace

QueryGrid::QueryGrid(QObject* parent) : QAbstractTableModel(parent) {
    // Before any query: two rows and two columns, all empty.
    m_header = QStringList(2, QString());
}

const QStringList& QueryGrid::rowTexts(int resultRow) const {
    const int page = resultRow / PageRows;
    auto it = m_pages.find(page);
    if (it == m_pages.end()) {
        if (m_pageOrder.size() >= KeptPages)
            m_pages.remove(m_pageOrder.takeFirst());
        const int first = page * PageRows;
        it = m_pages.insert(page, m_result->texts(first, std::min(PageRows, m_rowCount - first)));
        m_pageOrder << page;
    }
    return (*it)[resultRow % PageRows];
}

QString QueryGrid::text(int row, int col) const {
    if (col < 0 || col >= cols() || row < 0 || row >= rows())
        return {};
    if (row == 0)
        return m_header[col];
    if (!m_result)
        return {};
    return rowTexts(row - 1).value(col);
}

void QueryGrid::clearTexts() {
    beginResetModel();
    for (QString& h : m_header)
        h.clear();
    m_result = nullptr;
    m_pages.clear();
    m_pageOrder.clear();
    endResetModel();
}

void QueryGrid::show(const QStringList& header, const QueryResult* result) {
    beginResetModel();
    m_header = header;
    m_result = result;
    m_rowCount = result ? result->size() : 0;
    m_pages.clear();
    m_pageOrder.clear();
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
