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

QSizeF fittingGap(const print::LogFont& font, int dpiX, int dpiY) {
    const double tenthOfEm = print::fontOf(font).pixelSize() / 10.0;
    return {std::max(dpiX * 0.5 / 25.4, tenthOfEm), std::max(dpiY * 0.5 / 25.4, tenthOfEm)};
}

PaperCheck::PaperCheck(const print::PrintJob& printer, int orientation)
    : m_printer(printer), m_orientation(orientation) {
    const QMarginsF m = printer.printableMargins();
    m_paper = QRectF(QPointF(-m.left(), -m.top()),
                     print::a4Pixels(orientation, printer.logPixelsX(), printer.logPixelsY()));
    m_printable = m_paper.marginsRemoved(m);
}

std::unique_ptr<PaperCheck> PaperCheck::emptySheet() const {
    return std::make_unique<PaperCheck>(m_printer, m_orientation);
}

PaperCheck::Font PaperCheck::fontFor(const print::LogFont& logical) const {
    return {logical, overlapTolerance(logical), fittingGap(logical, logPixelsX(), logPixelsY())};
}

int PaperCheck::createFont(const print::LogFont& font) {
    m_fonts.insert(++m_next, fontFor(font));
    return m_next;
}

const PaperCheck::Font& PaperCheck::selected() {
    const auto f = m_fonts.constFind(m_selected);
    if (f != m_fonts.cend())
        return *f;
    if (!m_unselected)
        m_unselected = fontFor({});
    return *m_unselected;
}

bool PaperCheck::textOut(int x, int y, const QString& text) {
    if (m_item < 0 || text.isEmpty())
        return true;
    const Font& font = selected();
    const QRectF ink = textRect(font.logical, x, y, text);
    if (!ink.isEmpty())
        m_inks.append({ink, QPoint(x, y), m_item, font.logical.escapement == 1800, font.tolerance, font.gap});
    return true;
}

QList<int> PaperCheck::itemsOffPaper() const {
    QList<int> off;
    for (const Ink& k : m_inks)
        if (!within(k.rect, m_paper) && !off.contains(k.item))
            off.append(k.item);
    return off;
}

QList<int> PaperCheck::itemsPastPrintable() const {
    const QList<int> off = itemsOffPaper();
    QList<int> past;
    for (const Ink& k : m_inks)
        if (!within(k.rect, m_printable) && !off.contains(k.item) && !past.contains(k.item))
            past.append(k.item);
    return past;
}

bool PaperCheck::startsOnPrintable(int item) const {
    return std::all_of(m_inks.cbegin(), m_inks.cend(),
                       [&](const Ink& k) { return k.item != item || m_printable.contains(k.start); });
}

bool PaperCheck::liesOnPrintable(int item, Clearance clearance) const {
    return std::all_of(m_inks.cbegin(), m_inks.cend(), [&](const Ink& k) {
        const QMarginsF inside = clearance == Clearance::WithGap
                                     ? QMarginsF(k.gap.width(), k.gap.height(), k.gap.width(), k.gap.height())
                                     : QMarginsF();
        return k.item != item || within(k.rect, m_printable.marginsRemoved(inside));
    });
}

bool PaperCheck::liesOver(const Ink& a, const Ink& b, Clearance clearance) const {
    if (a.item == b.item)
        return false;
    // How deep the two lie over each other where ink reaches the paper: the shallower side of what they
    // share there, as far as one would have to move to clear the other. Texts that only touch share
    // nothing, and what lies beyond the area the printer prints is never seen over anything. With the gap,
    // ink within the gap of the other's counts as over it.
    const double gapX = std::max(a.gap.width(), b.gap.width()),
                 gapY = std::max(a.gap.height(), b.gap.height());
    const QRectF near = clearance == Clearance::WithGap ? a.rect.adjusted(-gapX, -gapY, gapX, gapY) : a.rect;
    const QRectF common = near.intersected(b.rect).intersected(m_printable);
    const double allowed = clearance == Clearance::WithinTolerance ? std::min(a.tolerance, b.tolerance) : 0.0;
    return !common.isEmpty() && std::min(common.width(), common.height()) > allowed;
}

