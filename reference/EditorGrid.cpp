#include "reference/EditorGrid.h"

#include "platform/db/Recordset.h"
#include "platform/ui/FixedWindow.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Twips.h"
#include "platform/ui/boxes/BoxKind.h"
#include "platform/ui/boxes/InputFilter.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <cmath>

namespace refgrid {

namespace {

class ClickFilter : public QObject {
  public:
    ClickFilter(QObject* parent, std::function<void()> f) : QObject(parent), m_f(std::move(f)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            // The pick may tell her something, and the window may go while she reads it, taking the grid
            // and this filter along: the click then reaches nothing more.
            const QPointer<ClickFilter> stands(this);
            m_f();
            if (!stands)
                return true;
        }
        return QObject::eventFilter(watched, e);
    }

  private:
    std::function<void()> m_f;
};

// The grid's texts: the header of the window's showTopic over rows read as they are shown, each cell
// aligned as its column is (centred, or to the right as the flex grid aligns text).
class GridModel : public QAbstractTableModel {
  public:
    GridModel(QTableView* grid, int columns) : QAbstractTableModel(grid), m_columns(columns) {}

    void setColumns(const QVector<Column>& columns) {
        m_titles = columns;
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, m_columns - 1);
    }
    void setRows(int rows, ui::PagedRows::Reader read) {
        beginResetModel();
        m_rows.reset(rows, std::move(read));
        endResetModel();
    }
    QString text(int row, int col) const {
        return col >= 0 && col < m_columns ? m_rows.row(row).value(col) : QString();
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : m_rows.size();
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : m_columns;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid())
            return {};
        switch (role) {
        case Qt::DisplayRole:
            return text(index.row(), index.column());
        case Qt::TextAlignmentRole:
            return int(centred(index.column()) ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
        default:
            return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || section >= m_columns)
            return {};
        if (role == Qt::DisplayRole)
            return section < m_titles.size() ? m_titles[section].title : QString::number(section + 1);
        if (role == Qt::TextAlignmentRole)
            return int(centred(section) ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

  private:
    bool centred(int column) const { return column < m_titles.size() && m_titles[column].centred; }

    int m_columns;
    QVector<Column> m_titles;
    ui::PagedRows m_rows;
};

GridModel* modelOf(const QTableView* grid) {
    return static_cast<GridModel*>(grid->model());
}

} // namespace

QTableView* makeGrid(QWidget* parent, const QString& name, int columns, bool fixedFirstColumn) {
    auto* grid = new ui::GridView(parent);
    grid->setObjectName(name);
    grid->setModel(new GridModel(grid, columns));
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setMinimumSectionSize(tw(240));
    grid->verticalHeader()->setDefaultSectionSize(tw(285));
    // Fixed row heights keep a grid of many thousand rows quick.
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setSectionsClickable(false);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setWordWrap(false);
    grid->setFixedFirstColumn(fixedFirstColumn);
    return grid;
}

void showTopic(QTableView* grid, const QVector<Column>& columns) {
    modelOf(grid)->setColumns(columns);
    for (int c = 0; c < columns.size() && c < modelOf(grid)->columnCount(); ++c)
        grid->setColumnWidth(c, tw(columns[c].widthTw));
}

void showRows(QTableView* grid, int rows, ui::PagedRows::Reader read) {
    modelOf(grid)->setRows(rows, std::move(read));
}

void fillFromRows(QTableView* grid, db::Recordset* rs, const std::function<void()>& showTopic,
                  const std::function<QStringList()>& rowTexts, const std::function<void()>& beforeRow) {
    showTopic();
    QVector<QStringList> rows;
    if (rs) {
        for (rs->moveFirst(); !rs->isEOF(); rs->moveNext()) {
            if (beforeRow)
                beforeRow();
            rows << rowTexts();
        }
    }
    showRows(grid, int(rows.size()), [rows](int first, int count) { return rows.mid(first, count); });
}

int rowCount(const QTableView* grid) {
    return modelOf(grid)->rowCount();
}

QString cellText(const QTableView* grid, int r, int c) {
    return modelOf(grid)->text(r - 1, c);
}

int currentRow(const QTableView* grid) {
    const int row = grid->currentIndex().row();
    return (row < 0 || row >= rowCount(grid)) ? 0 : row + 1;
}

void showCurrentRow(QTableView* grid, int r) {
    if (r < 1 || r > rowCount(grid)) {
        grid->selectionModel()->clear();
        return;
    }
    static_cast<ui::GridView*>(grid)->showRow(r - 1);
}

void onGridPick(QTableView* grid, std::function<void()> onPick) {
    if (auto* view = qobject_cast<ui::GridView*>(grid))
        view->onKeyMove = onPick;
    grid->viewport()->installEventFilter(new ClickFilter(grid, std::move(onPick)));
}

void setupDialog(QDialog* dlg, const QString& name, const QString& caption, int widthTw, int heightTw) {
    dlg->setObjectName(name);
    dlg->setWindowTitle(caption);
    ui::fixWindowSize(dlg, widthTw, heightTw);
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, int l, int t, int w, int h) {
    auto* lbl = new QLabel(text, parent);
    lbl->setObjectName(name);
    placeTw(lbl, l, t, w, h);
    return lbl;
}

QLineEdit* textBox(QWidget* parent, const QString& name, int l, int t, int w, int h, int most, bool masked) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    ui::filterInput(box, most);
    if (masked) {
        box->setEchoMode(QLineEdit::Password);
        box->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    }
    placeTw(box, l, t, w, h);
    return box;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, int l, int t, int w, int h) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // Enter in a text box must not press a button.
    b->setAutoDefault(false);
    placeTw(b, l, t, w, h);
    return b;
}

void chainTabOrder(const QList<QWidget*>& order) {
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

QLabel* picture(QWidget* parent, const QString& name, int l, int t, int w, int h) {
    auto* pic = new QLabel(parent);
    pic->setObjectName(name);
    placeTw(pic, l, t, w, h);
    QPixmap pm(pic->size());
    pm.fill(parent->palette().window().color());
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(pm.rect()).adjusted(4, 4, -4, -4);
    p.setPen(QPen(QColor(0, 0, 192), 1.5));
    p.setBrush(QColor(235, 240, 250));
    p.drawRoundedRect(card, 4, 4);
    p.setPen(QPen(QColor(120, 130, 160), 1));
    for (int i = 1; i <= 3; ++i) {
        const qreal y = card.top() + card.height() * i / 4.0;
        p.drawLine(QPointF(card.left() + 6, y), QPointF(card.right() - 6, y));
    }
    p.end();
    pic->setPixmap(pm);
    return pic;
}

QString trimBlanks(const QString& text) {
    qsizetype b = 0, e = text.size();
    while (b < e && text[b] == QLatin1Char(' '))
        ++b;
    while (e > b && text[e - 1] == QLatin1Char(' '))
        --e;
    return text.mid(b, e - b);
}

bool toWholeNumber(const QString& text, qint64* value) {
    double d = 0;
    if (!ui::isNumber(text, &d))
        return false;
    // Beyond 2^53 a double no longer holds every whole number.
    if (std::floor(d) != d || std::fabs(d) > 9007199254740992.0)
        return false;
    if (value)
        *value = qint64(d);
    return true;
}

} // namespace refgrid
