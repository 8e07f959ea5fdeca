#pragma once

// A box (a line box or a TextArea) that shows a date picker's date, or a part of it (the year, the month or
// the day), where the voucher's picture prints it, and takes what the cashier types there as the picker's
// date: typed, pasted, dropped or given by an input method, judged as the picker judges what is typed into it
// (DateJudge.h). A part takes digits only (full-width ones as digits; a letter is refused with a beep, a date
// written in capitals or Chinese numerals, 贰零壹玖 or 零柒, with a message saying the date is typed in
// digits); a digit that makes a part no calendar has (the month 13, the day 30 under February, a third digit
// of a day) is refused at once, and once the edit is over (Tab, Enter, the focus leaving for another
// control, the print) the part is the picker's. The picker shows what she types as she types it.
//
// A date's three boxes stand on the form in its own order (a cheque's day, month and year), so a part is
// judged by its own rule alone as she types it and as she moves from one of the three to another (a click,
// Tab, the picker she goes to): a year of four digits or two, a month from 1 to 12, a day from 1 to 31.
// The three are judged as a date only once she leaves them for another control or at the print: 29, 02 and
// 2028 typed over 2026-12-31 are 2028-02-29, whichever box was typed first; a part rubbed out is no refusal
// until then, the three emptied in any order being the date written by hand where the picker takes that
// (DatePicker::setTakesNoDate), one emptied beside the others named as empty. A part refused is kept as the
// picker keeps one: the box shows what she typed, the picker shows it among its parts and holds no date until
// a part is typed again, and the box of the part the message names ("2026年2月没有31日" names the day,
// whichever part she retyped) holds the focus with its text selected, for her next keys: until she is told
// they are refused with a beep. A click into a box selects its part, for what she types to replace it. A
// paste or a drop is taken only where it makes a date with the other parts, and one refused leaves the box as
// it was. The box of the whole date takes a date written as the picker takes a pasted one, and keeps one
// typed that is none. A box the window shows in other words (the part in capitals) shows the part in digits
// while the cashier is in it or edits it, and in its words again once the edit is over.

#include "platform/ui/boxes/BoxKind.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QValidator>

#include <functional>

namespace ui {

class DatePicker;
enum class DatePart;
struct DateVerdict;

// Whether the focus moving from `old` to `now` is the cashier's own move from one control of `window` to
// another, as a date's boxes are left: not a message or another window opening or closing.
bool movedByHerWithin(const QWidget* window, const QWidget* old, const QWidget* now);

// A line box of a date's part typed freely (no picker beside it): a click into it selects its part whole, as
// a DatePartBox's does, for what she types next to replace it, never to run on after it.
void clickSelectsPart(QWidget* box);

class DatePartBox : public BoxKind {
  public:
    enum class Holds { Year, Month, Day, WholeDate };
    // A change the box makes to the picker (a date taken, a part refused shown among its parts), run as
    // typed on the picture; `asTyped` runs it so, by default as it is.
    using PickerChange = std::function<void()>;
    // How the window shows a part in words (贰零贰陆, 零叁, 零壹拾), given its digits: a part written so is
    // taken as that part. None: the box takes digits only.
    using InWords = std::function<QString(DatePart part, const QString& digits)>;
    static DatePartBox* attach(QWidget* box, DatePicker* picker, Holds holds,
                               std::function<void(const PickerChange&)> asTyped = {}, InWords inWords = {});
    bool takeShown() override;
    // What the box shows now: a part of the date the picker holds, or a part typed that makes one
    // (Acceptable); a part being typed (Intermediate); a part refused, held until a part is typed again
    // (Invalid).
    QValidator::State state() const override;
    // Whether the cashier is typing in the box: what she types is hers until the edit ends, whatever the
    // window shows of the picker's date meanwhile.
    bool isBeingTyped() const { return m_edited; }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    DatePartBox(QWidget* box, DatePicker* picker, Holds holds,
                std::function<void(const PickerChange&)> asTyped, InWords inWords);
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
    // What is typed or given, as the part's digits: full-width digits as digits, the part written in the
    // window's words (零柒, 贰零壹玖) as its digits. *words: it is in Chinese numerals (then empty where it
    // is no part written so); *begun: it begins such a writing, which may be written on.
    QString partDigits(const QString& text, bool* words = nullptr, bool* begun = nullptr) const;
    // Whether the box shows its part otherwise than in digits, and nothing typed.
    bool showsWords() const;
    void showDigits();
    void showAsBefore();
    // What the box's text makes of the picker's date.
    DateVerdict verdict(const QString& text) const;
    // Whether the box's text, empty, leaves the date's three parts empty where the picker takes that: the
    // date is written by hand.
    bool leavesDateEmpty(const QString& typed) const;
    // Shows the part as typed so far among the picker's parts.
    void showTyped();
    // Ends the edit of the part, judged alone: the picker takes it among its parts, or it is refused (said
    // at once, or once the event that ended the edit is over); whether it was taken.
    bool endPart(bool sayNow);
    // Ends the edit and the date: the part alone, then the three as a date; whether it was taken.
    bool endEdit(bool sayNow);
    // Judges the parts the picker shows as a date, the part it got wrong refused; whether they make one.
    bool judgeDate(bool sayNow);
    // The focus moved: where it left the three boxes for another control, they are judged as a date.
    void focusMoved(QWidget* old, QWidget* now);
    // Refuses what the cashier typed, kept as she typed it (`selectNow`: the part named takes the focus now,
    // else once she is told).
    void refuseTyped(const QString& typed, const DateVerdict& refusal, bool selectNow);
    // Refuses a paste or a drop: the box shows what it showed before.
    void refusePasted(const QString& why);
    // Selects the box's text whole for the cashier to type it again, in digits where she is in it.
    void selectToRetype();
    // Tells why the date is refused, this box holding the part named for her next keys.
    void tellRefused(const QString& why, bool selectNow);
    // The box of the part the refusal names (this one where no box of the date shows it) holds it refused
    // and tells why.
    void refuseNamed(const DateVerdict& refusal, bool selectNow);
    // The box of the same picker that shows `part`, where the cashier can type; null where none does.
    DatePartBox* boxOf(DatePart part) const;
    // The boxes of the same picker that show a part, where the cashier can type.
    QList<DatePartBox*> dateBoxes() const;
    // Whether the control is one of the date's: one of those boxes, or the picker.
    bool inDate(const QWidget* w) const;
    // Whether a part typed into those boxes waits to be judged as a date; forgets that.
    bool awaitsDate() const;
    void forgetAwaited();
    // The control Tab (`back`: Shift+Tab) goes to from the box.
    QWidget* nextOnTab(bool back) const;

    QPointer<DatePicker> m_picker;
    Holds m_holds;
    std::function<void(const PickerChange&)> m_asTyped;
    InWords m_inWords;
    mutable QHash<QString, QString> m_writings; // every part in words, and its digits
    QString m_shown;                            // what the window last showed in the box
    bool m_edited = false;                      // the cashier has changed the text since
    bool m_setting = false;
    bool m_refused = false; // the part a refusal named, until the picker holds a date again
    // The part was taken alone, beside parts that make no date yet: the three are judged as a date once
    // the cashier leaves them.
    bool m_awaitsDate = false;
};

} // namespace ui
