#pragma once

#include "platform/ui/DateJudge.h"

#include <QDate>
#include <QDateEdit>

#include <optional>

class QInputMethodEvent;

namespace ui {

// A date picker: one stop in the window's Tab order, whatever parts its date has. A Qt date edit takes Tab to
// its next part (year, month, day), so the amount a cashier types after tabbing on would land in the date;
// here Tab and Shift+Tab leave it, and its parts are reached with Left and Right (each selects the whole
// part, the ends stay put), a typed separator and the mouse (a click selects the part it lands on); Up and
// Down change the part, and the calendar drops down from its button. Shows the date as yyyy-MM-dd, and takes
// it typed as shown: "2026-1-5", "2026/1/5" and "20260105" alike, entered by Tab or by Shift+Tab (either
// selects the year); a year typed with two digits is this century's. 年, 月 and 日 are separators as "-" is,
// and full-width digits and separators (an input method's full-width mode: "２０２６－１－５", "2026。1。5")
// are the digits and separators they stand for, typed or given by an input method (its composition is never
// shown). A date pasted or dropped in is taken as it is written ("2026-1-5", "2026/10/02", "2026年10月3日",
// "20261006"), blanks around it and one line end at its end aside. What is typed is judged as DateJudge.h
// says, the boxes beside the picker that take a part of its date judging alike. A date that is no calendar
// date is refused with a message that names what is wrong ("2026年2月没有30日", "没有13月") or, for a text
// that is no date in the form a date is typed, shows that form: a digit that would make a part no calendar
// has (month 13, 30 February), a separator, an arrow, Enter or leaving after a part no date has ("0" for a
// month), a part typed or stepped that the other parts make no date of (the month 2 under the day 31: the
// day is never mended unseen, so the day must be typed too before the date is left, whatever happens
// before she leaves: the window losing its activation, the calendar or the menu opened and closed; a day
// picked in the calendar is hers), and a paste that is no whole date (a drop, once it is over); the picker
// then shows the date it last took (the one it had before the cashier began typing, or the one Enter took
// since), keeps the focus and selects the part got wrong (the month that lacks the day, the day the month
// lacks; the year for a date given whole), for it to be typed again (where the focus comes back only
// later, as on a desktop once the window is active again, the part is selected then). Typed over a
// selection of more than one part (the whole date after Ctrl+A), the date is typed from the part the
// selection begins with. A stray key (a letter, a digit past a part's end) is refused with a beep.
class DatePicker : public QDateEdit {
    Q_OBJECT
  public:
    explicit DatePicker(QWidget* parent = nullptr);

    // Takes the date typed so far, or refuses it with the message; whether the picker holds the date it
    // shows. Before a print reads it.
    bool takeShown();

  protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    bool event(QEvent* e) override;
    void stepBy(int steps) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    // Takes what was typed into the current part and selects part `part` whole (the current one where
    // the date has no such part).
    void selectPart(int part);
    // What the parts shown make (`leaving`: with the day the cashier gave, where the date edit mended it
    // unseen for a month or year typed).
    DateVerdict judgeShown(bool leaving) const;
    // A year typed with two digits becomes this century's, the other parts as shown; whether it was.
    bool takeTwoDigitYear(const QString& year);
    // Takes the date typed so far, or refuses it where it is no date (`leaving`: also where a part typed
    // has mended the day unseen); whether it was taken.
    bool takeTyped(bool leaving);
    // Shows the date judged from what was typed, the cashier's own day in it, where the date edit shows
    // another day.
    void takeOwnDay(QDate judged);
    // Selects the part whole, for it to be typed again.
    void selectWholePart(DatePart part);
    // Shows again the date held before the typing began.
    void showEarlierDate();
    // Tells the cashier why the date is refused, and gives the picker the focus with the part got wrong
    // selected.
    void sayRefused(const DateVerdict& refusal);
    // Refuses what was typed (`typed`: a key, not a date given whole) or given, as sayRefused tells it.
    void refuse(const DateVerdict& refusal, bool typed = true);
    // Takes the date typed or given as the one to come back to: the typing is over.
    void tookDate();
    // Hears of the days picked in the calendar, once it has been made.
    void watchCalendar();
    // What a pasted or dropped text gives the picker (*nothing: nothing, for it brings nothing that can
    // be shown).
    DateVerdict pastedDate(const QString& pasted, bool* nothing) const;
    // A pasted or dropped text: its date, or refused.
    void pasteDate(const QString& pasted);

    // The last digit filled its part and the picker went on to the next by itself: a separator typed
    // now is the one that belongs there, and moves no further.
    bool m_movedOnByItself = false;
    // The digits typed into the current part since it was reached.
    QString m_partDigits;
    // A date is being typed: the changes it makes as it goes are no date to go back to.
    bool m_typing = false;
    // The date held before the typing began, shown again when what is typed is refused.
    QDate m_earlier;
    // The day the cashier means: as it stood before the typing began, or as typed since. The date edit
    // mends it when a month or year typed or stepped lacks it (31 under February becomes 28).
    int m_day = 0;
    // A refusal was told while the picker had no focus: this part is selected when it comes back.
    std::optional<DatePart> m_partOnReturn;
    int m_refusals = 0; // how many times what was typed was refused
    bool m_watchingCalendar = false;
};

} // namespace ui
