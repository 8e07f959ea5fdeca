#include "reference/EditorGrid.h"

#include "platform/db/Recordset.h"
#include "platform/ui/InputFilter.h"
#include "platform/ui/Twips.h"

#include <QDialog>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <cmath>

namespace refgrid {

namespace {

class ClickFilter : public QObject {
  public:
    ClickFilter(QObject* parent, std::function<void()> f) : QObject(parent), m_f(std::move(f)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
            m_f();
        return QObject::eventFilter(watched, e);
    }

  private:
    std::function<void()> m_f;
};

const char* const kFixedColumn = "fixedFirstColumn";

QTableWidgetItem* itemAt(QTableWidget* grid, int r, int c) {
    QTableWidgetItem* it = grid->item(r - 1, c);
    if (!it) {
        it = new QTableWidgetItem;
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        if (c == 0 && grid->property(kFixedColumn).toBool())
            it->setBackground(grid->palette().button());
        grid->setItem(r - 1, c, it);
    }
    return it;
}

} // namespace

QTableWidget* makeGrid(QWidget* parent, const QString& name, int columns, bool fixedFirstColumn) {
    auto* grid = new QTableWidget(0, columns, parent);
    grid->setObjectName(name);
    grid->setProperty(kFixedColumn, fixedFirstColumn);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setMinimumSectionSize(tw(240));
    grid->verticalHeader()->setDefaultSectionSize(tw(285));
    grid->horizontalHeader()->setSectionsClickable(false);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setWordWrap(false);
    return grid;
}

void showTopic(QTableWidget* grid, const QVector<Column>& columns) {
    for (int c = 0; c < columns.size() && c < grid->columnCount(); ++c) {
        auto* h = new QTableWidgetItem(columns[c].title);
        h->setTextAlignment(columns[c].centred ? Qt::Alignment(Qt::AlignCenter)
                                               : (Qt::AlignLeft | Qt::AlignVCenter));
        grid->setHorizontalHeaderItem(c, h);
        grid->setColumnWidth(c, tw(columns[c].widthTw));
        grid->setProperty(("centred" + QByteArray::number(c)).constData(), columns[c].centred);
    }
}

void clearRows(QTableWidget* grid) {
    grid->clearContents();
    grid->setRowCount(0);
}

void fillFromRows(QTableWidget* grid, db::Recordset* rs, const std::function<void()>& showTopic,
                  const std::function<void(int)>& writeRow, const std::function<void()>& beforeRow) {
    clearRows(grid);
    showTopic();
    if (!rs)
        return;
    int i = 1;
    for (rs->moveFirst(); !rs->isEOF(); rs->moveNext(), ++i) {
        if (beforeRow)
            beforeRow();
        setRows(grid, i + 1);
        writeRow(i);
    }
}

void setRows(QTableWidget* grid, int rowsWithHeader) {
    grid->setRowCount(qMax(0, rowsWithHeader - 1));
}

void setCell(QTableWidget* grid, int r, int c, const QString& text) {
    if (r < 1 || r > grid->rowCount() || c < 0 || c >= grid->columnCount())
        return;
    QTableWidgetItem* it = itemAt(grid, r, c);
    it->setText(text);
    const bool centred = grid->property(("centred" + QByteArray::number(c)).constData()).toBool();
    it->setTextAlignment(centred ? Qt::Alignment(Qt::AlignCenter) : (Qt::AlignRight | Qt::AlignVCenter));
}

QString cellText(const QTableWidget* grid, int r, int c) {
    const QTableWidgetItem* it = grid->item(r - 1, c);
    return it ? it->text() : QString();
}

int currentRow(const QTableWidget* grid) {
    const int row = grid->currentRow();
    return (row < 0 || row >= grid->rowCount()) ? 0 : row + 1;
}

void onGridClick(QTableWidget* grid, std::function<void()> onClick) {
    grid->viewport()->installEventFilter(new ClickFilter(grid, std::move(onClick)));
}

void setupDialog(QDialog* dlg, const QString& name, const QString& caption, int widthTw, int heightTw) {
    dlg->setObjectName(name);
    dlg->setWindowTitle(caption);
    dlg->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                        Qt::MSWindowsFixedSizeDialogHint);
    dlg->setFixedSize(tw(widthTw), tw(heightTw));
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

bool isNumber(const QString& text) {
    if (text.trimmed().isEmpty())
        return false;
    bool ok = false;
    const double d = text.toDouble(&ok);
    return ok && std::isfinite(d);
}

bool toWholeNumber(const QString& text, qint64* value) {
    if (!isNumber(text))
        return false;
    const double d = text.toDouble();
    // Beyond 2^53 a double no longer holds every whole number.
    if (std::floor(d) != d || std::fabs(d) > 9007199254740992.0)
        return false;
    if (value)
        *value = qint64(d);
    return true;
}

} // namespace refgrid
