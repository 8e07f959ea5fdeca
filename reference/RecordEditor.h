#pragma once

#include "platform/db/Recordset.h"

#include <QDialog>
#include <QString>
#include <QVector>
#include <memory>

class QLineEdit;
class QPushButton;
class QTableView;
namespace db {
class Cursor;
}

// The grid editor of one table shared by the purpose, bill-class, payee and user windows: the grid
// shows the rows the table held at load (and those added and not deleted since), a grid click picks
// a row into the boxes, 增加记录 clears them, 保存记录 adds or changes a row and 删除记录 deletes the
// picked one, each after a question. Only the rows' numbers are read at load; the grid reads the texts
// of the rows it shows, so a table of any length opens at once. A change or deletion acts only on the
// picked row as the grid showed it: one that another program (a second copy of this one, a restore
// there) changed or deleted since is left alone, and the editor says so and reads the table again. An
// editor taken away while she reads one of its messages (with the window that holds it) writes nothing
// she was asked about and touches nothing of itself afterwards.
class RecordEditor : public QDialog {
  public:
    // One grid column: a column of the table shown as text (and edited in `box` when there is one),
    // or, with `field` empty, a fixed text in every row.
    struct GridColumn {
        QString field;
        QString title;
        int widthTw = 0;
        QLineEdit* box = nullptr;
        QString fixedText;
    };

    // What 保存记录 demands before it asks anything: a name that is not blank, and no second row like it.
    enum class Duplicates {
        Allowed,
        SameName,        // no other row with exactly this name
        SameNameAnyCase, // no other row whose name differs only in letter case (as the login matches)
        SameRecord,      // no other row with the same text in every box
    };
    struct SaveRule {
        QString nameField;    // the column whose box must hold a name
        QString emptyMessage; // shown for an empty or blank-only name
        Duplicates duplicates = Duplicates::Allowed;
        QString duplicateMessage = QStringLiteral("数据已存在，不能再保存！");
    };

    ~RecordEditor() override;

    // Header titles, column widths and alignment of the grid.
    void showTopic();
    qint32 selectedId() const { return SelectedId; }

  protected:
    RecordEditor(QWidget* parent, const QString& table, const QString& gridName, int columns,
                 bool fixedFirstColumn = false);

    // Reads the rows and shows them in the grid; the window calls it once its controls exist.
    void load(const QVector<GridColumn>& columns, QLineEdit* subjectBox);
    void setSaveRule(const SaveRule& rule) { m_rule = rule; }
    struct Buttons {
        QPushButton* add;
        QPushButton* save;
        QPushButton* del;
        QPushButton* exit;
    };
    // The buttons 增加记录, 保存记录, 删除记录 and 退出, 375 twips high, each `stepTw` below the one
    // before (or beside it when `across`), wired to the editor.
    Buttons makeButtons(int leftTw, int topTw, int widthTw, int stepTw, bool across);

    // The box values are written into the row to store (`rs` stands on it); false (with the reason
    // shown) stops the save.
    virtual bool writeBoxes(db::Recordset& rs, bool adding);
    // Called after a grid click filled the boxes from the grid.
    virtual void afterPick() {}
    // A refusal shown before anything else when 删除记录 must not delete; empty when it may.
    virtual QString deleteRefusal() const;
    // Called when 增加记录 has emptied the boxes.
    virtual void afterClear() {}

    void done(int r) override;

    QTableView* grid() const { return m_grid; }
    // The number of rows the grid lists.
    int listedRows() const { return int(m_ids.size()); }

  private:
    // The grid over the listed rows, their texts read again as they are shown.
    void fillGrid();
    // The highlighted row is the one the buttons act on: the selected row, or none.
    void showSelection();
    QVector<QStringList> rowTexts(int first, int count) const;
    // The stored row of a 编号, to change or delete (none: at its end).
    std::unique_ptr<db::Recordset> storedRow(qint64 id) const;
    // The stored row of the picked 编号 while it still holds what the grid showed when it was picked;
    // otherwise says so, reads the table again and gives none.
    std::unique_ptr<db::Recordset> pickedRowAsShown();
    // Says that the picked row was changed or deleted elsewhere, reads the table again and picks the
    // row again with what it holds now, when it is still there.
    void readAgain(db::Recordset::Outcome found);
    // The table columns the grid shows, and their texts in a row as the grid shows them.
    QStringList shownFields() const;
    QStringList shownTexts(const db::Recordset& row) const;
    void gridClick();
    // Fills the boxes from grid row r (>= 1) and selects its 编号.
    void pickRow(int r);
    void addRecord();
    void saveRecord();
    void deleteRecord();
    bool writeRow(db::Recordset& rs, bool adding);
    void trimBoxes();
    bool saveAllowed();
    void unload();

    QString m_table;
    QTableView* m_grid;
    QVector<GridColumn> m_columns;
    int m_idColumn = -1;
    QLineEdit* m_subject = nullptr;
    bool m_loaded = false;                // the rows were read at load
    QVector<qint64> m_ids;                // 编号 of the listed rows, in grid order
    std::unique_ptr<db::Cursor> m_lookup; // the shown fields of one row, by 编号
    qint32 SelectedId = 0;
    QStringList m_shown; // the texts of the picked row's table columns as the grid showed them
    SaveRule m_rule;
};
