#pragma once

#include "platform/ui/dates/DateJudge.h"

#include <QDate>
#include <QDateEdit>
#include <QStringList>

#include <optional>
#include <utility>

class QInputMethodEvent;

namespace ui {

// A date picker: one stop in the window's Tab order, whatever parts its date has. A Qt date edit takes Tab to
// its next part (year, month, day), so the amount a cashier types after tabbing on would land in the date;
// here Tab and Shift+Tab leave it, and its parts are reached with Left and Right (each selects the whole
// part, the ends stay put), a typed separator and the mouse (a click selects the part it lands on); Up and
// Down (and the wheel) change the part, and the calendar drops down from its button or with Alt+Down, as in
// every date box with a calendar. Shows the date as yyyy-MM-dd, and takes it typed as shown: "2026-1-5",
// "2026/1/5" and "20260105" alike, entered by Tab or by Shift+Tab (either selects the year); a year typed
// with two digits is this century's once the year is left. 年, 月 and 日 are separators as "-" is, each after
// its own part (typed after another part's digits, "12月" in the year, they make no date of them), and
// full-width digits and separators (an input method's full-width mode: "２０２６－１－５", "2026。1。5") are
// the digits and separators they stand for, typed or given by an input method (its composition is never
// shown). What an input method gives at once is a whole date, taken as a pasted one, or one part's (its
// digits, with a separator after them: "11月"), typed; anything else given at once ("12.5" in the year) is
// refused as a paste. A date pasted or dropped in is taken as it is written ("2026-1-5", "2026/10/02",
// "2026年10月3日", "20261006"), blanks around it and one line end at its end aside. What is typed is judged
// as DateJudge.h says, the boxes beside the picker that take a part of its date judging alike.
//
// The picker shows only what the cashier typed: a part is never mended to fit another (the date edit would
// make 31 under February its 28th) nor put back to what it was before she typed. A date that is no calendar
// date is refused with a message that names what is wrong ("2026年2月没有30日", "没有13月") or, for a text
// that is no date in the form a date is typed, shows that form: a digit that would make a part no calendar
// has (month 13 or "00", 30 February, a year "123"), a separator, an arrow, Enter or leaving after a part no
// date has ("0" for a month), and, once the picker is left (Tab, Enter, a click elsewhere, the print), a part
// typed or stepped that the other parts make no date of (the month 2 under the day 31: until then the
// cashier may still type the day). The picker then shows the parts she typed, the refused one included
// ("2026-13-06", "2026-02-31"), keeps the focus and selects the part the message names (the day for
// "2026年2月没有31日", whichever part she retyped; the month for "没有13月"), where her next keys go, for it
// to be typed again; it holds no date until she does (or gives a whole date, or picks a day in the
// calendar). A part is left for the next only once it is whole (a year of four digits, a month of two), so
// a digit that makes no value of the part she is in ("28" typed into a month) is refused with the message,
// never carried on into the next part. Whole, it moves on to the next part by itself, and there a Right or a
// separator typed straight after stays, and a digit is that part's ("20265" is May). A key typed into the
// part refused is that part typed again, as the message asks, whether she has been told yet or not
// ("2026-13", Enter and "05" at once is 2026-05, and the refusal, no longer true, is never told);
// a separator goes on from it, so what she types on at her pace lands in the parts after it ("2026-13-05"
// shows so, the month selected). A step of the part refused (Up, Down, the wheel) is refused with a beep and
// changes nothing: it would mend the date without a word. A print meanwhile is refused again, and neither the
// window losing its activation, the calendar or the menu opened and closed, nor the pointer crossing the
// print button brings back a date from before her typing. A paste that is no whole date (a drop, once it is
// over) is refused and leaves the picker as it was, the year selected. Typed over a selection of more than
// one part (the whole date after Ctrl+A), the date is typed from the part the selection begins with. A stray
// key (a letter, a digit past a part's end) is refused with a beep.
//
// What the picker holds is read through shownDate() (its parts through shownPart()) and told by
// shownChanged(), and what it shows, as its validator says it, through state(): the picker is a box of a kind
// (BoxKind.h), whose state the refusal service and the print ask as they ask every kind's. The date edit's
// own date, read through a QDateEdit, is the date the parts shown make wherever they make one (also while she
// is still typing them: "2026-1" over the 31st is 2026-01-31); where the picker holds none, it stays the date
// edit's least date, never told by its signals. Its date property reads shownDate().
class DatePicker : public QDateEdit {
    Q_OBJECT
    Q_PROPERTY(QDate date READ shownDate WRITE setDate NOTIFY shownChanged USER true)
  public:
    explicit DatePicker(QWidget* parent = nullptr);

    // Takes the date typed so far, or refuses it with the message; whether the picker holds the date it
    // shows. Before a print reads it.
    bool takeShown();

    // The part as the picker shows it, in digits as typed ("2", "02", "2026"; empty where rubbed out).
    QString shownPart(DatePart part) const;
    // The date the parts shown make (a year of two digits this century's); none where they make none.
    QDate shownDate() const;
    // The date given from code, the calendar or a box on the picture: the picker's, whatever it showed.
    void setDate(QDate date);
    // Shows `digits` as the part typed into a box on the picture that shows it, the other parts as they
    // stand: where they make no date the picker holds none until a part is typed again.
    void showTypedPart(DatePart part, const QString& digits);
    // What the picker shows now, as its validator says it: a date it holds (Acceptable), parts still being
    // typed that make none yet (Intermediate: a part rubbed out, a month retyped before the day), or parts
    // refused, held until a part is typed again (Invalid).
    QValidator::State state() const;

