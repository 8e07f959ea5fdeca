#pragma once

#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace print {

class ServiceQuestion;

// A logical font as the voucher print asks for it: height in device pixels (negative: the character
// height without internal leading), weight 400 normal / 700 bold, escapement in tenths of a degree.
struct LogFont {
    int height = 0;
    int weight = 400;
    int escapement = 0;
    QString face;
    int charset = 134;
    bool operator==(const LogFont&) const = default;
};

enum : int { PaperA4 = 9 };
enum : int { Portrait = 1, Landscape = 2 };

// The A4 sheet every print sets up, in device pixels at the resolution: its width across the page as the
// orientation turns it.
QSizeF a4Pixels(int orientation, int dpiX, int dpiY);

// How a printer's queue turns a landscape page onto the sheet, a quarter turn (LandscapeTurns tells which
// for a queue): anticlockwise, its left edge lies on the sheet's bottom edge and its top on the sheet's
// left; clockwise, its left edge lies on the sheet's top edge and its top on the sheet's right.
enum class LandscapeTurn { Anticlockwise, Clockwise };

// The margins a printer cannot print in, given in millimetres on the upright sheet (left, top, right,
// bottom) as its driver reports them, as they lie around a page of the orientation, in device pixels: on
// a landscape page as the driver turns it.
QMarginsF pageMargins(const QMarginsF& sheetMm, int orientation, int dpiX, int dpiY, LandscapeTurn turn);

// One print job on the current printer. Page set-up comes first, then fonts and text; the job ends
// with endDoc (the page goes to the printer) or abortDoc (nothing is sent). Device points count from the
// top-left corner of the area the printer can print, as a printer's device context does.
class PrintJob {
  public:
    virtual ~PrintJob() = default;
    virtual int logPixelsX() const = 0;
    virtual int logPixelsY() const = 0;
    virtual void setPaperSize(int paper) = 0;
    virtual void setOrientation(int orientation) = 0;
    virtual int createFont(const LogFont& font) = 0; // a handle > 0
    virtual void selectFont(int handle) = 0;
    virtual void deleteFont(int handle) = 0;
    // Draws the text with the top-left corner of its cell at the device point (turned about that
    // point by the selected font's escapement). False when the device refused it.
    virtual bool textOut(int x, int y, const QString& text) = 0;
    // The rectangle, in device pixels, that the ink of the text would cover if textOut drew it at the
    // device point in this font; empty for blanks. Nothing is drawn.
    virtual QRectF textRect(const LogFont& font, int x, int y, const QString& text) const = 0;
    // How far, in device pixels, the sheet of the page as set up reaches beyond the printable area on
    // each side: its corner lies at (-left, -top). None where the printer prints to the sheet's edges (a
    // PDF file, a queue without margins).
    virtual QMarginsF printableMargins() const = 0;
    // The page goes to the print service, whole or not at all; false with *error when the service did not
    // take all of it, or says it will not print it (nothing of it prints then), or said nothing of it to the
    // end of the wait (outcomeUnknown).
    virtual bool endDoc(QString* error) = 0;
    virtual void abortDoc() = 0;
    // Before the page is drawn: why the print service will hold it back once it has it (its queue holds every
    // job until someone releases it, or until a time), as a sentence; empty when nothing is known to.
    virtual QString heldReason() const { return {}; }
    // After endDoc: why the page, which the print service has whole, does not print yet (its printer is
    // paused, and prints it once resumed; the service holds the job), as a sentence; empty when nothing holds
    // it back.
    virtual QString waitingReason() const { return {}; }
    // After endDoc failed: whether nobody knows what became of the page, the print service having said
    // nothing of it to the end of the wait (it may have printed; the error says so, and to look at the
    // printer).
    virtual bool outcomeUnknown() const { return false; }
};

// The installed printers as one look at the print system finds them.
struct PrinterListing {
    // Device names, in the system's order; an instance of the user's own as "queue/instance".
    QStringList names;
    QString defaultName; // empty when none is installed or none is the default
    // Why the installed printers cannot be listed now, in the words of the verdict of what failed (the print
    // service cannot be reached: stopped, nothing takes the connection, or it closes it unanswered; it said
    // nothing that could be taken within the program's bound; it refused), as a sentence; empty while the
    // service answers. Where it is given no printer is listed and none is the default.
    QString unreachable;
};

// The installed printers and the current one.
class PrinterSystem {
  public:
    virtual ~PrinterSystem() = default;
    // The printers, the default one and whether the service could be reached, from one look: what a window
    // that needs more than one of them asks, so the service is asked once. By default made of the three
    // calls below.
    virtual PrinterListing listing();
    // The same look for a window that goes on taking her input while it is made (the login): where it asks
    // the print service, on a thread of its own (a ServiceQuestion, its wait shown through `showLine`), and
    // handed to `read` here from the event loop once the service has answered or the bound has ended; the
    // returned question, gone first, waits for the look to end and hands nothing on. By default the look is
    // made here and handed on at once, and no question is returned.
    virtual std::unique_ptr<ServiceQuestion> listingMeanwhile(std::function<void(const PrinterListing&)> read,
                                                              std::function<void(const QString&)> showLine);
    // Each a part of a look of its own (the Qt backend asks the service anew for each).
    virtual QStringList printerNames() = 0;   // device names, in the system's order
    virtual QString defaultPrinterName() = 0; // empty when none is installed or none is the default
    virtual QString currentPrinterName() = 0;
    // Why the installed printers cannot be listed now, as PrinterListing::unreachable says.
    virtual QString unreachableReason() { return {}; }
    virtual void setCurrentPrinter(const QString& deviceName) = 0;
    // Starts a job on the current printer; null with *error when it cannot start.
    virtual std::unique_ptr<PrintJob> startJob(QString* error) = 0;
    // Starts the job of one print on the printer `chosen`, which becomes the current one; none chosen
    // (empty), on the default printer. A printer of that name not installed starts nothing: *error names
    // it. The Qt backend asks the print service of the queue in one request (its state, whether it takes
    // jobs, whether it holds them, its driver's mark; the installed printers too where no printer is named),
    // a print service that does not answer starts nothing and is told as such; then, where the driver's
    // mark changed, the area the queue's driver prints and its landscape turn, from the service's own answers
    // (where they cannot be read nothing starts, and *error says so). It asks nothing when the page goes to a
    // PDF file.
    virtual std::unique_ptr<PrintJob> startPrint(const QString& chosen, QString* error);
};

PrinterSystem& printers();
void setPrinters(PrinterSystem* p); // null restores the Qt backend
// Why no job can start while no printer is current: none is installed, or none has been chosen (the
// system names no default printer).
QString noPrinterReason(PrinterSystem& system);
QString noPrinterReason(const QStringList& installed);
// Why no job starts on a printer of that name: it is not installed (never, or no more).
QString missingPrinterReason(const QString& name);

// Maps the faces the layouts name onto the installed CJK faces.
QString mapFace(const QString& face);

} // namespace print
