#pragma once

#include <QDateEdit>

namespace ui {

// A date picker: one stop in the window's Tab order, whatever parts its date has. A Qt date edit takes
// Tab to its next part (year, month, day), so the amount a cashier types after tabbing on would land in
// the date; here Tab and Shift+Tab leave it, and its parts are reached with Left and Right (each selects
// the whole part, the ends stay put), a typed separator and the mouse; Up and Down change the part,
// and the calendar drops down from its button. Shows the date as yyyy-MM-dd.
class DatePicker : public QDateEdit {
    Q_OBJECT
  public:
    explicit DatePicker(QWidget* parent = nullptr);

  protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace ui