  signals:
    // What the picker shows changed: typed, given, stepped or set.
    void shownChanged();

  protected:
    // The date edit's own parser, asked as it places each key: whether it can place it. What the picker
    // says of what it shows is validate(text).
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    QString textFromDateTime(const QDateTime& dateTime) const override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    bool event(QEvent* e) override;
    void stepBy(int steps) override;
    StepEnabled stepEnabled() const override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    using QDateEdit::date;
    using QDateEdit::dateChanged;
    using QDateEdit::dateTime;
    using QDateEdit::dateTimeChanged;
    using QDateEdit::setDateTime;
    using QDateEdit::userDateChanged;

    // The picker's validator: what it says of `text` shown, as state() tells it.
    QValidator::State validate(const QString& text) const;
    // The three parts of the text shown, as typed.
    QStringList parts() const;
    // Where a part stands in the text shown: its first character and its length.
    std::pair<int, int> spanOf(DatePart part) const;
    // The part the cursor (or the selection's start) stands in; the part at a position of the text.
    DatePart partAtCursor() const;
    DatePart partAt(int position) const;
    // Shows the parts as given, the cursor at the end of `at`.
    void showParts(const QStringList& parts, DatePart at);
    // Shows `digits` as part `part`, the others as they stand.
    void showPart(DatePart part, const QString& digits);
    // Takes what was typed into the current part and selects part `part` whole (the current one where
    // the date has no such part); a month or day typed short shows two digits.
    void selectPart(int part);
    // A month or day typed short shows two digits where the parts make no date, as a date taken does.
    void padShortParts();
    // What the parts shown make (`leaving`: as the date to take; else each part alone, so that a day the
    // month lacks may still be typed anew after it).
    DateVerdict judgeShown(bool leaving) const;
    // A year typed with two digits becomes this century's, the other parts as shown; whether it was.
    bool takeTwoDigitYear();
    // Takes the date typed so far, or refuses it where it is no date (`leaving`: also where the other
    // parts make no date of a part typed); whether it was taken.
    bool takeTyped(bool leaving);
    // Makes the date judged from what was typed the one the date edit holds, the part shown kept.
    void takeDate(QDate judged);
    // Selects the part whole, for it to be typed again.
    void selectWholePart(DatePart part);
    // Tells the cashier why the date is refused, and gives the picker the focus with the part got wrong
    // selected (`selectNow`: also now). `shown`: what the picker shows is refused, and holds no date until
    // a part is typed again; else a date given whole was not taken, and the picker holds what it held.
    void sayRefused(const DateVerdict& refusal, bool selectNow = true, bool shown = true);
    // Refuses what was typed (`typed`: a key, not a date given whole), as sayRefused tells it; the picker
    // shows what it shows.
    void refuse(const DateVerdict& refusal, bool typed = true);
    // Whether a part refused as it was typed is still to be told, and held till then.
    bool holding() const;
    // The part that stands refused, where one does (state() is Invalid).
    std::optional<DatePart> partRefused() const;
    // Opens the calendar, as its button does.
    void openCalendar();
    // What the date edit holds follows what the picker holds.
    void holdShownDate();
    // Takes the date typed or given as the one the next typing begins from.
    void tookDate();
    // Hears of the days picked in the calendar, once it has been made.
    void watchCalendar();
    // The values a part shown can be stepped through (a day within its month); false where it has none to
    // step (rubbed out, half typed).
    bool stepBounds(const QStringList& shown, DatePart part, int* lowest, int* highest) const;
    // What a pasted or dropped text gives the picker (*nothing: nothing, for it brings nothing that can
    // be shown).
    DateVerdict pastedDate(const QString& pasted, bool* nothing) const;
    // A pasted or dropped text: its date, or refused.
    void pasteDate(const QString& pasted);
    // The text shown changed.
    void shownTextChanged(const QString& text);
    // Tells of what is shown where it is not what was told last.
    void noteShown();

    // The last digit filled its part and the picker went on to the next by itself: a Right or a separator
    // typed now is the one that belongs there, and moves no further.
    bool m_movedOnByItself = false;
    // The digits typed into the current part since it was reached.
    QString m_partDigits;
    // A date is being typed: the changes it makes as it goes are no date to begin from.
    bool m_typing = false;
    // The date held before the typing began: where the parts shown make no date, the calendar opens on it.
    QDate m_earlier;
    // The text shown while it is no date the date edit holds (a day the month lacks, a part refused, a
    // year half typed): the date edit shows it whenever it would show its own last date.
    QString m_noDate;
    QString m_lastShown; // what shownChanged last told of
    // The refusal of what was typed, still to be told: a separator goes on from its part until it is.
    std::optional<DateVerdict> m_held;
    // The refusal last said, told or not: what stands refused while the picker shows m_refusedText.
    std::optional<DateVerdict> m_refusal;
    // A refusal was told while the picker had no focus: this part is selected when it comes back.
    std::optional<DatePart> m_partOnReturn;
    int m_refusals = 0;    // how many times what was typed was refused
    QString m_refusedText; // what the picker showed when it was last refused
    bool m_watchingCalendar = false;
    // The calendar is open: the days it steps through as the cashier looks, and the one it goes back to
    // when she closes it without picking, are no date she gave.
    bool m_inCalendar = false;
};

} // namespace ui
