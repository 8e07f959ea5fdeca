#pragma once

#include <QTableView>
#include <functional>

namespace ui {

// The grid a window lists its rows in and the user picks one from, standing in for the flex grid:
// - Tab and Shift+Tab go on to the window's next or previous control; the arrow keys move in the grid.
// - Taking the focus marks no row, and `onKeyMove` runs whenever a key has moved the current row to
//   another row, so the row the keys move to is picked as a click would pick it: the row a button acts
//   on is always the row that is marked.
// - With a fixed first column, column 0 is drawn as the header is and stays where it is when the grid
//   scrolls sideways; a click on it is a click on its row.
class GridView : public QTableView {
    Q_OBJECT
  public:
    explicit GridView(QWidget* parent = nullptr);
    ~GridView() override;

    std::function<void()> onKeyMove;

    void setFixedFirstColumn(bool fixed);
    bool hasFixedFirstColumn() const { return m_fixed != nullptr; }
    // Makes row r (from 0) the current row, scrolled into view; the columns in view stay in view.
    void showRow(int r);
    // Draws the grid as it stands onto a picture of the window's own kind of pixels, never shown: what its
    // delegate keeps of the cells it draws (their texts laid out, their pictures) is kept for whatever
    // grid of the window draws with that delegate. For a grid that draws ahead, unseen, the rows another
    // is about to show.
    void drawUnseen();

    void setModel(QAbstractItemModel* model) override;
    QModelIndex indexAt(const QPoint& p) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void updateGeometries() override;

  private:
    // Where the fixed column covers the rows, in the view port's coordinates: from x 0 to this.
    int fixedWidth() const;
    // Redraws the fixed column whenever the model's rows or texts change.
    void followModel();

    QWidget* m_fixed = nullptr; // draws column 0 over the rows that scroll beneath it
    QList<QMetaObject::Connection> m_modelLinks;
};

} // namespace ui
