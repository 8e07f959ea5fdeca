#pragma once

#include <QDialog>

class ClickLabel;
class QLabel;

// FrmContact: the maker's service contacts; the company name and the web address open the web page.
class FrmContact : public QDialog {
    Q_OBJECT
  public:
    explicit FrmContact(QWidget* parent = nullptr);

  private:
    void openWebPage();
};
