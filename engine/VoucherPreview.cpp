#include "engine/VoucherPreview.h"

#include "platform/ui/FontFit.h"
#include "platform/ui/PostInput.h"
#include "platform/ui/Twips.h"

#include <QCache>
#include <QChildEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

VoucherPreview::VoucherPreview(const FormPicture& form, QWidget* parent) : QWidget(parent), m_form(form) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(250, 250, 244));
    setPalette(p);
}

const ui::PostInput* VoucherPreview::cellsUnder(const FormCaption& c) const {
    const int units = int(QString(c.text).remove(QLatin1Char(' ')).size());
    const int left = tw(c.left), top = tw(c.top);
    for (const ui::PostInput* cells : findChildren<ui::PostInput*>(Qt::FindDirectChildrenOnly)) {
        const QRect g = cells->geometry();
        if (!cells->isHidden() && units == cells->cellCount() && left >= g.left() - tw(300) &&
            left < g.right() && top < g.top() && top >= g.top() - tw(600))
            return cells;
    }
    return nullptr;
}

namespace {

// A caption's text fitted to its room in a font, on a screen of a resolution (the measures follow it).
struct FitKey {
    QFont font;
    QString text;
    int room;
    qreal dpi;
    bool operator==(const FitKey&) const = default;
    friend size_t qHash(const FitKey& k, size_t seed = 0) {
        return qHashMulti(seed, k.font, k.text, k.room, k.dpi);
    }
};

// The fonts the captions are fitted to, kept for the run: a window opens with the same captions in the same
// rooms time after time, and fitting one measures its text at every size it tries. They go with the
// application, before the fonts they hold can no longer be let go.
QCache<FitKey, QFont>* g_fitted = nullptr;

void forgetFittedFonts() {
    delete std::exchange(g_fitted, nullptr);
}

QFont fittedCaptionFont(const QFont& font, const QString& text, int room) {
    if (!g_fitted) {
        g_fitted = new QCache<FitKey, QFont>(4096);
        qAddPostRoutine(forgetFittedFonts);
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    const FitKey key{font, text, room, screen ? screen->logicalDotsPerInchY() : 0};
    if (const QFont* f = g_fitted->object(key))
        return *f;
    auto* fitted = new QFont(fontToFit(font, text, room));
    const QFont f = *fitted;
    g_fitted->insert(key, fitted);
    return f;
}

} // namespace

QFont VoucherPreview::captionFont(const FormCaption& c) const {
    QFont f = font();
    f.setPointSizeF(c.fontSize);
    const int left = tw(c.left), top = tw(c.top);
    // A caption does not run under the box that follows it on its line: its font is made smaller instead.
    int room = width() - left;
    const int bottom = top + QFontMetrics(f).height();
    for (const QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isHidden() || (qobject_cast<const QLabel*>(w) && !w->autoFillBackground()))
            continue; // see-through
        const QRect g = w->geometry();
        if (g.left() > left && g.top() < bottom && g.bottom() > top)
            room = std::min(room, g.left() - left - 1);
    }
    // Never below the smallest legible size: a caption that does not fit even then is drawn at it.
    QFont fitted = fittedCaptionFont(f, c.text, room);
    if (fitted.pointSizeF() < smallestCaptionSize)
        fitted.setPointSizeF(std::min(c.fontSize, smallestCaptionSize));
    return fitted;
}

VoucherPreview::Basis VoucherPreview::basis() const {
    Basis b;
    b.width = width();
    b.font = font();
    for (const QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const auto* cells = qobject_cast<const ui::PostInput*>(w);
        b.boxes.append({w, w->geometry(), w->isHidden(), w->autoFillBackground(),
                        cells ? cells->cellCount() : 0, cells ? cells->cellRect(0) : QRectF()});
    }
    return b;
}

namespace {

// The pixels each caption can shade: the boxes of its letters as the screen font renders them, and the
// line they stand on (its advance, from ascent to descent), with two pixels around for antialiased edges.
QList<QRect> inkOf(const QList<DrawnCaption>& captions) {
    QList<QRect> ink;
    ink.reserve(captions.size());
    for (const DrawnCaption& c : captions) {
        const QFontMetricsF m(c.font);
        const QRectF letters = m.boundingRect(c.text).translated(c.baseline);
        const QRectF line(c.baseline.x(), c.baseline.y() - m.ascent(), m.horizontalAdvance(c.text),
                          m.height());
        ink.append((letters | line).toAlignedRect().adjusted(-2, -2, 2, 2));
    }
    return ink;
}

} // namespace

bool VoucherPreview::refreshCaptions() const {
    Basis now = basis();
    if (now == m_basis)
        return false;
    m_basis = std::move(now);
    m_drawn = workOutCaptions();
    m_traced = false;
    m_ink.clear();
    return true;
}

const QList<QRect>& VoucherPreview::ink() const {
    if (m_ink.size() != m_drawn.size())
        m_ink = inkOf(m_drawn);
    return m_ink;
}

