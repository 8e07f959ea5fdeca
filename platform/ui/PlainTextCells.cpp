#include "platform/ui/PlainTextCells.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextOption>

namespace ui {

namespace {

// A text whose lines the style finds as it does for any text: nothing in it breaks a line of its own
// accord, and no character marks the variants an elided text may choose from.
bool plainText(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029)
            return false;
    }
    return true;
}

QTextOption textOption(const QStyleOptionViewItem& o) {
    QTextOption t;
    t.setWrapMode(o.features & QStyleOptionViewItem::WrapText ? QTextOption::WordWrap
                                                              : QTextOption::ManualWrap);
    t.setTextDirection(o.direction);
    t.setAlignment(QStyle::visualAlignment(o.direction, o.displayAlignment));
    return t;
}

// The lines of the layout at the room's width, one below the other. With `room` given, the lines stop
// at the last one whose next would not fit, were it as high, and *last tells that line (-1 when every
// line fits).
void layOutLines(QTextLayout& layout, int width, int room = -1, int* last = nullptr) {
    if (last)
        *last = -1;
    qreal height = 0;
    layout.beginLayout();
    for (int i = 0;; ++i) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
        if (room > 0 && last && height + line.height() > room) {
            *last = layout.createLine().isValid() ? i : -1;
            break;
        }
    }
    layout.endLayout();
}

} // namespace

PlainTextCells::PlainTextCells(QObject* parent) : QStyledItemDelegate(parent) {
    // The texts of some ten pages of a grid.
    m_laid.setMaxCost(1024);
}

// What the style shows of a text in the room, and where: the lines that fit, the last of them elided
// where more would follow or where it is wider than the room, placed by the alignment of their bounding
// box in the room, as the style places them.
const PlainTextCells::Laid* PlainTextCells::laidOut(const QStyleOptionViewItem& o, const QRect& room) const {
    const int how = int(o.displayAlignment) | (int(o.textElideMode) << 16) | (int(o.direction) << 20) |
                    (o.features & QStyleOptionViewItem::WrapText ? 1 << 24 : 0);
    const Key key{o.text, o.font, room.size(), how};
    if (const Laid* kept = m_laid.object(key))
        return kept;
    QTextLayout all(o.text, o.font);
    all.setTextOption(textOption(o));
    int last = -1;
    layOutLines(all, room.width(), o.displayAlignment & Qt::AlignVCenter ? room.height() : -1, &last);
    const QRect box =
        QStyle::alignedRect(Qt::LeftToRight, o.displayAlignment, all.boundingRect().size().toSize(), room);
    QPointF at(room.x(), box.top());
    QString shown;
    qreal height = 0;
    const QFontMetrics metrics(o.font);
    for (int i = 0; i < all.lineCount(); ++i) {
        const QTextLine line = all.lineAt(i);
        height += line.height();
        if (height + box.top() <= room.top()) { // above the room
            at.ry() += line.height();
            continue;
        }
        bool elideHere = i == last;
        // The line is elided when less than half the next would show.
        if (line.naturalTextWidth() <= room.width() && i + 1 < all.lineCount() &&
            int(height + all.lineAt(i + 1).height() / 2) + box.top() > room.height() + room.top())
            elideHere = true;
        QString text = o.text.mid(line.textStart(), line.textLength());
        if (line.naturalTextWidth() > room.width() || elideHere) {
            if (elideHere)
                text += QChar(0x2026);
            shown += metrics.elidedText(text, o.textElideMode, room.width());
        } else {
            shown += text;
        }
        if (height + box.top() >= room.bottom() || (last >= 0 && last == i))
            break;
    }
    auto* laid = new Laid(shown, o.font);
    laid->layout.setTextOption(textOption(o));
    layOutLines(laid->layout, room.width());
    laid->offset = at - QPointF(room.topLeft());
    m_laid.insert(key, laid);
    return laid;
}

void PlainTextCells::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    const QWidget* widget = o.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    using F = QStyleOptionViewItem;
    const bool plain = !(o.features & (F::HasCheckIndicator | F::HasDecoration)) &&
                       o.showDecorationSelected && o.backgroundBrush.style() == Qt::NoBrush &&
                       (o.decorationPosition == F::Left || o.decorationPosition == F::Right) &&
                       !(o.state & (QStyle::State_HasFocus | QStyle::State_Editing)) && plainText(o.text);
    if (!plain)
        return style->drawControl(QStyle::CE_ItemViewItem, &o, p, widget);

    p->save();
    p->setClipRect(o.rect, p->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    style->proxy()->drawPrimitive(QStyle::PE_PanelItemViewItem, &o, p, widget);
    if (!o.text.isEmpty()) {
        QPalette::ColorGroup group = o.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(o.state & QStyle::State_Active))
            group = QPalette::Inactive;
        p->setPen(o.palette.color(group, o.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                          : QPalette::Text));
        const int margin = style->proxy()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect room = o.rect.adjusted(margin, 0, -margin, 0);
        const Laid* laid = laidOut(o, room);
        laid->layout.draw(p, QPointF(room.topLeft()) + laid->offset);
    }
    p->restore();
}

} // namespace ui
