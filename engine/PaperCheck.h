#pragma once

// The page a print is about to draw, measured instead of drawn: the print's items are laid out onto this
// job, which draws nothing and keeps the ink of every text, item by item: whether any of an item's texts
// would reach past the paper, or past the area the printer can print (its driver's margins), and where the
// ink of one item's text would lie over another item's. It measures with the printer's own job (same
// fonts, device units, turn and printable corner) on the A4 sheet at the printer's resolution, so what it
// finds is what the paper would show. An item laid out again alone (at another size) can be tried against
// the rest of the page and take its place there.

#include "platform/print/PrinterSystem.h"

#include <QHash>
#include <QList>
#include <QPoint>
#include <QSizeF>
#include <memory>
#include <optional>

namespace engine {

class PaperCheck : public print::PrintJob {
  public:
    // One item's ink lying over another's: `over` runs into `under` (it starts first along the line
    // where the two meet side by side, above where one stands on the other; at one place, it prints
    // first).
    struct Overlap {
        int over = -1;
        int under = -1;
        bool operator==(const Overlap&) const = default;
    };

    // How clear two inks must lie of each other: a white gap between them (the larger of their fonts'
    // `fittingGap`), wholly apart, or reaching into each other no deeper than the smaller font's tolerance
    // (`overlapTolerance`), as texts that only touch do. Against the edge of the area the printer prints,
    // the first keeps the text's gap inside it, the others let its ink reach the edge.
    enum class Clearance { WithGap, Apart, WithinTolerance };

    // `printer` is the job that will draw the page, its page set up; `orientation` the one the print sets.
    PaperCheck(const print::PrintJob& printer, int orientation);
    // A page of the same sheet with nothing laid out on it yet.
    std::unique_ptr<PaperCheck> emptySheet() const;

    // The texts that follow belong to this item (an index of the print's items).
    void setItem(int item) { m_item = item; }
    // The items with a text that would run off the paper, in print order, each once.
    QList<int> itemsOffPaper() const;
    // The items whose texts stay on the paper but of which the printer could not print all, in print order.
    QList<int> itemsPastPrintable() const;
    // Whether every text of `item` starts on the area the printer prints: a smaller type draws its ink back
    // towards that point, so a text that runs past the area from there can be brought within it.
    bool startsOnPrintable(int item) const;
    // Whether the ink of every text of `item` lies on the area the printer prints (and so on the paper),
    // with `WithGap` its gap inside the area's edge.
    bool liesOnPrintable(int item, Clearance clearance = Clearance::Apart) const;
    // The pairs of items whose inks would lie over each other, on the area the printer prints, deeper,
    // across and down, than the clearance allows (by default what the page may not print unasked); each
    // pair once, in print order of `over`, then of `under`.
    QList<Overlap> overlaps(Clearance clearance = Clearance::WithinTolerance) const;
    // Whether the texts `alone` holds of `item` would run into no other item's ink on this page (ink
    // another item runs into is that item's to clear).
    bool clears(int item, const PaperCheck& alone, Clearance clearance) const;
    // The texts `alone` holds of `item` in place of the ones this page holds of it.
    void take(int item, const PaperCheck& alone);

    int logPixelsX() const override { return m_printer.logPixelsX(); }
    int logPixelsY() const override { return m_printer.logPixelsY(); }
    void setPaperSize(int) override {}
    void setOrientation(int) override {}
    int createFont(const print::LogFont& font) override;
    void selectFont(int handle) override { m_selected = handle; }
    void deleteFont(int handle) override { m_fonts.remove(handle); }
    bool textOut(int x, int y, const QString& text) override;
    QRectF textRect(const print::LogFont& font, int x, int y, const QString& text) const override {
        return m_printer.textRect(font, x, y, text);
    }
    QMarginsF printableMargins() const override { return m_printer.printableMargins(); }
    bool endDoc(QString*) override { return true; }
    void abortDoc() override {}

  private:
    // The ink of one drawn text: its rectangle, the device point it starts from, the item it belongs to,
    // whether it is turned, how deep another text may reach into it unseen (the font's tolerance) and the
    // white it keeps around it where it is fitted (the font's gap).
    struct Ink {
        QRectF rect;
        QPoint start;
        int item = -1;
        bool turned = false;
        double tolerance = 0;
        QSizeF gap;
    };
    struct Font {
        print::LogFont logical;
        double tolerance = 0;
        QSizeF gap;
    };
    Font fontFor(const print::LogFont& logical) const;

    // Whether the two inks, of two items, lie over each other where the printer prints, deeper than the
    // clearance allows.
    bool liesOver(const Ink& a, const Ink& b, Clearance clearance) const;
    // Of two inks lying over each other, whether `a` is the one that runs into `b`.
    static bool runsInto(const Ink& a, const Ink& b);
    // The font selected, or the job's default where none is.
    const Font& selected();

    const print::PrintJob& m_printer;
    int m_orientation;
    QRectF m_paper;     // in device pixels: its corner lies beyond the printable one
    QRectF m_printable; // from the device's origin
    QHash<int, Font> m_fonts;
    std::optional<Font> m_unselected; // worked out once, where a text comes before any font
    int m_next = 0;
    int m_selected = 0;
    int m_item = -1;
    QList<Ink> m_inks; // in the order laid out
};

// How far, in device pixels, the ink of a text in this font may reach into another text's before the two
// count as printed over each other: a side bearing of the face, the blank it keeps beside a character
// (a twentieth of the em; the CJK faces keep 4 to 9 hundredths beside an ideograph), and never less than
// the two pixels by which two ink boxes, each rounded out to whole printer pixels, may overstate it.
double overlapTolerance(const print::LogFont& font);

// How far, in device pixels across and down, a text printed smaller keeps its ink from the ink it ran into
// and inside the edge of the area the printer prints: half a millimetre, or a tenth of its em where that is
// more. A driver rounds the page onto its own dots, a dot or two either way, and its edge cuts the dots
// beyond it; half a millimetre is 6 dots at 300 dpi and 7 at 360, so a white row of dots stays between.
QSizeF fittingGap(const print::LogFont& font, int dpiX, int dpiY);

} // namespace engine
