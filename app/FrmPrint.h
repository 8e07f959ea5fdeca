#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
namespace ui {
class ComboBox;
}

// Frm_print: the choice of the printer every voucher prints on (PrinterName). Typing takes effect at
// once; a pick from the list takes effect after a confirmation.
class FrmPrint : public QDialog {
    Q_OBJECT
  public:
    explicit FrmPrint(QWidget* parent = nullptr);

  private:
    void load();
    void comboChange(const QString& text);
    void comboClick(int index);

    QLabel* Label1;
    QLabel* Lbl_print;
    QLabel* Label2;
    ui::ComboBox* Combo1;
    QPushButton* Command1;
};
