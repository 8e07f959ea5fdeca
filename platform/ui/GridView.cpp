#include "platform/ui/GridView.h"

#include <QApplication>
#include <QBackingStore>
#include <QCache>
#include <QFocusEvent>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionHeader>
#include <QStyleOptionSlider>
#include <cmath>

namespace ui {

namespace {

// Column 0 of a grid with a fixed first column, drawn as header cells over the rows that scroll
// beneath it. It takes no mouse: a click goes through to the grid, which takes it for column 0.
class FixedColumn : public QWidget {
  public:
    explicit FixedColumn(GridView* grid) : QWidget(grid), m_grid(grid) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::NoFocus);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QWidget* rows = m_grid->viewport();
        p.fillRect(rect(), rows->palette().brush(rows->backgroundRole()));
        const QAbstractItemModel* model = m_grid->model();
        if (!model || model->columnCount() == 0)
            return;
        const QHeaderView* header = m_grid->horizontalHeader();
        const int top = rows->y() - y();
        // The rows first, the heading over them: the style draws a cell clipped to the cell alone, and
        // the first row in view starts above the rows' top once the list is scrolled to its end.
        for (int r = m_grid->rowAt(0); r >= 0 && r < model->rowCount(); ++r) {
            const int at = m_grid->rowViewportPosition(r);
            if (at >= rows->height())
                break;
            const QModelIndex cell = model->index(r, 0);
            drawCell(p, QRect(0, top + at, width(), m_grid->rowHeight(r)), cell.data(),
                     cell.data(Qt::TextAlignmentRole), Qt::Vertical, r);
        }
        if (!header->isHidden())
            drawCell(p, QRect(0, 0, width(), top), model->headerData(0, Qt::Horizontal),
                     model->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole), Qt::Horizontal, 0);
    }

  private:
    void drawCell(QPainter& p, const QRect& rect, const QVariant& text, const QVariant& alignment,
                  Qt::Orientation orientation, int section) {
        QStyleOptionHeader o;
        o.initFrom(m_grid->horizontalHeader());
        o.state |= QStyle::State_Raised;
        o.rect = rect;
        o.orientation = orientation;
        o.section = section;
        o.position = QStyleOptionHeader::Middle;
        o.textAlignment = alignment.isValid() ? Qt::Alignment(alignment.toInt()) : Qt::AlignCenter;
        o.text = o.fontMetrics.elidedText(text.toString(), Qt::ElideRight, rect.width() - 4);
        p.setFont(m_grid->horizontalHeader()->font());
        style()->drawControl(QStyle::CE_Header, &o, &p, this);
    }

    GridView* m_grid;
};

// The grid's scroll bars as the application's style draws them, each kept as the picture last drawn of
// it in a state and copied in place while the bar is drawn in that state again (as after every query,
// whose reset lays the grid out anew and has its bars drawn again, moved or not). A bar covers every pixel
// it stands on, so the copy shows what drawing it in place would. An upright bar is drawn a band of
// lines at a time: Qt's raster engine hands a fill of a hundred lines or more to its thread pool and
// waits for it, which for a bar a few pixels wide costs several times what the fill does, and far more
// on a busy machine.
class KeptScrollBars : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    static constexpr int Band = 64;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* p,
                            const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        const QPaintEngine* engine = p->paintEngine();
        const QPaintDevice* target = engine ? engine->paintDevice() : nullptr;
        const QTransform& t = p->deviceTransform();
        if (control != CC_ScrollBar || !bar || !target || target->devType() != QInternal::Image ||
            t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) ||
            t.dy() != std::floor(t.dy()) || p->opacity() != 1)
            return QProxyStyle::drawComplexControl(control, option, p, widget);
        const QRect r = bar->rect;
        const Key key{r.size(),
                      bar->orientation,
                      bar->minimum,
                      bar->maximum,
                      bar->sliderPosition,
                      bar->sliderValue,
                      bar->singleStep,
                      bar->pageStep,
                      bar->upsideDown,
                      int(bar->state),
                      int(bar->subControls),
                      int(bar->activeSubControls),
                      int(bar->direction),
                      bar->palette.cacheKey(),
                      int(bar->palette.currentColorGroup()),
                      int(static_cast<const QImage*>(target)->format())};
        const QImage* kept = m_kept.object(key);
        if (!kept) {
            auto* drawn = new QImage(r.size(), QImage::Format(key.format));
            QPainter into(drawn);
            QImage band(r.width(), std::min(Band, r.height()), QImage::Format(key.format));
            for (int top = 0; top < r.height(); top += band.height()) {
                {
                    QPainter b(&band);
                    b.setRenderHints(p->renderHints());
                    b.setFont(p->font());
                    b.setPen(p->pen());
                    b.setBrush(p->brush());
                    b.translate(-r.left(), -r.top() - top);
                    QProxyStyle::drawComplexControl(control, option, &b, widget);
                }
                into.drawImage(0, top, band, 0, 0, r.width(), std::min(band.height(), r.height() - top));
            }
            into.end();
            m_kept.insert(key, drawn);
            kept = drawn;
        }
        p->drawImage(r.topLeft(), *kept);
    }

  private:
    struct Key {
        QSize size;
        int orientation, minimum, maximum, position, value, singleStep, pageStep;
        bool upsideDown;
        int state, subControls, active, direction;
        qint64 palette;
        int group, format;
        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& k, size_t seed = 0) {
            return qHashMulti(seed, k.size.width(), k.size.height(), k.orientation, k.minimum, k.maximum,
                              k.position, k.value, k.pageStep, k.state, k.active, k.palette, k.format);
        }
    };
    // A few bars in a few states each.
    mutable QCache<Key, QImage> m_kept{16};
};

