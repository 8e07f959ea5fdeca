#include "engine/VoucherPrinter.h"

#include "engine/Amount.h"
#include "engine/AmountEntry.h"
#include "engine/FormSupport.h"
#include "engine/LayoutRow.h"
#include "engine/PaperCheck.h"
#include "engine/PrintMath.h"
#include "engine/ProgramContext.h"
#include "engine/TextFitting.h"
#include "engine/VoucherControls.h"
#include "engine/VoucherRecords.h"
#include "platform/print/PrinterSystem.h"
#include "platform/ui/Rounding.h"
#include "platform/ui/messages/Messages.h"

#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <optional>

namespace engine {

namespace {

// "收款人全称与左" -> "收款人全称".
QString columnPrefix(QString column) {
    if (column.endsWith(QStringLiteral("与左")))
        column.chop(2);
    return column;
}

// Whether the cashier prints a page whose named items would not come out whole, or would print over
// one another at every size their texts may be fitted to; No is the default, and keeps all she typed. The
// question says whether they run off the paper, past what the printer can print, or either, which item
// each one lies over, and how she mends each: where she moves them, and that No keeps what she typed,
// said once, after the last.
bool printAnyway(const OffPage& off) {
    QStringList parts, mends;
    if (!off.names.isEmpty()) {
        const QString where = !off.pastPrintable ? QStringLiteral("纸张")
                              : !off.offPaper    ? QStringLiteral("打印机的可打印区域")
                                                 : QStringLiteral("纸张或打印机的可打印区域");
        parts << QStringLiteral("以下项目超出%1，打印出来会不完整：\n%2")
                     .arg(where, off.names.join(QLatin1Char('\n')));
        // Within the printable area is within the paper too.
        mends << QStringLiteral("请在“位置调整器”中把这些项目移到%1以内，或把文字改短")
                     .arg(off.pastPrintable ? QStringLiteral("打印机的可打印区域") : QStringLiteral("纸张"));
    }
    if (!off.overlaps.isEmpty()) {
        parts << QStringLiteral("以下项目会压住别的项目，字体缩小后仍然避不开，打印出来会看不清：\n%1")
                     .arg(off.overlaps.join(QLatin1Char('\n')));
        mends << QStringLiteral("请在“位置调整器”中把其中一项移开，或把文字改短");
    }
    for (qsizetype i = 0; i < parts.size(); ++i)
        parts[i] += QLatin1Char('\n') + mends[i] +
                    (i + 1 < parts.size() ? QStringLiteral("。")
                                          : QStringLiteral("；选“否”不打印，填写的内容都会保留。"));
    return ui::askDefaultNo(parts.join(QLatin1Char('\n')) + QStringLiteral("\n是否继续打印？"), ui::messageCaption());
}

// "打印失败：" and why, in a warning; false.
bool failed(const QString& why) {
    ui::messages().show(QStringLiteral("打印失败：") + why, ui::messageCaption(), ui::Buttons::Ok, ui::Icon::Warning);
    return false;
}

// What is left of a print once its page is drawn: the page handed to the print service, then its record
// kept and she told what became of it. The wait for the service may outlive the window (taken with the
// main window meanwhile): nothing here is of it, only the job, the record taken from its boxes, and the
// words of the question.
bool sendPage(print::PrintJob& job, const std::optional<VoucherRecords::Row>& record, const QString& question,
              const QString& held) {
    QString error;
    if (!job.endDoc(&error)) {
        if (!job.outcomeUnknown())
            return failed(error);
        // Nobody knows whether the page came out: she looks at the printer, and where she asked for its
        // record she says again, knowing that, whether it is kept.
        if (!record) {
            ui::messages().show(error, ui::messageCaption(), ui::Buttons::Ok, ui::Icon::Warning);
            return false;
        }
        if (!ui::confirm(error + QLatin1Char('\n') + question, ui::messageCaption()))
            return false;
        record->write();
        return true;
    }
    if (record)
        record->write();
    // The print counts: the service has the whole page. The cashier is told when it will come out, where
    // she was not told before.
    if (const QString waiting = job.waitingReason(); !waiting.isEmpty() && waiting != held)
        ui::messages().show(waiting, ui::messageCaption(), ui::Buttons::Ok, ui::Icon::Information);
    return true;
}

} // namespace

VoucherPrinter::VoucherPrinter(const VoucherDesign& design, VoucherControls& controls, LayoutRow& row,
                               AmountEntry& amount, VoucherRecords& records, TextHook text)
    : m_design(design), m_controls(controls), m_row(row), m_amount(amount), m_records(records),
      m_text(std::move(text)) {}

bool VoucherPrinter::print() {
    if (!m_amount.readyToPrint() || !m_amount.copiesAgree())
        return false;

    const QString type = m_row.printerType();
    int orientation = 0;
    for (const auto& [t, o] : m_design.print.orientation)
        if (t == type)
            orientation = o;
    if (orientation == 0)
        return failed(QStringLiteral("打印机类型“%1”不能打印，请选择其它打印机类型。").arg(type));
    const PrinterTypeInfo* info = findPrinterType(type);
    const bool rotated = m_design.print.rotatedTypesTurn && info && info->rotated;

    if (!m_amount.fillCells())
        return failed(QStringLiteral("金额位数太多。"));

    // The window may go while the print service is asked or a question is read (with the main window,
    // from a desktop's session ending): then nothing more is drawn, kept or told.
    const QPointer<QWidget> stands(m_controls.window());
    // The job starts before anything is asked: the page is measured at its printer's resolution. Nothing
    // is drawn until the questions are answered, and a job left without a page sends nothing. The chosen
    // printer takes it when installed; the print system is asked once for all that.
    QString error;
    std::unique_ptr<print::PrintJob> job = print::printers().startPrint(program().printer(), &error);
    if (!stands)
        return false;
    if (!job)
        return failed(error);
    job->setPaperSize(print::PaperA4);
    job->setOrientation(orientation);

    OffPage offPage;
    QHash<int, double> fitted; // the texts printed smaller to clear the items they would run into
    if (!itemsOffPage(*job, orientation, rotated, &offPage, &fitted, &error)) {
        job->abortDoc();
        return failed(error);
    }
    if ((!offPage.names.isEmpty() || !offPage.overlaps.isEmpty()) && (!printAnyway(offPage) || !stands)) {
        job->abortDoc();
        return false;
    }

    // Where the print service is known to hold the page back, she answers knowing it.
    const bool history = !m_design.history.table.isEmpty();
    const QString held = job->heldReason();
    const QString question = m_design.history.question;
    const bool keepRecord =
        history && ui::confirm(held.isEmpty() ? question : held + QLatin1Char('\n') + question, ui::messageCaption());
    if (!stands) {
        job->abortDoc();
        return false;
    }

    // The record as the boxes stand, the page drawn from them at once.
    std::optional<VoucherRecords::Row> record;
    if (keepRecord)
        record = m_records.recordRow();
    if (!printItems(*job, rotated, {&fitted, -1, {}}, &error)) {
        job->abortDoc();
        return failed(error);
    }
    return sendPage(*job, record, question, held);
}

bool VoucherPrinter::itemsOffPage(const print::PrintJob& job, int orientation, bool rotated, OffPage* off,
                                  QHash<int, double>* sizes, QString* error) {
    PaperCheck page(job, orientation);
    if (!printItems(page, rotated, {nullptr, -1, [&page](int item) { page.setItem(item); }}, error))
        return false;
    // The texts that may give way: an amount's cells, per-character items and marks keep their size.
    QHash<int, double> own;
    for (int i = 0; i < m_design.print.items.size(); ++i)
        if (double size = 0;
            m_design.print.items[i].kind == PrintKind::Text && ownSize(m_design.print.items[i], &size))
            own.insert(i, size);
    const LayOutAlone layOut = [&](PaperCheck& alone, int item, double size, QString* why) {
        const QHash<int, double> at{{item, size}};
        return printItems(alone, rotated, {&at, item, [&alone](int i) { alone.setItem(i); }}, why);
    };
    if (!fitTexts(page, own, layOut, sizes, error))
        return false;

    const QList<int> offPaper = page.itemsOffPaper(), pastPrintable = page.itemsPastPrintable();
    off->offPaper = !offPaper.isEmpty();
    off->pastPrintable = !pastPrintable.isEmpty();
    // Named in the adjuster's order, where the cashier moves them back onto the paper or apart; an item
    // no entry places comes after the listed ones.
    const QList<AdjusterItem>& entries = m_design.adjuster.items;
    const auto place = [&](int item) {
        const int entry = adjusterItemOf(m_design.print.items[item]);
        return entry >= 0 ? entry : int(entries.size()) + item;
    };
    QList<int> items = offPaper + pastPrintable;
    std::sort(items.begin(), items.end(), [&](int a, int b) { return place(a) < place(b); });
    for (int item : items)
        if (!off->names.contains(wordsOf(item)))
            off->names << wordsOf(item);
    // Each item that runs into others once, naming them all: 「收款单位名称」压住了「壹佰元」、「零分」.
    QList<PaperCheck::Overlap> overlaps = page.overlaps();
    std::stable_sort(overlaps.begin(), overlaps.end(), [&](const auto& a, const auto& b) {
        return place(a.over) != place(b.over) ? place(a.over) < place(b.over)
                                              : place(a.under) < place(b.under);
    });
    QStringList overs;
    QList<QStringList> unders;
    for (const PaperCheck::Overlap& o : overlaps) {
        const QString over = wordsOf(o.over), under = wordsOf(o.under);
        const qsizetype reverse = overs.indexOf(under);
        if (over == under || (reverse >= 0 && unders[reverse].contains(over)))
            continue; // an entry does not lie over itself, and a pair is named once
        if (overs.isEmpty() || overs.last() != over) {
            overs << over;
            unders.append(QStringList());
        }
        if (!unders.last().contains(under))
            unders.last() << under;
    }
    for (qsizetype i = 0; i < overs.size(); ++i)
        off->overlaps
            << QStringLiteral("「%1」压住了「%2」").arg(overs[i], unders[i].join(QStringLiteral("」、「")));
    return true;
}

int VoucherPrinter::adjusterItemOf(const PrintItem& item) const {
    // The entry whose two columns place the item, else the one whose left column does.
    const QList<AdjusterItem>& entries = m_design.adjuster.items;
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].leftColumn == item.leftColumn && entries[i].upColumn == item.topColumn)
            return i;
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].leftColumn == item.leftColumn)
            return i;
    return -1;
}

