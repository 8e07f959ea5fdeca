#pragma once

// What the cashier enters besides the amount: the date (three boxes with their capitals, or a date
// picker), the entry lists whose text is copied into boxes, the remitter and payee sides with their name
// and account lists, and the lists filled from the payee and purpose tables. (The number boxes are of
// their kind from the build: entryRules.)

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
    // take (a year "26" printed as typed while the history keeps 2026), the focus in the first wrong box.
    bool dateReadyToPrint();

  private:
    // Replaces the entries of a list in one step, keeping its text.
    void setEntries(const QString& list, const ui::TextList& entries);
    void showPickerDate(bool capitals);
    void dateBoxChanged(int part);
    // Why the typed date's boxes make no date, judged by the one judge of dates (ui::DateJudge) and told in
    // the window's own words; empty when they make one, else *part the part (0 year, 1 month, 2 day).
    // `typing`: only a month or day that no digit typed after it makes one a calendar has (0 may still
    // become 05); else, as the print begins, a part of the wrong length first, then the whole date.
    QString impossibleDate(bool typing, int* part) const;
    // The length message of a typed part (0 year, 1 month, 2 day) whose capitals cannot be written, or that
    // prints otherwise than the history keeps it; empty where it can be printed as typed.
    QString lengthRefusal(int part) const;
    // The message naming a typed part left empty while the date is not (a year empty: the year's length
    // message); empty where the part holds something, or where all three are empty and the history may keep
    // no date.
    QString emptyPartRefusal(int part) const;
    void lookUpPartyName(const PartySide& p);
    void lookUpPartyAccount(const PartySide& p);
    void fillPartyPlace(const PartySide& p, const QString& name, const QString& account);

    const VoucherDesign& m_design;
    VoucherControls& m_controls;
    bool m_pickerCapitals = false; // the picker's boxes show its date in capitals
    bool m_typedOnPicture = false; // the picker takes a date typed into a box on the picture
};

} // namespace engine
