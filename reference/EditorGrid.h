#pragma once

#include "platform/ui/PagedRows.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;
namespace db {
class Recordset;
}

// Pieces shared by the reference-data windows: the grid that stands in for the flex grid (header row
// as the table's header, so grid row r >= 1 is table row r - 1), the fixed dialog frame and controls
// placed in twips.
namespace refgrid {

struct Column {
    QString title;
    int widthTw = 0;
    bool centred = true;
};

// A read-only grid (platform/ui/GridView.h) with one fixed header row; `fixedFirstColumn` makes column 0
// a fixed column, drawn like the header and not scrolled sideways. Its rows are read as they come into
// view, so a table of any length opens as quickly as a short one.
QTableView* makeGrid(QWidget* parent, const QString& name, int columns, bool fixedFirstColumn = false);
// Writes the header titles, widths and alignments (the windows' showTopic).
void showTopic(QTableView* grid, const QVector<Column>& columns);
// Shows `rows` data rows, read by `read` a page at a time when they are first shown (grid row r >= 1
// is row r - 1 of `read`); the rows shown before are forgotten.
void showRows(QTableView* grid, int rows, ui::PagedRows::Reader read);
// Shows the rows of a row set from its first row, in one step: `beforeRow` (when given) runs on each
// row first, then `rowTexts` gives its cells. The header is written first (`showTopic`).
void fillFromRows(QTableView* grid, db::Recordset* rs, const std::function<void()>& showTopic,
                  const std::function<QStringList()>& rowTexts, const std::function<void()>& beforeRow = {});
// The number of data rows (the header row not counted).
int rowCount(const QTableView* grid);
// The text of a cell of grid row r >= 1.
QString cellText(const QTableView* grid, int r, int c);
// The grid row the user is on (>= 1), or 0 when no data row is current.
int currentRow(const QTableView* grid);
// Makes grid row r (>= 1) the current and highlighted row, scrolled into view; r <= 0 leaves no row current.
void showCurrentRow(QTableView* grid, int r);
// Runs `onPick` on every mouse click inside the grid's data area, as the flex grid's click did, also
// where the click hits no row, and whenever a key moves the current row to another row: the row the
// keyboard moves to is picked as a click on it would pick it.
void onGridPick(QTableView* grid, std::function<void()> onPick);

// A fixed single-border dialog without minimise and maximise buttons, with its client area in twips.
void setupDialog(QDialog* dlg, const QString& name, const QString& caption, int widthTw, int heightTw);
QLabel* label(QWidget* parent, const QString& name, const QString& text, int l, int t, int w, int h);
// A line box that takes at most `most` characters of what can be shown (platform/ui/boxes/InputFilter.h).
QLineEdit* textBox(QWidget* parent, const QString& name, int l, int t, int w, int h, int most,
                   bool masked = false);
QPushButton* button(QWidget* parent, const QString& name, const QString& text, int l, int t, int w, int h);
// Tab order in the order given.
void chainTabOrder(const QList<QWidget*>& order);
// A small decorative picture drawn in place of the windows' image boxes.
QLabel* picture(QWidget* parent, const QString& name, int l, int t, int w, int h);

// A text with its leading and trailing blanks removed (other white space is kept).
QString trimBlanks(const QString& text);
// The text as a whole number, false when it is not a number or has a fraction.
bool toWholeNumber(const QString& text, qint64* value);

} // namespace refgrid
