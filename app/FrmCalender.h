#pragma once

#include <QDialog>

class ClickLabel;
class QCalendarWidget;
class QLabel;
class QLineEdit;

// frmCalender: the lunar date of a date picked on the month calendar.
class FrmCalender : public QDialog {
    Q_OBJECT
  public:
    explicit FrmCalender(QWidget* parent = nullptr);
    // Converts the calendar's date into Txt_Calender.
    void showLunarDate();

  private:
    QCalendarWidget* MonthView1;
    QLabel* Lbl_Calender;
    QLineEdit* Txt_Calender;
    ClickLabel* Label1;
};
