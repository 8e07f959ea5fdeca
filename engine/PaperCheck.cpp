#include "engine/PaperCheck.h"

namespace engine {

namespace {

// Ink that only touches an edge is still inside.
bool within(const QRectF& ink, const QRectF& area) {
    return ink.left() >= area.left() && ink.top() >= area.top() && ink.right() <= area.right() &&
           ink.bottom() <= area.bottom();
}

} // namespace

PaperCheck::PaperCheck(const print::PrintJob& printer, int orientation) : m_printer(printer) {
    const QMarginsF m = printer.printableMargins();
    m_paper = QRectF(QPointF(-m.left(), -m.top()),
                     print::a4Pixels(orientation, printer.logPixelsX(), printer.logPixelsY()));
    m_printable = m_paper.marginsRemoved(m);
}

int PaperCheck::createFont(const print::LogFont& font) {
    m_fonts.insert(++m_next, font);
    return m_next;
}

bool PaperCheck::textOut(int x, int y, const QString& text) {
    if (m_item < 0 || m_off.contains(m_item) || text.isEmpty())
        return true;
    const QRectF ink = textRect(m_fonts.value(m_selected), x, y, text);
    if (ink.isEmpty())
        return true;
    if (!within(ink, m_paper)) {
        m_past.removeOne(m_item);
        m_off.append(m_item);
    } else if (!within(ink, m_printable) && !m_past.contains(m_item)) {
        m_past.append(m_item);
    }
    return true;
}

} // namespace engine
