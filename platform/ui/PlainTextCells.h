#pragma once

#include <QCache>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QStyledItemDelegate>
#include <QTextLayout>

namespace ui {

// Draws a grid's cells that hold a plain text (no icon, tick or ground of their own, nothing in the text
// that breaks a line by itself) as the style draws an item, pixel for pixel, but with the text laid out
// once: a text drawn again in a cell of the same size, font and alignment is not wrapped, shaped and
// elided anew, and no cell goes through the style's whole item path, which measures and shapes its text
// several times over. A table's cell drawn once is kept as a picture, copied where the same cell shows
// again. Any other cell (the one with the focus, one being edited, a text with line breaks of its own) is
// drawn by the style as before.
class PlainTextCells : public QStyledItemDelegate {
    Q_OBJECT
  public:
    explicit PlainTextCells(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  private:
    // A text laid out for the room of a cell: what the cell shows of it (the lines that fit, the last
    // elided where more would follow) and where it stands in the room.
    struct Laid {
        Laid(const QString& text, const QFont& font) : layout(text, font) {}
        QTextLayout layout;
        QPointF offset;
    };
    const Laid* laidOut(const QStyleOptionViewItem& option, const QRect& room) const;
    void drawCell(QPainter* painter, const QStyleOptionViewItem& option, QStyle* style) const;

    struct Key {
        QString text;
        QFont font;
        QSize room;
        int how; // alignment, elision, direction, wrapping
        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& k, size_t seed = 0) {
            return qHashMulti(seed, k.text, k.font, k.room.width(), k.room.height(), k.how);
        }
    };
    mutable QCache<Key, Laid> m_laid;

    // A cell as it was drawn, on the view's ground, for everything its pixels depend on.
    struct PictureKey {
        QString text;
        QFont font;
        QSize size;
        int how, state;
        qint64 palette;
        int group;
        QRgb ground;
        int format;
        bool operator==(const PictureKey&) const = default;
        friend size_t qHash(const PictureKey& k, size_t seed = 0) {
            return qHashMulti(seed, k.text, k.font, k.size.width(), k.size.height(), k.how, k.state,
                              k.palette, k.group, k.ground, k.format);
        }
    };
    mutable QCache<PictureKey, QImage> m_pictures;
};

} // namespace ui
