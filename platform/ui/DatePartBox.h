#pragma once

// A box (a line box or a TextArea) that shows a date picker's date, or a part of it (the year, the month or
// the day), where the voucher's picture prints it, and takes what the cashier types there as the picker's
// date: typed, pasted, dropped or given by an input method, judged as the picker judges what is typed into it
// (DateJudge.h). A part takes digits only (full-width ones as digits; a letter or a digit past the part's end
// is refused with a beep); a digit that makes a part no calendar has (the month 13, the day 30 under
// February) is refused at once, and once the edit is over (Tab, Enter, the focus leaving for another control,
// the print) the part is the picker's, unless it makes no date with the other parts the picker shows (a
// month that lacks the day, a year of three digits, the part rubbed out): then the message says why, the
// box shows what it showed before and holds the focus with its text selected, for the part to be typed
// again. A paste or a drop is taken only where it makes a date so. The box of the whole date takes a date
// written as the picker takes a pasted one. A box the window shows in other words (the part in capitals)
// shows the part in digits while the cashier is in it or edits it, and in its words again once the edit is
// over.

#include "platform/ui/BoxKind.h"

#include <QDate>
#include <QPointer>
#include <QString>

#include <functional>

namespace ui {

class DatePicker;
struct DateVerdict;

class DatePartBox : public BoxKind {
  public:
    enum class Holds { Year, Month, Day, WholeDate };
    // `take` makes a date taken the picker's; by default the picker is set to it.
    static DatePartBox* attach(QWidget* box, DatePicker* picker, Holds holds,
                               std::function<void(QDate)> take = {});
    // Taken while it shows the picker's date or a part that makes one; a part the cashier is editing that
    // makes none yet is judged when the edit ends.
    QValidator::State state() const override;
    bool takeShown() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    DatePartBox(QWidget* box, DatePicker* picker, Holds holds, std::function<void(QDate)> take);
    QString text() const;
    // The text set as the window sets it (no edit of the cashier's), or put in as she does.
    void setText(const QString& text);
    void putIn(const QString& text);
    void selectAll();
    bool hasFocus() const;
    // Whether the text is the cashier's: she has edited it since the window set it.
    bool isEdited() const;
    // A change of the text, by the window or by the cashier.
    void changed();
    // The picker's part in digits, as the cashier types it.
    QString digits() const;
    // Whether the box shows its part otherwise than in digits, and nothing typed.
    bool showsWords() const;
    void showDigits();
    void showAsBefore();
    // What the box's text makes of the picker's date.
    DateVerdict verdict(const QString& text) const;
    // Ends the edit: takes the date the box makes, or refuses it (said at once, or once the event that
    // ended the edit is over); whether it was taken.
    bool endEdit(bool sayNow);
    void refuse(const QString& why);

    QPointer<DatePicker> m_picker;
    Holds m_holds;
    std::function<void(QDate)> m_take;
    QString m_shown;       // what the window last showed in the box
    bool m_edited = false; // the cashier has changed the text since
    bool m_setting = false;
};

} // namespace ui
