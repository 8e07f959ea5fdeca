#pragma once

// The print of a voucher: the checks before it, the texts that would run off the paper, past what the
// printer can print or over one another (the page is measured before anything is asked, and a text that
// would run into another item is printed smaller, as far as its floor, to clear it), the record question,
// the printer and page set-up, every print item at its place from the open row (overall offset, rotated feed,
// split lines, digit cells and currency mark, characters one a step), the fonts (always released), an abort
// on failure, the history row only after the whole page went out, and then a printer that holds it told;
// where the print service said nothing of the page to the end of the wait, she looks at the printer and
// decides. A window that goes while a question is read or the service is waited for (taken along with the
// main window) has nothing more drawn or told; a page already handed over keeps the record taken from the
// boxes as it was drawn.

#include "engine/VoucherDesign.h"

#include <QHash>
#include <functional>

namespace print {
class PrintJob;
}

namespace engine {

class AmountEntry;
class LayoutRow;
class VoucherControls;
class VoucherRecords;

// The items of a page that would not come out whole: their names (as the window names them) in the
// adjuster list's order, and whether any runs off the paper and any, on the paper, past what the printer
// can print; and the items that would print over others at every size they may be fitted to, each once as
// 「over」压住了「under」、「…」 in the list's order.
struct OffPage {
    QStringList names;
    QStringList overlaps;
    bool offPaper = false;
    bool pastPrintable = false;
};

class VoucherPrinter {
  public:
    using TextHook = std::function<QString(const PrintItem&)>;
    VoucherPrinter(const VoucherDesign& design, VoucherControls& controls, LayoutRow& row,
                   AmountEntry& amount, VoucherRecords& records, TextHook text);

    // True when the page went to the printer (or, where the print service could not say, she kept its
    // record).
    bool print();

  private:
    // How the page is laid out: the size each fitted text prints in instead of its own (item → points;
    // none: every text in its own), only one item (-1: all of them), and who hears of each item before
    // its texts.
    struct Layout {
        const QHash<int, double>* sizes = nullptr;
        int only = -1;
        std::function<void(int item)> itemStarts;
    };
    // Every item (or the one item) at its place on the job.
    bool printItems(print::PrintJob& job, bool rotated, const Layout& layout, QString* error);
    // The page measured on `job` before anything is asked: the texts fitted where they would run into
    // another item (`*sizes`, for the print to draw them in), then the items that would still not come
    // out whole: running off the paper, past the area its printer can print, or over another item's.
    // False (with *error) when the page could not be laid out.
    bool itemsOffPage(const print::PrintJob& job, int orientation, bool rotated, OffPage* off,
                      QHash<int, double>* sizes, QString* error);
    // The size a text item prints in at its own: its size column's, its fixed size or the base font's;
    // false where its size column is empty.
    bool ownSize(const PrintItem& item, double* size) const;
    // The item as the window names it to the cashier: the adjuster's list text (or its column), character
    // for character as the list shows it ("回执_委托人全称"), so she finds it there by the same words.
    QString wordsOf(int item) const;
    // The index of the adjuster entry that places a print item; -1 when none does.
    int adjusterItemOf(const PrintItem& item) const;
    // The mark's distance beyond the last cell for an amount item, by the typed text and the feed.
    double markGapOf(const PrintItem& item, bool rotated, const QString& typed) const;

    const VoucherDesign& m_design;
    VoucherControls& m_controls;
    LayoutRow& m_row;
    AmountEntry& m_amount;
    VoucherRecords& m_records;
    TextHook m_text;
};

} // namespace engine
