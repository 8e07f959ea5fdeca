#pragma once

#include "app/WindowRegistry.h"
#include "platform/ui/GridView.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// A window opened by name as the main window opens it, shown (not modal) so clicks land on its cells.
inline std::unique_ptr<QDialog> openWindow(const char* name) {
    std::unique_ptr<QDialog> w(createWindow(QString::fromUtf8(name)));
    if (w) {
        w->show();
        QCoreApplication::processEvents();
    }
    return w;
}

template <typename T = QWidget> T* child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QString::fromUtf8(name));
    EXPECT_TRUE(c) << name;
    return c;
}

// A click, and what follows it once it is over (a box's refusal is told then).
inline void press(QWidget* w, const char* button) {
    child<QPushButton>(w, button)->click();
    afterEvents();
}

// Clicks the first cell of grid row r (r >= 1 as the windows number their rows).
inline void clickRow(QTableView* grid, int r) {
    const QRect cell = grid->visualRect(grid->model()->index(r - 1, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

// Clicks the grid below its last row.
inline void clickBelowRows(QTableView* grid) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(5, grid->viewport()->height() - 3));
}

// The number of data rows of a grid.
inline int rowsOf(const QTableView* grid) {
    return grid->model()->rowCount();
}

// The text of a cell, rows and columns counted from 0 as the grid's model counts them.
inline QString cell(const QTableView* grid, int row, int col) {
    return grid->model()->index(row, col).data().toString();
}

// The data rows of a grid, each as its cells' texts.
inline QList<QStringList> gridRows(const QTableView* grid) {
    QList<QStringList> rows;
    for (int r = 0; r < rowsOf(grid); ++r) {
        QStringList row;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            row << cell(grid, r, c);
        rows << row;
    }
    return rows;
}

inline QStringList headerTitles(const QTableView* grid) {
    QStringList t;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        t << grid->model()->headerData(c, Qt::Horizontal).toString();
    return t;
}

inline QString S(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// A grid with more rows than it shows: columns wider together than the grid scroll sideways, and every
// column, scrolled to, stands whole beside the vertical scroll bar (and beside a fixed first column, which
// stays at the left) and holds its caption and each of its cells whole, measured with the grid's own fonts
// and the room the style leaves around a text. A column wider than the room beside the fixed column stands
// at its edge and shows its centred texts whole.
inline void expectColumnsStandWhole(QTableView* grid) {
    ASSERT_TRUE(grid->verticalScrollBar()->isVisible());
    const QHeaderView* header = grid->horizontalHeader();
    EXPECT_EQ(grid->horizontalScrollBar()->isVisible(), header->length() > grid->viewport()->width());
    const auto* view = qobject_cast<const ui::GridView*>(grid);
    const int fixed = view && view->hasFixedFirstColumn() ? grid->columnWidth(0) : 0;
    const int end = grid->viewport()->width();
    const int captionMargins = 2 * grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int cellMargins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    const QStringList titles = headerTitles(grid);
    const QList<QStringList> rows = gridRows(grid);
    for (int c = 0; c < titles.size(); ++c) {
        SCOPED_TRACE(titles[c].toStdString());
        grid->scrollTo(grid->model()->index(0, c));
        const int room = c == 0 ? 0 : fixed;
        const int left = c == 0 && fixed ? 0 : header->sectionViewportPosition(c);
        const int width = header->sectionSize(c);
        EXPECT_GE(left, room);
        QStringList texts{titles[c]};
        for (const QStringList& r : rows)
            texts << r[c];
        if (width <= end - room) {
            EXPECT_LE(left + width, end);
        } else {
            EXPECT_EQ(left, room);
            EXPECT_TRUE(grid->model()->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt() &
                        Qt::AlignHCenter);
            for (const QString& t : texts)
                EXPECT_LE(left + (width + grid->fontMetrics().horizontalAdvance(t)) / 2 + cellMargins / 2,
                          end)
                    << t.toStdString();
        }
        EXPECT_LE(header->fontMetrics().horizontalAdvance(titles[c]) + captionMargins,
                  header->sectionSize(c));
        for (const QStringList& r : rows)
            EXPECT_LE(grid->fontMetrics().horizontalAdvance(r[c]) + cellMargins, grid->columnWidth(c))
                << r[c].toStdString();
    }
}

// Runs `body` on the modal window that `trigger` opens, then closes it; the window's objectName, or
// empty when none opened. The window active before is active again after it, as a desktop makes it.
inline QString onModal(const std::function<void()>& trigger, const std::function<void(QWidget*)>& body = {}) {
    const QPointer<QWidget> active = QApplication::activeWindow();
    QString opened;
    QTimer::singleShot(0, [&] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            opened = m->objectName();
            if (body)
                body(m);
            m->close();
        }
    });
    trigger();
    QCoreApplication::processEvents();
    if (active && active->isVisible())
        QApplication::setActiveWindow(active);
    return opened;
}