QString VoucherPrinter::wordsOf(int index) const {
    const PrintItem& item = m_design.print.items[index];
    const int entry = adjusterItemOf(item);
    return entry >= 0 ? m_design.adjuster.items[entry].text : columnPrefix(item.leftColumn);
}

bool VoucherPrinter::ownSize(const PrintItem& item, double* size) const {
    if (!item.fontSizeColumn.isEmpty()) {
        if (m_row.row()->isNull(item.fontSizeColumn))
            return false;
        *size = m_row.row()->number(item.fontSizeColumn);
    } else {
        *size = item.fontSize > 0 ? item.fontSize : m_design.print.baseFontSize;
    }
    return true;
}

double VoucherPrinter::markGapOf(const PrintItem& item, bool rotated, const QString& typed) const {
    const double upright = item.markGap < 0 ? m_design.amount.markGap : item.markGap;
    if (rotated && item.markGapRotated >= 0)
        return item.markGapRotated;
    const QString t = typed.trimmed();
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    const bool twoDecimals = point >= 0 && t.size() - point - 1 == 2;
    return twoDecimals && item.markGapTwoDecimals >= 0 ? item.markGapTwoDecimals : upright;
}

bool VoucherPrinter::printItems(print::PrintJob& job, bool rotated, const Layout& layout, QString* error) {
    const PrintDesign& p = m_design.print;
    const int dpiX = job.logPixelsX();
    const int dpiY = job.logPixelsY();
    const int escapement = rotated ? 1800 : 0;
    QList<int> fonts;
    const auto makeFont = [&](double size, int weight) {
        const int h = job.createFont({printFontHeight(size, dpiY), weight, escapement, p.fontFace});
        fonts << h;
        return h;
    };
    struct Release {
        print::PrintJob& job;
        QList<int>& fonts;
        ~Release() {
            for (int f : fonts)
                job.deleteFont(f);
        }
    } release{job, fonts};

    const int base = makeFont(p.baseFontSize, 0);
    job.selectFont(base);
    const double overallLeft = m_row.value(kOverallLeft);
    const double overallTop = m_row.value(kOverallTop);
    const double sign = rotated ? -1.0 : 1.0;
    const QString type = m_row.printerType();

    const auto column = [&](const QString& c, double* out) {
        if (m_row.row()->isNull(c)) {
            *error = QStringLiteral("位置数据“%1”是空的。").arg(c);
            return false;
        }
        *out = m_row.row()->number(c);
        return true;
    };
    const auto out = [&](double x, double y, const QString& text) {
        if (job.textOut(layoutToDevice(dpiX, x), layoutToDevice(dpiY, y), text))
            return true;
        *error = QStringLiteral("打印机不能输出“%1”。").arg(text);
        return false;
    };

    for (int index = 0; index < p.items.size(); ++index) {
        if (layout.only >= 0 && index != layout.only)
            continue;
        const PrintItem& item = p.items[index];
        if (layout.itemStarts)
            layout.itemStarts(index);
        bool open = true;
        for (const QString& g : item.gates)
            open = open && m_controls.isTicked(g);
        if (!open)
            continue;
        double X = 0, Y = 0;
        if (!column(item.leftColumn, &X) || !column(item.topColumn, &Y))
            return false;
        // The overall offset moves every item the same way: added, or on the rotated feed subtracted
        // where the window's form asks for it.
        const double overallSign = rotated && p.subtractOverallWhenRotated ? -1.0 : 1.0;
        X += overallSign * overallLeft;
        Y += overallSign * overallTop;
        const double m = item.mirrorWhenRotated ? sign : 1.0;

        if (item.kind == PrintKind::Amount) {
            if (m_amount.cells().cells.value(1).isEmpty())
                continue;
            double s = 0;
            if (!column(item.spacingColumn, &s))
                return false;
            const int c = moneyCellCount(m_controls.textOf(m_design.amount.typedBox));
            const bool closed =
                !m_design.amount.closeTick.isEmpty() && m_controls.isTicked(m_design.amount.closeTick);
            for (int i = 1; i <= c; ++i)
                if (!out(X - m * s * (i - 1), Y,
                         closed ? QString() : m_amount.cells().cells.value(c + 1 - i)))
                    return false;
            if (!item.currencyMark)
                continue;
            const double gap = markGapOf(item, rotated, m_controls.textOf(m_design.amount.typedBox));
            const double M = (X - m * gap) - m * s * c; // summed in the order written
            bool halfStep = false;
            QString mark = m_design.amount.defaultMark;
            for (const CurrencyTick& t : m_design.amount.currencyTicks)
                if (m_controls.isTicked(t.tick)) {
                    mark = t.mark;
                    halfStep = t.halfStepLeft;
                    break;
                }
            const int x = halfStep ? int(roundHalfEven(dpiX / 30.0 * M - m * dpiX * s / 60.0))
                                   : layoutToDevice(dpiX, M);
            if (!job.textOut(x, layoutToDevice(dpiY, Y), mark)) {
                *error = QStringLiteral("打印机不能输出“%1”。").arg(mark);
                return false;
            }
            continue;
        }

        double size = p.baseFontSize;
        if (!ownSize(item, &size) && !column(item.fontSizeColumn, &size))
            return false; // its size column is empty, which the error names
        bool ownFont = !item.fontSizeColumn.isEmpty() || item.fontSize > 0;
        // A text fitted to its place prints in the size it was fitted to; its second line follows it.
        if (layout.sizes && item.kind == PrintKind::Text)
            if (const auto fitted = layout.sizes->constFind(index); fitted != layout.sizes->cend()) {
                size = *fitted;
                ownFont = true;
            }
        if (ownFont || item.weight != 0)
            job.selectFont(makeFont(size, item.weight));

        bool ok = true;
        if (item.kind == PrintKind::Tick) {
            if (m_controls.isTicked(item.source))
                ok = out(X, Y, item.tickMark);
        } else if (item.kind == PrintKind::Characters) {
            const QString text = p.joinLines ? withoutLineBreaks(m_text(item)) : m_text(item);
            double s = 0;
            if (!text.isEmpty() && !column(item.spacingColumn, &s))
                return false;
            // Counted from the anchor: the first character, or the last on the listed types.
            const qsizetype n = text.size();
            const bool fromLast = item.anchorLastOn.contains(type);
            for (qsizetype k = 0; ok && k < n; ++k) {
                const double steps = fromLast ? -(double(n - 1 - k) + item.firstCharacterSteps)
                                              : double(k) + item.firstCharacterSteps;
                ok = out(X + m * s * steps, Y, text.mid(k, 1));
            }
        } else {
            const QString text = p.joinLines ? withoutLineBreaks(m_text(item)) : m_text(item);
            if (item.shortBelow > 0 && text.size() < item.shortBelow)
                X += m * item.shortDx;
            // A null characters-per-line value keeps the text whole on its first line.
            if (!item.perLineColumn.isEmpty() && !m_row.row()->isNull(item.perLineColumn)) {
                const double perLine = m_row.row()->number(item.perLineColumn);
                const auto [first, second] = wrapInTwo(text, perLine);
                ok = out(X, Y, first);
                if (ok && !second.isEmpty())
                    ok = out(X + m * item.secondDx,
                             Y + m * (item.secondDy + item.secondDyPerPoint * size +
                                      item.secondDyPerLineCount * perLine),
                             second);
            } else {
                ok = out(X, Y, text);
            }
        }
        if (!ok)
            return false;
        if (ownFont || item.weight != 0)
            job.selectFont(base);
    }
    return true;
}

} // namespace engine
