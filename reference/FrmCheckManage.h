#pragma once

#include "platform/db/Recordset.h"

#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>

class QLineEdit;
class QTableView;

// Sets the order (orderid) of the shown banks in the main window's tree; the tree is rebuilt
// whenever the window closes.
class FrmCheckManage : public QDialog {
  public:
    explicit FrmCheckManage(QWidget* parent = nullptr);
    ~FrmCheckManage() override;

    void showTopic();
    qint32 selectedId() const { return SelectedId; }

  protected:
    void done(int r) override;

  private:
    void fillGrid(const std::function<void()>& beforeRow = {});
    // The highlighted row is the one 保存记录 acts on: the selected bank's, or none.
    void showSelection();
    QStringList gridRow() const; // the cells of the row set's current row
    // Reads the shown banks into the row set and the grid.
    void readRows();
    // The grid row (>= 1) of a bank's 编号, or 0.
    int gridRowOf(qint32 id) const;
    void gridClick();
    // Fills the boxes from grid row r (>= 1) and selects its bank.
    void pickRow(int r);
    // Says that the chosen bank's row was changed or deleted elsewhere, reads the banks again and
    // picks the bank again when it is still shown.
    void readAgain(db::Recordset::Outcome found);
    void checkOrder();
    // The order box at 0, the keyboard in it.
    void orderBackToZero();
    void save();
    void unload();

    QTableView* MSFlexGrid_CheckManage;
    QLineEdit* username;
    QLineEdit* Txt_Order;
    std::unique_ptr<db::Recordset> m_rs;
    qint32 SelectedId = 0;
    bool m_unloaded = false;
};
