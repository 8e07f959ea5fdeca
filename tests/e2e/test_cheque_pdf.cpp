#include "app/ModulePubvar.h"
#include "app/Utf8.h"
#include "engine/PrintMath.h"
#include "platform/print/QtPrinterSystem.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/PrintQueue.h"
#include "tests/support/TestSupport.h"
#include "vouchers/cheque/FrmCheck.h"

#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The filled cash cheque printed through the Qt backend into a PDF; the words read back.
struct PrintedCheque {
    QList<PdfWord> words;
    double column(TempProgram& tp, const QString& type, const char* col) {
        return tp
            .scalar(u("SELECT \"%1\" + 0 FROM checkformat WHERE 开户银行和支票类型 = ? AND 打印机类型 = ?")
                        .arg(u(col)),
                    {pub().CurrentBank, type})
            .toDouble();
    }
    const PdfWord* find(const QString& text) const {
        // The extraction may give a radical's code point for 角, so a long text is matched by its start.
        for (const PdfWord& w : words)
            if (w.text == text || (text.size() > 6 && w.text.startsWith(text.left(6))))
                return &w;
        return nullptr;
    }
};

PrintedCheque printCheque(const QString& pdf, int dpi) {
    print::QtPrinterSystem sys;
    sys.setPdfOutput(pdf, dpi);
    print::setPrinters(&sys);
    {
        FrmCheck w;
        const auto set = [&](const char* name, const char* text) {
            w.findChild<QLineEdit*>(u(name))->setText(u(text));
        };
        w.findChild<ui::ComboBox*>(u("Cmb_Payee"))->setText(u("北京某某科技有限公司"));
        w.findChild<ui::ComboBox*>(u("Cmb_Purpose"))->setText(u("货款"));
        set("Txt_Year", "2024");
        set("Txt_Month", "03");
        set("Txt_Day", "05");
        set("Txt_Money", "1234.5");
        set("Txt_Psd", "1234-5678");
        EXPECT_TRUE(w.printVoucher());
    }
    print::setPrinters(nullptr);
    return {pdfWords(pdf)};
}

} // namespace

TEST(ChequePdf, FilledChequeLandsAtItsLayoutPlaces) {
    if (QStandardPaths::findExecutable(u("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext missing";
    TempProgram tp;
    ui::ScopedScriptedMessages msgs;
    msgs.defaultAnswer = ui::Answer::Cancel;
    pub().CurrentBank = u("中国工商银行");
    fillUnitWords();
    QTemporaryDir dir;
    const double unit = 72.0 / 30.0;
    const QString upright = u("针式打印机_横向靠左进纸");
    PrintedCheque p = printCheque(dir.filePath(u("upright.pdf")), 300);
    ASSERT_FALSE(p.words.isEmpty());
    struct {
        const char* text;
        const char* left;
        const char* top;
    } items[] = {{"壹仟贰佰叁拾肆元伍角整", "票面大写金额与左", "票面大写金额与上"},
                 {"北京某某科技有限公司", "票面收款人与左", "票面收款人与上"},
                 {"1234-5678", "支票密码与左", "支票密码与上"},
                 {"2024", "存根年与左", "存根日期与上"},
                 {"贰零贰肆", "票面年与左", "票面日期与上"}};
    for (const auto& i : items) {
        const PdfWord* w = p.find(u(i.text));
        ASSERT_TRUE(w) << i.text;
        EXPECT_NEAR(w->xMin, engine::layoutToDevice(300, p.column(tp, upright, i.left)) / 300.0 * 72, unit)
            << i.text;
        EXPECT_NEAR(w->yMin, engine::layoutToDevice(300, p.column(tp, upright, i.top)) / 300.0 * 72, unit)
            << i.text;
    }
    EXPECT_TRUE(msgs.texts().filter(u("打印失败")).isEmpty());

    // Turned: each text ends at its point and stands above it.
    const QString rotated = u("针式打印机_纵向靠左进纸");
    LayoutRows(tp, u("checkformat"), u("开户银行和支票类型"), pub().CurrentBank).markOnly(rotated);
    PrintedCheque r = printCheque(dir.filePath(u("rotated.pdf")), 300);
    const PdfWord* w = nullptr;
    for (const PdfWord& word : r.words)
        if (word.text.contains(u("叁拾肆")) || word.text.contains(u("肆拾叁")))
            w = &word;
    ASSERT_TRUE(w) << "turned capitals not found";
    EXPECT_NEAR(w->xMax, engine::layoutToDevice(300, r.column(tp, rotated, "票面大写金额与左")) / 300.0 * 72,
                unit);
    EXPECT_NEAR(w->yMax, engine::layoutToDevice(300, r.column(tp, rotated, "票面大写金额与上")) / 300.0 * 72,
                unit);
}