bool PaperCheck::runsInto(const Ink& a, const Ink& b) {
    // A text's ink reaches from its place rightwards and down (turned, leftwards and up). Along either
    // direction the one that starts first runs into the other, as far as its far edge passes the other's
    // near edge. Where one starts first along the line and the other first down the page (two texts half a
    // line apart), the one that runs in is the one that runs in by the smaller share of its own reach: what
    // it would have to draw back to clear the other. Of two that start at one place the one printed first
    // runs into the other.
    const double turn = a.turned ? -1.0 : 1.0;
    struct Reach {
        double start, nearEdge, farEdge;
    };
    const auto along = [turn](const Ink& k, bool across) {
        const QRectF r =
            turn < 0 ? QRectF(-k.rect.right(), -k.rect.bottom(), k.rect.width(), k.rect.height()) : k.rect;
        return across ? Reach{turn * k.start.x(), r.left(), r.right()}
                      : Reach{turn * k.start.y(), r.top(), r.bottom()};
    };
    // Along one direction: 1 where `a` runs in, -1 where `b` does, 0 where they start level; and the share.
    const auto runner = [&](bool across, double* share) {
        const Reach ra = along(a, across), rb = along(b, across);
        if (ra.start == rb.start)
            return 0;
        const Reach& first = ra.start < rb.start ? ra : rb;
        const Reach& second = ra.start < rb.start ? rb : ra;
        *share = (first.farEdge - second.nearEdge) / std::max(1.0, first.farEdge - first.start);
        return ra.start < rb.start ? 1 : -1;
    };
    double shareAcross = 0, shareDown = 0;
    const int across = runner(true, &shareAcross), down = runner(false, &shareDown);
    if (across == 0 && down == 0)
        return a.item < b.item;
    if (across == 0 || (down != 0 && shareDown < shareAcross))
        return down > 0;
    return across > 0;
}

QList<PaperCheck::Overlap> PaperCheck::overlaps(Clearance clearance) const {
    QList<Overlap> found;
    // Tens of texts a page, each measured once as it was laid out: every pair of their rectangles is
    // compared.
    for (qsizetype i = 0; i < m_inks.size(); ++i)
        for (qsizetype j = i + 1; j < m_inks.size(); ++j) {
            const Ink& a = m_inks[i];
            const Ink& b = m_inks[j];
            if (!liesOver(a, b, clearance))
                continue;
            const Overlap o = runsInto(a, b) ? Overlap{a.item, b.item} : Overlap{b.item, a.item};
            if (!found.contains(o) && !found.contains(Overlap{o.under, o.over}))
                found << o;
        }
    std::sort(found.begin(), found.end(), [](const Overlap& l, const Overlap& r) {
        return l.over != r.over ? l.over < r.over : l.under < r.under;
    });
    return found;
}

bool PaperCheck::clears(int item, const PaperCheck& alone, Clearance clearance) const {
    for (const Ink& mine : alone.m_inks) {
        if (mine.item != item)
            continue;
        for (const Ink& other : m_inks)
            if (other.item != item && liesOver(mine, other, clearance) && runsInto(mine, other))
                return false;
    }
    return true;
}

void PaperCheck::take(int item, const PaperCheck& alone) {
    const auto first =
        std::find_if(m_inks.cbegin(), m_inks.cend(), [item](const Ink& k) { return k.item == item; });
    qsizetype at = first - m_inks.cbegin();
    m_inks.removeIf([item](const Ink& k) { return k.item == item; });
    for (const Ink& k : alone.m_inks)
        if (k.item == item)
            m_inks.insert(at++, k);
}

} // namespace engine
