/*
 * Serves rows from cached pages, filled through the reader on first request and emptied by a
 * reset.
 */
#include "platform/ui/PagedRows.h"

#include <algorithm>

namespace ui {

void PagedRows::reset(int rows, Reader read) {
    m_rows = read ? std::max(0, rows) : 0;
    m_read = std::move(read);
    m_pages.clear();
    m_pageOrder.clear();
}

QStringList PagedRows::row(int r) const {
    if (r < 0 || r >= m_rows)
        return {};
    const int page = r / PageRows;
    auto it = m_pages.constFind(page);
    if (it == m_pages.constEnd()) {
        // The page read longest ago goes, however recently it was used.
        if (m_pageOrder.size() >= KeptPages)
            m_pages.remove(m_pageOrder.takeFirst());
        const int first = page * PageRows;
        // Of 100 rows, page 1 reads 36 from row 64.
        it = m_pages.insert(page, m_read(first, std::min(PageRows, m_rows - first)));
        m_pageOrder << page;
    }
    return it->value(r % PageRows);
}

} // namespace ui
