#pragma once

#include <QDate>
#include <QDialog>

class ClickLabel;
class QCalendarWidget;
class QLabel;
class QLineEdit;

// frmCalender: the lunar date of a date picked on the month calendar. It opens on `today`, the
// computer's date unless given.
class FrmCalender : public QDialog {
    Q_OBJECT
  public:
    explicit FrmCalender(QWidget* parent = nullptr, QDate today = QDate::currentDate());
    // Converts the calendar's date into Txt_Calender.
    void showLunarDate();

  private:
    void showText(const QString& text);

    QCalendarWidget* MonthView1;
    QLabel* Lbl_Calender;
    QLineEdit* Txt_Calender;
    ClickLabel* Label1;
};
