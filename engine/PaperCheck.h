#pragma once

// The page a print is about to draw, measured instead of drawn: the print's items are laid out onto this
// job, which draws nothing and keeps, for each item, whether the ink of any of its texts would reach past
// the paper, or past the area the printer can print (its driver's margins). It measures with the printer's
// own job (same fonts, device units, turn and printable corner) on the A4 sheet at the printer's
// resolution, so what it finds is what the paper would lose.

#include "platform/print/PrinterSystem.h"

#include <QHash>
#include <QList>

namespace engine {

class PaperCheck : public print::PrintJob {
  public:
    // `printer` is the job that will draw the page, its page set up; `orientation` the one the print sets.
    PaperCheck(const print::PrintJob& printer, int orientation);

    // The texts that follow belong to this item (an index of the print's items).
    void setItem(int item) { m_item = item; }
    // The items with a text that would run off the paper, in print order, each once.
    const QList<int>& itemsOffPaper() const { return m_off; }
    // The items whose texts stay on the paper but of which the printer could not print all, in print order.
    const QList<int>& itemsPastPrintable() const { return m_past; }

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
    const print::PrintJob& m_printer;
    QRectF m_paper;     // in device pixels: its corner lies beyond the printable one
    QRectF m_printable; // from the device's origin
    QHash<int, print::LogFont> m_fonts;
    int m_next = 0;
    int m_selected = 0;
    int m_item = -1;
    QList<int> m_off;
    QList<int> m_past;
};

} // namespace engine
