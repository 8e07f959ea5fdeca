#pragma once

#include "platform/db/Recordset.h"

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;

// The logged-in user changes the own password here, and opens the user editor.
class FrmUser : public QDialog {
  public:
    explicit FrmUser(QWidget* parent = nullptr);
    ~FrmUser() override;

  protected:
    void done(int r) override;

  private:
    void change();
    void addUser();
    void closeRows();
    // Reads the logged-in user's row and shows its name.
    void readUser();

    QLabel* Lbl_User;
    QLineEdit* Txt_Oldcode;
    QLineEdit* Txt_Newcode;
    QLineEdit* TxtNewcode;
    std::unique_ptr<db::Recordset> m_rs;
};
