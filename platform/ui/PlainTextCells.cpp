#include "platform/ui/PlainTextCells.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <QTableView>
#include <QTextOption>
#include <climits>
#include <cmath>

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
    // The texts of some ten pages of a grid, and the pictures of some five (in bytes).
    m_laid.setMaxCost(1024);
    m_pictures.setMaxCost(6 << 20);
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

// The cell drawn as the style draws an item: its ground (the selection's), then its text.
void PlainTextCells::drawCell(QPainter* p, const QStyleOptionViewItem& o, QStyle* style) const {
    p->save();
    p->setClipRect(o.rect, p->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    style->proxy()->drawPrimitive(QStyle::PE_PanelItemViewItem, &o, p, o.widget);
    if (!o.text.isEmpty()) {
        QPalette::ColorGroup group = o.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(o.state & QStyle::State_Active))
            group = QPalette::Inactive;
        p->setPen(o.palette.color(group, o.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                          : QPalette::Text));
        const int margin = style->proxy()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, o.widget) + 1;
        const QRect room = o.rect.adjusted(margin, 0, -margin, 0);
        const Laid* laid = laidOut(o, room);
        laid->layout.draw(p, QPointF(room.topLeft()) + laid->offset);
    }
    p->restore();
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

    // A cell drawn before, in the same size, colours and state, is copied from the picture kept of it. A
    // table's cell stands on the rows' plain ground and the row panel the table draws first; drawn onto
    // those in a picture of the target's own format, at a whole pixel, the cell holds exactly the pixels
    // drawing it in place would give.
    const auto* table = qobject_cast<const QTableView*>(widget);
    const QWidget* rows = table ? table->viewport() : nullptr;
    const QPaintEngine* engine = p->paintEngine();
    const QPaintDevice* target = engine ? engine->paintDevice() : nullptr;
    const QTransform& t = p->deviceTransform();
    const QBrush ground = rows ? rows->palette().brush(rows->backgroundRole()) : QBrush();
    if (!rows || p->device() != rows || !rows->autoFillBackground() || ground.style() != Qt::SolidPattern ||
        !target || target->devType() != QInternal::Image || t.type() > QTransform::TxTranslate ||
        t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()) || p->opacity() != 1)
        return drawCell(p, o, style);
    const QImage::Format format = static_cast<const QImage*>(target)->format();
    const PictureKey key{o.text,
                         o.font,
                         o.rect.size(),
                         int(o.displayAlignment) | (int(o.textElideMode) << 16) | (int(o.direction) << 20) |
                             (o.features & F::WrapText ? 1 << 24 : 0) |
                             (o.features & F::Alternate ? 1 << 25 : 0),
                         int(o.state),
                         o.palette.cacheKey(),
                         int(o.palette.currentColorGroup()),
                         ground.color().rgba(),
                         int(format)};
    const QImage* picture = m_pictures.object(key);
    if (!picture) {
        auto* drawn = new QImage(o.rect.size(), format);
        drawn->fill(ground.color());
        {
            QPainter cell(drawn);
            cell.setRenderHints(p->renderHints());
            cell.setFont(p->font());
            cell.translate(-o.rect.topLeft());
            style->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &cell, table);
            drawCell(&cell, o, style);
        }
        const auto bytes = drawn->sizeInBytes();
        if (!m_pictures.insert(key, drawn, bytes > INT_MAX ? INT_MAX : int(bytes)))
            return drawCell(p, o, style);
        picture = m_pictures.object(key);
    }
    p->drawImage(o.rect.topLeft(), *picture);
}

} // namespace ui
