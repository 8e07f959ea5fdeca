#include "engine/PaperCheck.h"

#include "platform/print/TextPlacement.h"

#include <algorithm>

namespace engine {

namespace {

// Ink that only touches an edge is still inside.
bool within(const QRectF& ink, const QRectF& area) {
    return ink.left() >= area.left() && ink.top() >= area.top() && ink.right() <= area.right() &&
           ink.bottom() <= area.bottom();
}

} // namespace

double overlapTolerance(const print::LogFont& font) {
    return std::max(2.0, print::fontOf(font).pixelSize() / 20.0);
}

PaperCheck::PaperCheck(const print::PrintJob& printer, int orientation) : m_printer(printer) {
    const QMarginsF m = printer.printableMargins();
    m_paper = QRectF(QPointF(-m.left(), -m.top()),
                     print::a4Pixels(orientation, printer.logPixelsX(), printer.logPixelsY()));
    m_printable = m_paper.marginsRemoved(m);
}

int PaperCheck::createFont(const print::LogFont& font) {
    m_fonts.insert(++m_next, {font, overlapTolerance(font)});
    return m_next;
}

bool PaperCheck::textOut(int x, int y, const QString& text) {
    if (m_item < 0 || text.isEmpty())
        return true;
    const Font font = m_fonts.value(m_selected, {{}, overlapTolerance({})});
    const QRectF ink = textRect(font.logical, x, y, text);
    if (ink.isEmpty())
        return true;
    m_inks.append({ink, QPoint(x, y), m_item, font.logical.escapement == 1800, font.tolerance});
    if (m_off.contains(m_item))
        return true;
    if (!within(ink, m_paper)) {
        m_past.removeOne(m_item);
        m_off.append(m_item);
    } else if (!within(ink, m_printable) && !m_past.contains(m_item)) {
        m_past.append(m_item);
    }
    return true;
}

QList<PaperCheck::Overlap> PaperCheck::overlaps() const {
    QList<Overlap> found;
    // Tens of texts a page, each measured once as it was laid out: every pair of their rectangles is
    // compared.
    for (qsizetype i = 0; i < m_inks.size(); ++i)
        for (qsizetype j = i + 1; j < m_inks.size(); ++j) {
            const Ink& a = m_inks[i];
            const Ink& b = m_inks[j];
            if (a.item == b.item)
                continue;
            // How deep the two lie over each other: the shallower side of what they share, as far as one
            // would have to move to clear the other. Texts that only touch share nothing.
            const QRectF common = a.rect.intersected(b.rect);
            const double tolerance = std::min(a.tolerance, b.tolerance);
            if (common.isEmpty() || std::min(common.width(), common.height()) <= tolerance)
                continue;
            // Side by side (sharing more than half the height of the lower one), the one that starts first
            // along the line ran into the other; one above the other, the upper one reached down onto it.
            // A turned text reads from right to left and from the bottom up. Of two that start at one
            // place the one printed first is named first.
            const bool sideBySide = 2 * common.height() > std::min(a.rect.height(), b.rect.height());
            const auto start = [sideBySide](const Ink& k) {
                const int along = sideBySide ? k.start.x() : k.start.y();
                return k.turned ? -along : along;
            };
            const bool aFirst = start(a) != start(b) ? start(a) < start(b) : a.item < b.item;
            const Overlap o = aFirst ? Overlap{a.item, b.item} : Overlap{b.item, a.item};
            if (!found.contains(o) && !found.contains(Overlap{o.under, o.over}))
                found << o;
        }
    std::sort(found.begin(), found.end(), [](const Overlap& l, const Overlap& r) {
        return l.over != r.over ? l.over < r.over : l.under < r.under;
    });
    return found;
}

} // namespace engine