// One for every grid, over a style of the application's kind.
QStyle* keptScrollBars() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new KeptScrollBars(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp); // goes with the application
    }
    return style;
}

} // namespace

GridView::GridView(QWidget* parent) : QTableView(parent) {
    // Tab goes on to the window's next control, as its tab order has it; the arrow keys move in the grid.
    setTabKeyNavigation(false);
    verticalScrollBar()->setStyle(keptScrollBars());
    horizontalScrollBar()->setStyle(keptScrollBars());
}

GridView::~GridView() {
    // The fixed column is the context of what follows the bars, the header and the model, which all use
    // the grid: it goes while the grid still stands, not with the view's widget after the grid is gone.
    delete m_fixed;
}

void GridView::setFixedFirstColumn(bool fixed) {
    if (fixed == hasFixedFirstColumn())
        return;
    if (!fixed) {
        delete m_fixed;
        m_fixed = nullptr;
        return;
    }
    m_fixed = new FixedColumn(this);
    // The rows scroll sideways by the pixel: where the grid stands unscrolled, column 0 lies beneath the
    // fixed column, so the sideways range reaches every other column whatever the widths.
    setHorizontalScrollMode(ScrollPerPixel);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, m_fixed, [this] { m_fixed->update(); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, m_fixed, [this] { updateGeometries(); });
    followModel();
    m_fixed->show();
    updateGeometries();
}

void GridView::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    followModel();
}

void GridView::followModel() {
    for (const QMetaObject::Connection& c : std::as_const(m_modelLinks))
        disconnect(c);
    m_modelLinks.clear();
    if (!m_fixed || !model())
        return;
    const auto relayout = [this] { updateGeometries(); };
    const auto redraw = [this] { m_fixed->update(); };
    const QAbstractItemModel* m = model();
    m_modelLinks << connect(m, &QAbstractItemModel::modelReset, m_fixed, relayout)
                 << connect(m, &QAbstractItemModel::layoutChanged, m_fixed, relayout)
                 << connect(m, &QAbstractItemModel::rowsInserted, m_fixed, relayout)
                 << connect(m, &QAbstractItemModel::rowsRemoved, m_fixed, relayout)
                 << connect(m, &QAbstractItemModel::columnsInserted, m_fixed, relayout)
                 << connect(m, &QAbstractItemModel::columnsRemoved, m_fixed, relayout)
                 << connect(m, &QAbstractItemModel::dataChanged, m_fixed, redraw)
                 << connect(m, &QAbstractItemModel::headerDataChanged, m_fixed, redraw);
}

int GridView::fixedWidth() const {
    return m_fixed && model() && model()->columnCount() > 0 ? columnWidth(0) : 0;
}

QModelIndex GridView::indexAt(const QPoint& p) const {
    // What lies under the fixed column is column 0, whatever has scrolled beneath it.
    if (p.x() >= 0 && p.x() < fixedWidth()) {
        const int row = rowAt(p.y());
        return row < 0 ? QModelIndex() : model()->index(row, 0, rootIndex());
    }
    return QTableView::indexAt(p);
}

void GridView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!m_fixed || !index.isValid()) {
        QTableView::scrollTo(index, hint);
        return;
    }
    QScrollBar* sideways = horizontalScrollBar();
    const int across = sideways->value();
    QTableView::scrollTo(index, hint);
    if (index.column() == 0) {
        // Column 0 is always in view: only the rows move.
        sideways->setValue(across);
        return;
    }
    // A cell brought into view stands beside the fixed column, not beneath it.
    const int beneath = fixedWidth() - columnViewportPosition(index.column());
    if (beneath > 0)
        sideways->setValue(sideways->value() - beneath);
}

void GridView::showRow(int r) {
    const int column = m_fixed ? 0 : std::max(0, columnAt(0));
    setCurrentIndex(model()->index(r, column, rootIndex()));
}

void GridView::drawUnseen() {
    // A cell kept as a picture is kept for the kind of pixels and the scale it was drawn in: those of the
    // window's own drawing.
    QBackingStore* store = window()->backingStore();
    const QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return;
    const auto* drawn = static_cast<const QImage*>(device);
    QImage picture(size() * drawn->devicePixelRatio(), drawn->format());
    picture.setDevicePixelRatio(drawn->devicePixelRatio());
    render(&picture);
}

void GridView::updateGeometries() {
    QTableView::updateGeometries();
    if (!m_fixed)
        return;
    const QRect rows = viewport()->geometry();
    const int top = horizontalHeader()->isHidden() ? rows.top() : horizontalHeader()->geometry().top();
    m_fixed->setGeometry(rows.left(), top, std::min(fixedWidth(), rows.width()), rows.bottom() + 1 - top);
    m_fixed->raise();
    m_fixed->update();
}

void GridView::keyPressEvent(QKeyEvent* e) {
    const int before = currentIndex().row();
    QTableView::keyPressEvent(e);
    if (onKeyMove && currentIndex().isValid() && currentIndex().row() != before)
        onKeyMove();
}

// The view makes its first row current when it takes the focus, unpicked; so the grid would mark a row
// that no button acts on, and no key could pick it. Without a current row, the first key that moves
// goes to the first row and picks it.
void GridView::focusInEvent(QFocusEvent* e) {
    const bool hadCurrent = currentIndex().isValid();
    QTableView::focusInEvent(e);
    if (!hadCurrent && currentIndex().isValid())
        selectionModel()->clear();
}

} // namespace ui
