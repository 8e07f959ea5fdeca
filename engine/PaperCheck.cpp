#include "engine/PaperCheck.h"

namespace engine {

PaperCheck::PaperCheck(const print::PrintJob& printer, int orientation)
    : m_printer(printer),
      m_paper(QPointF(0, 0), print::a4Pixels(orientation, printer.logPixelsX(), printer.logPixelsY())) {}

int PaperCheck::createFont(const print::LogFont& font) {
    m_fonts.insert(++m_next, font);
    return m_next;
}

bool PaperCheck::textOut(int x, int y, const QString& text) {
    if (m_item < 0 || m_off.contains(m_item) || text.isEmpty())
        return true;
    const QRectF ink = textRect(m_fonts.value(m_selected), x, y, text);
    // Ink that only touches an edge is still on the paper.
    if (!ink.isEmpty() && (ink.left() < m_paper.left() || ink.top() < m_paper.top() ||
                           ink.right() > m_paper.right() || ink.bottom() > m_paper.bottom()))
        m_off.append(m_item);
    return true;
}

} // namespace engine
