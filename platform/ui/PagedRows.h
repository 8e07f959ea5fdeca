#pragma once

#include <QHash>
#include <QList>
#include <QStringList>
#include <QVector>
#include <functional>

namespace ui {

// The texts of a list of rows, read a page at a time when a row of the page is first asked for; only
// the last few pages are kept. A grid shown over it reads the rows it shows, so a list of any length
// opens as quickly as a short one and holds little memory.
class PagedRows {
  public:
    // Rows read at a time, and pages kept.
    static constexpr int PageRows = 64;
    static constexpr int KeptPages = 16;
    // Reads `count` rows from row `first` on.
    using Reader = std::function<QVector<QStringList>(int first, int count)>;

    // `rows` rows, read by `read`; what was read before is forgotten.
    void reset(int rows = 0, Reader read = {});
    int size() const { return m_rows; }
    // The texts of row r; an empty list outside the rows.
    QStringList row(int r) const;

  private:
    int m_rows = 0;
    Reader m_read;
    mutable QHash<int, QVector<QStringList>> m_pages;
    mutable QList<int> m_pageOrder; // oldest first
};

} // namespace ui
