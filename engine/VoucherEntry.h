#pragma once

// What the cashier enters besides the amount: the date (three boxes with their capitals, or a date
// picker), the entry lists whose text is copied into boxes, the remitter and payee sides with their name
// and account lists, and the lists filled from the payee and purpose tables. (The number boxes are of
// their kind from the build: entryRules.)

#include "engine/FormSupport.h"
#include "engine/PrintedTwice.h"
#include "engine/VoucherDesign.h"

#include <QVariantList>

namespace ui {
class TextList;
}

namespace engine {

class VoucherControls;

class VoucherEntry {
  public:
    VoucherEntry(const VoucherDesign& design, VoucherControls& controls);

    void wireDate();
    void wireLists();
    void loadDate();    // today's date
    void loadParties(); // the payee names on every side

    void fillList(const QString& list, const QString& column, const QString& sql,
                  const QVariantList& params = {});
    void fillListOnce(const QString& list, const QString& table, const QString& column, Repeats repeats);
    void fillPayeeNames(const QString& list);
    void fillPurposes(const QString& list);
    QString remittanceKind() const;
    // False, after saying why, when the typed date is one no calendar has (month 13, 2月31日, day 0; a free
    // date the history keeps: any but a calendar date or nothing) or a part is of a length the form cannot
    // take (a year "26" printed as typed while the history keeps 2026), the focus in the first wrong box;
    // the same for the date's copy on the form's other part where it prints.
    bool dateReadyToPrint();
    // False, after saying why with the focus in the other copy, when a value the page prints twice shows
    // two on its two parts: the date and its copy (two dates, or a date and none), the copies of a party or
    // a purpose (valuesPrintedTwice: two texts), wherever the other copy prints; the date's capitals, where
    // the cashier may type over them (a transfer cheque's face), other than the capitals of the date's parts.
    bool copiesAgree();

  private:
    // The three boxes of a typed date, year, month and day, with their capitals: the date's, or its copy's
    // on the form's other part (no capitals).
    struct DateBoxes {
        QString parts[3];
        QString caps[3];
        bool copy = false;
        bool other = false; // a further date (DateDesign::otherDates)
    };
    DateBoxes dateBoxes(bool copy) const;
    // Every date typed into three boxes of the picture (engine::typedDates).
    QList<DateBoxes> typedDates() const;
    // A part's edit is over: told where it is no part alone (partRefusal).
    void partEnded(const DateBoxes& b, int part);
    // Why a typed part is refused by its own rule, the other parts aside: of a length the form cannot print,
    // or no month or day alone (0); empty where it is one, or left empty (judged with the others).
    QString partRefusal(const DateBoxes& b, int part) const;
    // Replaces the entries of a list in one step, keeping its text.
    void setEntries(const QString& list, const ui::TextList& entries);
    void showPickerDate(bool capitals);
    // Copies the source's text into the target at every change, as `b` says.
    void copyOnChange(const BoxCopy& b);
    void dateBoxChanged(const DateBoxes& b, int part);
    // Why the typed date's boxes make no date, judged and told by the one judge of dates (ui::DateJudge),
    // as a picker's date is; empty when they make one or are all empty (written by hand), else *part the
    // part (0 year, 1 month, 2 day). `typing`: only a month or day that no digit typed after it makes one,
    // judged alone (0 may still become 05, the 31st stands under any month); else, as the print begins, a
    // part of the wrong length first (the form's own words), then the whole date.
    QString impossibleDate(const DateBoxes& b, bool typing, int* part) const;
    // The length message of a typed part (0 year, 1 month, 2 day) whose capitals cannot be written, or that
    // prints otherwise than the history keeps it; empty where it can be printed as typed.
    QString lengthRefusal(const DateBoxes& b, int part) const;
    // False, after saying why (told while `stillTrue`, where given, says so), when the boxes make no date
    // the form can print.
    bool readyToPrint(const DateBoxes& b, std::function<bool()> stillTrue = {});
    // The three boxes, typed in the order they stand on the form, are judged as a date, as readyToPrint
    // judges them, once she leaves them for another control.
    void judgeWhenLeft(const DateBoxes& b);
    // Tells why a part of the boxes is refused, in words naming the part of the form they stand on; the
    // part is selected then, for her next keys to type it again. `kept`: the box holds what she typed that
    // is refused, hers to mend (ui::keepForMending); else the refusal left it as it was (a key refused).
    void refusePart(const DateBoxes& b, int part, const QString& why, std::function<bool()> stillTrue = {},
                    bool kept = true);
    void lookUpPartyName(const PartySide& p);
    void lookUpPartyAccount(const PartySide& p);
    // The side's bank, province, city and address from the payee row of that name and account (its bank
    // alone where `bankOnly`).
    void fillPartyPlace(const PartySide& p, const QString& name, const QString& account,
                        bool bankOnly = false);

    const VoucherDesign& m_design;
    VoucherControls& m_controls;
    const PrintedTwice m_twice;    // the values the page prints twice
    bool m_pickerCapitals = false; // the picker's boxes show its date in capitals
    bool m_typedOnPicture = false; // the picker takes a date typed into a box on the picture
    bool m_copying = false;        // a box is written as the copy of another, not typed
    PartHandlers m_handlers;       // last: the handlers go first
};

} // namespace engine
