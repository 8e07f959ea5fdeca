#pragma once

#include <QDateEdit>

namespace ui {

// A date picker: one stop in the window's Tab order, whatever parts its date has. A Qt date edit takes
// Tab to its next part (year, month, day), so the amount a cashier types after tabbing on would land in
// the date; here Tab and Shift+Tab leave it, and its parts are reached with Left and Right (each selects
// the whole part, the ends stay put), a typed separator and the mouse (a click selects the part it
// lands on); Up and Down change the part, and the calendar drops down from its button. Shows the date
// as yyyy-MM-dd, and takes it typed as shown: "2026-1-5", "2026/1/5" and "20260105" alike, entered by
// Tab or by Shift+Tab (either selects the year). A key that would make a part no calendar has (month
// 13, 30 February) is refused with a beep, as is a separator after a part that is no date's part yet
// ("0" for a month); leaving with such a part beeps as the picker shows its date again.
class DatePicker : public QDateEdit {
    Q_OBJECT
  public:
    explicit DatePicker(QWidget* parent = nullptr);

  protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    // Takes what was typed into the current part and selects part `part` whole (the current one where
    // the date has no such part).
    void selectPart(int part);
    // Whether the text shown is a date the picker takes as it stands, each part typed short included.
    bool takesText() const;

    // The last digit filled its part and the picker went on to the next by itself: a separator typed
    // now is the one that belongs there, and moves no further.
    bool m_movedOnByItself = false;
};

} // namespace ui
