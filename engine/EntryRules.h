#pragma once

// What each box of a voucher design takes: its kind (the rules platform/ui carries for it) and how many
// characters, from what it holds. The limit: a box's own `maxLength`; else the typed amount (no length of
// its own: the amount it makes decides, ui::AmountBox), its copy, capitals and figures, a date part or a
// count; else the payee column its party side fills; else the narrowest reference or history column it is
// saved in; else what the box it is copied from takes; else a line's or an area's length
// (engine/TextLengths.h). A list or box whose text is copied into boxes that hold something of their own
// takes no more than they hold. 0: no limit.

#include "engine/VoucherDesign.h"

#include <QHash>
#include <QSet>

namespace engine {

// The limit of every text box, text area and list of the design, by name.
QHash<QString, int> boxLimits(const VoucherDesign& design);

// The text areas that hold one item, a party's name or account, and so take a paste only whole
// (ui::judgePastes; every line box and list does): the areas among a party side's name and account
// boxes, the name and the account a payee save stores, the boxes kept in a name or account column of the
// history (…全称, …户名, …收款人, 缴款人, …帐号, …账号), and the boxes copied into them or from them.
QSet<QString> oneItemAreas(const VoucherDesign& design);

// The boxes whose text the page prints and the history keeps without the blanks at its ends, as the saves
// store it: a party's name, account, bank, province, city or address, a purpose (the boxes of the party
// sides, those a save stores, those kept in a history column of a party, a bank, a place or a purpose),
// and the boxes copied into them or from them. A remark, a number or a password keeps what it holds.
QSet<QString> keptWithoutBlanksAtEnds(const VoucherDesign& design);

// The kind of a text box, area or list: one line of text, lines, an area of one item, a count or number
// (`numberBoxes`), digits only (the parts of a typed date), the typed amount.
enum class EntryKind { Text, Lines, OneItemArea, Number, Digits, Amount };
struct EntryRule {
    EntryKind kind = EntryKind::Text;
    int limit = 0;
    QString message; // a number's, which refuses in its own words
    // The box shows what the program writes and takes nothing the cashier gives it (`readOnlyBoxes`).
    bool readOnly = false;
    bool sign = false; // a number's: it may carry a sign
};
// Whether the design's date is typed into three boxes (no picker) and the history keeps it (a Date8 column
// of those boxes). keepsFreeDate: so, and of the free style (no capitals).
bool keepsTypedDate(const VoucherDesign& design);
bool keepsFreeDate(const VoucherDesign& design);
// The dates typed into three boxes of the picture, each year, month and day: the date's own where no picker
// holds it, its copy on the form's other part, and the further dates. Every one is a calendar date or
// nothing, judged as it is typed, as she leaves it and at the print.
QList<QStringList> typedDates(const VoucherDesign& design);

// A message about a part of the typed date, as the form's parts name it where the date prints on two of
// them: "左联" before the words for the copy's boxes (`copy`); the date's own boxes speak as they do on a
// form of one part.
QString datePartWords(const VoucherDesign& design, bool copy, const QString& message);

// The boxes that only the program writes: the design's `readOnlyBoxes` and the typed amount's copy.
QSet<QString> readOnlyBoxes(const VoucherDesign& design);

// The rule of every text box, text area and list of the design, by name: decided here for every box the
// engine builds.
QHash<QString, EntryRule> entryRules(const VoucherDesign& design);

} // namespace engine