QList<DrawnCaption> VoucherPreview::drawnCaptions() const {
    refreshCaptions();
    if (!m_traced) {
        // A caption stands on a whole pixel, as the painter draws it, so its outline is where it shows.
        for (DrawnCaption& c : m_drawn) {
            QPainterPath letters;
            letters.addText(c.baseline, c.font, c.text);
            c.rect = letters.boundingRect();
        }
        m_traced = true;
    }
    return m_drawn;
}

QList<DrawnCaption> VoucherPreview::workOutCaptions() const {
    QList<DrawnCaption> out;
    // A caption stands on a whole pixel, as the painter draws it.
    const auto drawn = [&](const QString& text, const QFont& f, double left, int top) {
        DrawnCaption d;
        d.text = text;
        d.font = f;
        d.color = formInk();
        d.baseline = QPointF(std::round(left), top + QFontMetrics(f).ascent());
        return d;
    };
    for (const FormCaption& c : m_form.captions) {
        if (const ui::PostInput* cells = cellsUnder(c)) {
            // One unit over the middle of each box, however the control's font spaces the boxes; the
            // units keep apart and never shrink below a legible size.
            const QString units = QString(c.text).remove(QLatin1Char(' '));
            QFont f = font();
            f.setPointSizeF(c.fontSize);
            f = fittedCaptionFont(f, units.left(1), int(cells->cellRect(0).width()) - 1);
            if (f.pointSizeF() < smallestCaptionSize)
                f.setPointSizeF(smallestCaptionSize);
            const QFontMetricsF m(f);
            for (int i = 0; i < units.size(); ++i) {
                const QRectF cell = cells->cellRect(i).translated(cells->pos());
                const QString unit = units.mid(i, 1);
                DrawnCaption d = drawn(unit, f, cell.center().x() - m.horizontalAdvance(unit) / 2, tw(c.top));
                d.cells = cells;
                d.cell = i;
                d.cellRect = cell;
                out.append(d);
            }
            continue;
        }
        DrawnCaption d = drawn(c.text, captionFont(c), tw(c.left), tw(c.top));
        if (c.color.isValid())
            d.color = c.color;
        out.append(d);
    }
    return out;
}

void VoucherPreview::childEvent(QChildEvent* e) {
    QWidget::childEvent(e);
    // An amount control paints over the preview and moves its boxes without the preview hearing of it (a
    // wider symbol, fewer boxes): its paints are watched, so the units over its boxes follow them.
    if (e->type() == QEvent::ChildPolished && qobject_cast<ui::PostInput*>(e->child()))
        e->child()->installEventFilter(this);
}

bool VoucherPreview::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::Paint && m_basis.width >= 0 && basis() != m_basis)
        update();
    return QWidget::eventFilter(watched, e);
}

void VoucherPreview::paintEvent(QPaintEvent* e) {
    const QRegion& painted = e->region();
    // Captions that moved since they were drawn (a box moved or changed its mark) are drawn again where
    // they were and are.
    const QList<DrawnCaption> before = m_drawn;
    const QList<QRect> inkBefore = m_ink;
    if (refreshCaptions() && !before.isEmpty()) {
        QRegion moved;
        for (const QRect& r : inkBefore.size() == before.size() ? inkBefore : inkOf(before))
            moved += r;
        for (const QRect& r : ink())
            moved += r;
        moved -= painted;
        if (!moved.isEmpty())
            update(moved);
    }
    // A paint across the whole preview (the show, a move of the window) draws every caption and leaves
    // the painter to keep out what the boxes on it cover; only a paint of a part, as a key repaints the few
    // boxes it changed, asks which captions it meets.
    const bool whole = painted.boundingRect().contains(rect());

    // Only the lines and captions in the part being painted; a dotted line is dotted whole even where
    // none of it shows.
    QPainter p(this);
    QPen form(formInk());
    form.setStyle(Qt::DotLine);
    p.setPen(form);
    for (const FormLine& l : m_form.lines) {
        const QLine line(tw(l.x1), tw(l.y1), tw(l.x2), tw(l.y2));
        if (painted.intersects(QRect(line.p1(), line.p2()).normalized().adjusted(-1, -1, 1, 1)))
            p.drawLine(line);
    }
    for (qsizetype i = 0; i < m_drawn.size(); ++i) {
        const DrawnCaption& c = m_drawn[i];
        if (!whole && !painted.intersects(ink()[i]))
            continue;
        p.setPen(c.color);
        p.setFont(c.font);
        p.drawText(c.baseline, c.text);
    }
    if (m_guide.drawn) {
        QPen g(m_guide.color);
        g.setStyle(m_guide.dotted ? Qt::DotLine : Qt::SolidLine);
        p.setPen(g);
        p.drawLine(m_guide.corner, QPoint(m_guide.toRight ? width() : 0, m_guide.corner.y()));
        p.drawLine(m_guide.corner, QPoint(m_guide.corner.x(), 0));
    }
}

} // namespace engine
