#pragma once

#include "platform/ui/dates/DateJudge.h"

#include <QDate>
#include <QDateEdit>
#include <QStringList>

#include <optional>
#include <utility>

class QInputMethodEvent;

namespace ui {

// A date picker: a date edit that is one stop in the window's Tab order (Qt's takes Tab to its next part, so
// the amount typed after a Tab would land in the date), shows yyyy-MM-dd and takes a date typed as shown,
// pasted, dropped or given by an input method, judged by DateJudge.h, the one judge the picture's date boxes
// share (DatePartBox.h). Left, Right, a typed separator and a click move between its parts; Up, Down and the
// wheel step one; the calendar opens from its button or with Alt+Down. What to keep when changing it:
//  - A part is hers as typed: the picker shows only what she typed, never a part mended to fit another (31
//    under February stays 31) nor a date from before her typing. Her digits never run on into the next
//    part: once a part is whole the picker moves on by itself, and a Right, a separator or a digit typed
//    straight after that belongs to the part it moved to; a digit past a day's two is refused with a word,
//    as a part no calendar has is.
//  - shownDate() is the only date: read it, its parts (shownPart), its changes (shownChanged) and what it
//    shows (state), never the date edit's own date, which is hidden; through a QDateEdit, date() reads the
//    date the parts shown make, or the least date where they make none, and no signal tells of it.
//  - A refused part is selected: a date no calendar has is refused with a message that names the wrong part,
//    and the picker then keeps what she typed, holds no date (state() Invalid) and selects that part for her
//    next keys until she types it again; a step of it is refused with a beep.
//  - A part rubbed out (Backspace, Delete or a cut over it; over the whole date after Ctrl+A, every part it
//    covers) is no refusal while she moves among the parts: it is judged with the others as she leaves the
//    picker. Where the picker takes no date (setTakesNoDate: a voucher's, written by hand), the three left
//    empty are taken so, and it then holds none (shownDate() invalid, state() Acceptable: leftEmpty()).
//  - It is a box of a kind (BoxKind.h): the refusal service and the print ask its state() and takeShown().
// The rules case by case: DatePickerTyping (tests/platform/test_date_picker.cpp), PickerPartsEach and
// PictureDatesEach (tests/engine).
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
    // What the picker shows now, as its validator says it: a date it holds, or its three parts left empty
    // where it takes that (Acceptable), parts still being typed that make none yet (Intermediate: a part
    // rubbed out, a month retyped before the day), or parts refused, held until a part is typed again
    // (Invalid).
    QValidator::State state() const;
    // Whether the three parts all left empty are taken: no date, the date written by hand on the paper (a
    // voucher's date). By default they are refused, each part as one left empty (the query's bounds).
    void setTakesNoDate(bool takes) { m_takesNoDate = takes; }
    bool takesNoDate() const { return m_takesNoDate; }
    // The three parts are empty and taken so: the picker holds no date, and no part stands refused.
    bool leftEmpty() const;
    // Shows the three parts empty, as if she had rubbed them out (a box on the picture that shows the whole
    // date emptied).
    void showNoDate();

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
    // month lacks may still be typed anew after it, and a part rubbed out typed again or the others
    // rubbed out too).
    DateVerdict judgeShown(bool leaving) const;
    // Rubs out the parts a selection covers, where it is one part whole or reaches over more than one (`e`
    // Backspace, Delete or a cut): whether it did.
    bool rubOutParts(QKeyEvent* e);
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
    bool m_takesNoDate = false; // the three parts left empty are taken (setTakesNoDate)
};

} // namespace ui
