// Every voucher window printed through the real spooler: each window, opened as its first tree node opens
// it, is filled as a cashier fills it and printed on an upright and on a turned printer type to the queue
// that keeps its jobs. Every text of the page must land where the window's open layout row puts it: the same
// print on the recording printer gives each text's place from the row, and the job's PDF must hold that text
// within one layout unit of it (a turned text extends to the left of and above its anchor). The plain text
// items are checked against the row's own columns too. A window that no tree node opens is opened by its
// name, for a bank of its own.

#include "app/ModulePubvar.h"
#include "app/NodeKeyTable.h"
#include "app/WindowRegistry.h"
#include "engine/VoucherForm.h"
#include "platform/print/QtPrinterSystem.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Messages.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/PrintQueue.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace Qt::StringLiterals;

// What a cashier fills in a window: control name and text, in this order.
using Fill = QList<QPair<QString, QString>>;

struct WindowCase {
    QString window;
    Fill fill;
    // Not empty: the page cannot be read back from the PDF, for this reason; the recording printer's page
    // is still checked against the layout row.
    QString notReadable;
};

// The bank each window that no tree node opens is opened for.
const QHash<QString, QString> banksOfWindowsWithoutANode{{u"FrmConsign1"_s, u"中国农业银行"_s}};

const Fill remittance{{u"Cmb_RemitterFullName"_s, u"戊方单位"_s},
                      {u"Cmb_RemitterAccount"_s, u"6222001"_s},
                      {u"Cmb_CheckTakerFullName"_s, u"己方单位"_s},
                      {u"Cmb_CheckTakerAccount"_s, u"6222002"_s},
                      {u"Cmb_Purpose"_s, u"货款"_s},
                      {u"Txt_Money"_s, u"1234.50"_s}};

// Every registered voucher window has its row; a window added later joins by adding one.
const QList<WindowCase>& cases() {
    static const QList<WindowCase> c{
        {u"FrmCheck"_s,
         {{u"Cmb_Payee"_s, u"戊方单位"_s}, {u"Cmb_Purpose"_s, u"备用金"_s}, {u"Txt_Money"_s, u"1234.50"_s}},
         {}},
        {u"FrmForeign"_s,
         {{u"Cmb_Payee"_s, u"戊方单位"_s}, {u"Txt_Money"_s, u"1234.50"_s}, {u"Txt_name"_s, u"庚"_s}},
         {}},
        {u"FrmCheck_zhuanzhang"_s,
         {{u"Cmb_Payee"_s, u"戊方单位"_s}, {u"Cmb_Purpose"_s, u"货款"_s}, {u"Txt_Money"_s, u"1234.50"_s}},
         {}},
        {u"FrmCheckBook"_s,
         {{u"Txt_left1"_s, u"戊方单位"_s}, {u"Txt_right1"_s, u"己方单位"_s}, {u"Cmb_ID"_s, u"110101"_s}},
         {}},
        {u"FrmCheckBook_zhuanzhang"_s,
         {{u"Txt_Book1"_s, u"乙方公司"_s},
          {u"Txt_left1"_s, u"甲方公司委托收款"_s},
          {u"Txt_Book2"_s, u"丙方公司"_s},
          {u"Txt_right4"_s, u"乙方公司转让"_s}},
         {}},
        {u"FrmReckoning"_s,
         {{u"Cmb_RemitterFullName"_s, u"戊方单位"_s},
          {u"Cmb_RemitterAccount"_s, u"6222001"_s},
          {u"Cmb_CheckTakerFullName"_s, u"己方单位"_s},
          {u"Cmb_CheckTakerAccount"_s, u"6222002"_s},
          {u"Txt_Money"_s, u"1234.50"_s}},
         {}},
        {u"FrmReckon"_s,
         {{u"Cmb_RemitterFullName"_s, u"甲方公司"_s},
          {u"Cmb_RemitterAccount"_s, u"6222001"_s},
          {u"Txt_RemitterBank"_s, u"工行北京分行"_s},
          {u"Cmb_CheckTakerFullName"_s, u"乙方公司"_s},
          {u"Cmb_CheckTakerAccount"_s, u"6222002"_s},
          {u"Txt_CheckCode"_s, u"20240305"_s},
          {u"Txt_Money"_s, u"1234.50"_s}},
         {}},
        {u"FrmReckon_wuhan"_s,
         {{u"Cmb_RemitterFullName"_s, u"甲方公司"_s},
          {u"Cmb_RemitterAccount"_s, u"6222001"_s},
          {u"Txt_RemitterBank"_s, u"工行武汉分行"_s},
          {u"Cmb_CheckTakerFullName"_s, u"乙方公司"_s},
          {u"Cmb_CheckTakerAccount"_s, u"6222002"_s},
          {u"Txt_code_in"_s, u"20240305"_s},
          {u"Txt_Money"_s, u"1234.50"_s}},
         {}},
        {u"frmcq_agri_reckon"_s,
         {{u"Cmb_RemitterFullName"_s, u"甲方公司"_s},
          {u"Cmb_RemitterAccount"_s, u"6222001"_s},
          {u"Txt_RemitterBank"_s, u"农商行渝中支行"_s},
          {u"Cmb_CheckTakerFullName"_s, u"乙方公司"_s},
          {u"Cmb_CheckTakerAccount"_s, u"6222002"_s},
          {u"Txt_CheckCode"_s, u"20240305"_s},
          {u"Txt_Money"_s, u"1234.50"_s}},
         {}},
        {u"Frmcheck_js"_s,
         {{u"Cmb_Remitter"_s, u"甲方公司"_s},
          {u"Cmb_Account1"_s, u"6222001"_s},
          {u"Cmb_Payee"_s, u"乙方公司"_s},
          {u"Cmb_Account2"_s, u"6222002"_s},
          {u"Cmb_Purpose"_s, u"货款"_s},
          {u"Txt_Psd"_s, u"8"_s}, // one character: the PDF joins close characters into one word
          {u"Txt_Money"_s, u"1234.50"_s}},
         {}},
        {u"FrmReckon_gd_xy"_s,
         {{u"Cmb_RemitterFullName"_s, u"甲方公司"_s},
          {u"Cmb_RemitterAccount"_s, u"6222001"_s},
          {u"Cmb_CheckTakerFullName"_s, u"乙方公司"_s},
          {u"Cmb_CheckTakerAccount"_s, u"6222002"_s},
          {u"Txt_backup"_s, u"货款"_s},
          {u"Txt_Money"_s, u"1234.50"_s}},
         {}},
        {u"FrmTeleCredence"_s, remittance, {}},
        {u"FrmJSTele"_s, remittance, {}},
        {u"FrmJSTele_fo"_s, remittance, {}},
        {u"Frm_zs_proxy"_s, remittance, {}},
        {u"Frm_dgproxy"_s, remittance, {}},
        {u"Frm_Load"_s, remittance, {}},
        {u"Frmproxy"_s, remittance, {}},
        {u"FrmCash"_s,
         {{u"Cmb_CheckTakerFullName"_s, u"乙方公司"_s},
          {u"Cmb_CheckTakerAccount"_s, u"6222002"_s},
          {u"Txt_CheckTakerBank"_s, u"农行城南支行"_s},
          {u"Cmb_RemitterFullName"_s, u"甲方公司"_s},
          {u"Txt_Sheet"_s, u"营业款"_s},
          {u"Txt_Money"_s, u"1234.50"_s}},
         {}},
        {u"Frm_PXCash"_s,
         {{u"Cmb_PayeeFullName"_s, u"戊方单位"_s},
          {u"Cmb_PayeeAccount"_s, u"6222001"_s},
          {u"Txt_PayeeBank"_s, u"阜新银行城南支行"_s},
          {u"Txt_Source"_s, u"营业款"_s},
          {u"Txt_Hunred"_s, u"12"_s},
          {u"Txt_Fen"_s, u"3"_s},
          {u"Txt_Money"_s, u"1234.50"_s}},
         u"the laser rows put the 分 cell 352 units from the left, past the edge of the landscape page"_s},
        {u"Frmgs_cash_store"_s,
         {{u"Cmb_RemitterFullName"_s, u"戊方单位"_s},
          {u"Cmb_RemitterAccount"_s, u"6222001"_s},
          {u"Txt_RemitterBank"_s, u"工行城南支行"_s},
          {u"Cmb_Purpose"_s, u"营业款"_s},
          {u"Txt_payer"_s, u"张三"_s},
          {u"Txt_Money"_s, u"1234.50"_s}},
         {}},
        {u"Frm_cash_carry"_s,
         {{u"Cmb_RemitterFullName"_s, u"乙方公司"_s},
          {u"Cmb_RemitterAccount"_s, u"6222002"_s},
          {u"Txt_RemitterBank"_s, u"工行城南支行"_s},
          {u"Cmb_Purpose"_s, u"营业款"_s},
          {u"Txt_Money"_s, u"1234.50"_s}},
         {}},
        // The turned rows start the unit's name, the source, the capitals and the remark about 30 units
        // from the page's left edge, as the sets give them, and a turned text runs leftwards: short texts
        // stay on the page, and the job's mark rides on the bank further right.
        {u"Frm_gdcash"_s,
         {{u"Txt_CheckTakerBank"_s, u"光大支行"_s},
          {u"Cmb_CheckTakerFullName"_s, u"乙方"_s},
          {u"Cmb_CheckTakerAccount"_s, u"6222002"_s},
          {u"Txt_Source"_s, u"营业款"_s},
          {u"Txt_Money"_s, u"9"_s},
          {u"Txt_Backup"_s, u"备注"_s}},
         {}},
        // The turned rows put the amount in figures 11.4 units from the page's left edge, where the cells
        // of the other slips run rightwards; printed whole and turned, it runs leftwards: a short amount
        // stays on the page.
        {u"Frm_lpsCash"_s,
         {{u"Cmb_RemitterFullName"_s, u"乙方公司"_s},
          {u"Cmb_RemitterAccount"_s, u"6222002"_s},
          {u"Txt_RemitterBank"_s, u"城南支行"_s},
          {u"Cmb_Purpose"_s, u"营业款"_s},
          {u"Cmb_CheckTakerFullName"_s, u"张三"_s},
          {u"Txt_Money"_s, u"9"_s}},
         {}},
        {u"frmCash_JS"_s,
         {{u"Cmb_CheckTakerFullName"_s, u"乙方公司"_s},
          {u"Cmb_CheckTakerAccount"_s, u"6222002"_s},
          {u"Cmb_RemitterFullName"_s, u"甲方公司"_s},
          {u"Txt_Source"_s, u"营业款"_s},
          {u"Txt_Money"_s, u"1234.50"_s}},
         {}},
        {u"FrmXHCash"_s,
         {{u"Cmb_CheckTakerFullName"_s, u"乙方公司"_s},
          {u"Cmb_CheckTakerAccount"_s, u"6222002"_s},
          {u"Cmb_RemitterFullName"_s, u"营业款"_s},
          {u"Txt_Sheet"_s, u"3"_s},
          {u"Txt_Money"_s, u"1234.50"_s}},
         {}},
        {u"FrmJz_cash"_s,
         {{u"Cmb_RemitterFullName"_s, u"甲方公司"_s},
          {u"Cmb_RemitterAccount"_s, u"6222001"_s},
          {u"Txt_RemitterBank"_s, u"锦州银行城南支行"_s},
          {u"Cmb_Source"_s, u"营业款"_s},
          {u"Txt_Money"_s, u"1234.50"_s}},
         {}},
        {u"Frm_MSCash"_s,
         {{u"Cmb_RemitterFullName"_s, u"甲方公司"_s},
          {u"Cmb_RemitterAccount"_s, u"6222001"_s},
          {u"Txt_RemitterBank"_s, u"民生银行城南支行"_s},
          {u"Cmb_Source"_s, u"营业款"_s},
          // Every type has the upright places: turned, the capitals run leftwards from 53 units, so a
          // short amount keeps them on the page.
          {u"Txt_Money"_s, u"12"_s}},
         {}},
        {u"FrmgsCharge"_s,
         {{u"Cmb_RemitterFullName"_s, u"戊方单位"_s},
          {u"Cmb_RemitterAccount"_s, u"6222001"_s},
          {u"Txt_ChargeClass"_s, u"手续费"_s},
          // The laser rows start the capitals 24 units before the landscape page's right edge: a short
          // amount keeps its capitals on the page.
          {u"Txt_Money"_s, u"9"_s}},
         {}},
        {u"FrmAgriProxy"_s, remittance, {}},
        {u"FrmAgriPorxy_fo"_s, remittance, {}},
        {u"Frm_JT_Proxy"_s, remittance + Fill{{u"Text1"_s, u"8024"_s}}, {}},
        {u"FrmXiAnProxy"_s, remittance, {}},
        {u"FrmXHproxy"_s, remittance, {}},
        {u"Frm_shangxiProxy"_s, remittance, {}},
        {u"FrmProxy_gn"_s, remittance, {}},
        {u"frmgsproxy"_s,
         {{u"Cmb_RemitterFullName"_s, u"戊方单位"_s},
          {u"Cmb_RemitterAccount"_s, u"6222001"_s},
          {u"Cmb_CheckTakerFullName"_s, u"己方单位"_s},
          {u"Cmb_CheckTakerAccount"_s, u"6222002"_s},
          {u"Cmb_Purpose"_s, u"货款"_s},
          // Turned, the capitals run leftwards from 40 units: a short amount stays on the page.
          {u"Txt_Money"_s, u"12"_s}},
         {}},
        {u"Frm_gfproxy"_s,
         {{u"Cmb_RemitterFullName"_s, u"戊方单位"_s},
          {u"Cmb_RemitterAccount"_s, u"6222001"_s},
          {u"Txt_type1"_s, u"电汇"_s},
          {u"Txt_price1"_s, u"12.5"_s},
          {u"Txt_num1"_s, u"2"_s}},
         {}},
        // The customer stands 26.4 units from the paper's left edge: turned, the job's mark goes on the
        // last serial number, which has room.
        {u"Frm_MSbuy"_s,
         {{u"Txt_end1"_s, u"00012325"_s},
          {u"Cmb_RemitterFullName"_s, u"戊方"_s},
          {u"Cmb_RemitterAccount"_s, u"6222001"_s},
          {u"Txt_type1"_s, u"支票"_s},
          {u"Txt_num1"_s, u"25"_s},
          {u"Txt_begin1"_s, u"00012301"_s}},
         {}},
        {u"social_security"_s,
         {{u"Cmb_Unit"_s, u"戊方单位"_s},
          {u"Txt_Character"_s, u"专项资金"_s},
          {u"Txt_Money"_s, u"1234.50"_s},
          // The reason starts 9 units from the paper's left edge on every row: turned, a short reason
          // stays on the page.
          {u"Txt_Reason"_s, u"补贴"_s}},
         {}},
        {u"FrmConsign"_s,
         {{u"Cmb_RemitterFullName"_s, u"戊方单位"_s},
          {u"Cmb_RemitterAccount"_s, u"6222001"_s},
          {u"Cmb_PayeeFullName"_s, u"己方单位"_s},
          {u"Cmb_PayeeAccount"_s, u"6222002"_s},
          // Turned, the shipped layout starts the capitals 32 units from the paper's left edge and they
          // run leftwards from there: a short amount keeps them on the page.
          {u"Txt_Money"_s, u"12.00"_s},
          {u"Txt_Purpose"_s, u"货款"_s}},
         {}},
        {u"FrmConsign1"_s,
         {{u"Cmb_RemitterFullName"_s, u"戊方单位"_s},
          {u"Cmb_RemitterAccount"_s, u"6222001"_s},
          {u"Cmb_PayeeFullName"_s, u"己方单位"_s},
          {u"Cmb_PayeeAccount"_s, u"6222002"_s},
          // Turned, the capitals run leftwards from 32 units, as on the first design.
          {u"Txt_Money"_s, u"12.00"_s},
          {u"Txt_Purpose"_s, u"货款"_s}},
         {}},
    };
    return c;
}

void fill(QWidget* w, const QString& name, const QString& text) {
    QWidget* c = w->findChild<QWidget*>(name);
    ASSERT_TRUE(c) << name.toStdString();
    if (auto* combo = qobject_cast<ui::ComboBox*>(c))
        combo->setText(text);
    else if (auto* box = qobject_cast<QLineEdit*>(c))
        box->setText(text);
    else if (auto* area = qobject_cast<QPlainTextEdit*>(c))
        area->setPlainText(text);
    else
        FAIL() << name.toStdString() << " is not a box to fill";
}

// A printed text as the PDF spells it: compatibility forms folded (the CJK font maps some glyphs to
// Kangxi radicals), and only up to its first blank, since pdftotext splits words there.
QString firstWord(const QString& text) {
    return text.normalized(QString::NormalizationForm_KC)
        .section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
}

// Whether the PDF's word holds the printed word. A glyph the font shares with a CJK radical may come back as
// that radical (⻆ for 角), which no normalisation folds: such a character matches any.
bool holds(const QString& pdfWord, const QString& printed) {
    for (int start = 0; start + printed.size() <= pdfWord.size(); ++start) {
        bool same = true;
        for (int i = 0; same && i < printed.size(); ++i) {
            const QChar c = pdfWord[start + i];
            same = c == printed[i] || (c.unicode() >= 0x2E80 && c.unicode() <= 0x2FDF);
        }
        if (same)
            return true;
    }
    return false;
}

struct Placed {
    QString text;
    double x = 0, y = 0; // points from the paper's top-left corner
    bool turned = false;
};

class EveryWindow : public ::testing::Test {
  protected:
    TempProgram tp;
    ui::ScopedScriptedMessages msgs;

    void SetUp() override {
        pub().CurrentUser = u"admin"_s;
        fillUnitWords();
        msgs.defaultAnswer = ui::Answer::Ok; // the record question
        // Some rows put a text partly off the paper, and the print asks first: such a page prints anyway
        // (the cases above keep their texts short where the PDF must show them whole).
        printEvenOffPaper(msgs);
    }
    void TearDown() override { print::setPrinters(nullptr); }

    // A new instance of the window as its first tree node opens it; a window that no tree node opens is
    // opened by its name for its bank.
    std::unique_ptr<engine::VoucherForm> open(const QString& window) {
        const auto key = std::find_if(nodeKeyTable().begin(), nodeKeyTable().end(),
                                      [&](const NodeKeyEntry& e) { return e.window == window; });
        if (key != nodeKeyTable().end()) {
            pub().CurrentBank = key->bank;
        } else {
            pub().CurrentBank = banksOfWindowsWithoutANode.value(window);
        }
        QDialog* d = createWindow(window);
        auto* form = qobject_cast<engine::VoucherForm*>(d);
        if (!form)
            delete d;
        return std::unique_ptr<engine::VoucherForm>(form);
    }

    // Fills the window and prints it on the given printer system; false when the print failed.
    bool fillAndPrint(const WindowCase& c, const Fill& fills) {
        auto w = open(c.window);
        if (!w)
            return false;
        for (const auto& [name, text] : fills)
            fill(w.get(), name, text);
        return w->printVoucher();
    }
};

} // namespace

TEST_F(EveryWindow, EveryRegisteredVoucherWindowHasItsCase) {
    for (const QString& name : registeredWindows()) {
        auto w = open(name);
        if (!w)
            continue;
        const bool listed = std::any_of(cases().begin(), cases().end(),
                                        [&](const WindowCase& c) { return c.window == name; });
        EXPECT_TRUE(listed) << name.toStdString() << " has no row in the table of this test";
    }
}

TEST_F(EveryWindow, EachTextLandsWhereTheOpenLayoutRowPutsIt) {
    QString why;
    const bool queue = KeptQueue::available(&why);
    const double unit = 72.0 / 30.0; // one layout unit in points
    for (const WindowCase& c : cases()) {
        SCOPED_TRACE(c.window.toStdString());
        std::unique_ptr<engine::VoucherForm> probe = open(c.window);
        ASSERT_TRUE(probe);
        const engine::LayoutDesign layout = probe->design().layout;
        const QList<engine::PrintItem> items = probe->design().print.items;
        const QString key = probe->layoutKey();
        probe.reset();
        const LayoutRows rows(tp, layout.table, layout.keyColumn, key);

        for (const QString& type : {engine::LaserVerticalCentre, engine::DotVerticalLeft}) {
            SCOPED_TRACE(type.toStdString());
            rows.markOnly(type);
            // The first name filled carries a mark of this job, so a job of another run sharing the queue
            // is never taken for it.
            static int jobs = 0;
            const QString token = QString::number(QCoreApplication::applicationPid() % 10000 * 1000 + ++jobs);
            Fill fills = c.fill;
            fills[0].second += token;

            // The page as the engine lays it out from the row.
            print::RecordingPrinterSystem recorder;
            recorder.dpiX = recorder.dpiY = 600;
            print::setPrinters(&recorder);
            ASSERT_TRUE(fillAndPrint(c, fills)) << msgs.texts().join(u" | "_s).toStdString();
            print::setPrinters(nullptr);
            const auto& job = recorder.lastJob();
            QList<Placed> page;
            for (const auto& t : job.texts)
                if (!firstWord(t.text).isEmpty())
                    page.append({t.text, t.x * 72.0 / recorder.dpiX, t.y * 72.0 / recorder.dpiY,
                                 t.font.escapement == 1800});
            ASSERT_FALSE(page.isEmpty());

            // The plain text items stand at the row's columns (offsets of a second line aside).
            const double overallX = rows.number(u"整体与左"_s, type),
                         overallY = rows.number(u"整体与上"_s, type);
            auto w = open(c.window);
            for (const auto& [name, text] : fills)
                fill(w.get(), name, text);
            for (const engine::PrintItem& item : items) {
                if (item.kind != engine::PrintKind::Text || !item.perLineColumn.isEmpty() ||
                    item.shortBelow > 0 || item.source.isEmpty())
                    continue;
                const QString text = w->textOf(item.source);
                if (text.isEmpty() || text.contains(QLatin1Char('\n')))
                    continue;
                bool gated = true;
                for (const QString& g : item.gates)
                    gated = gated && w->isTicked(g);
                if (!gated)
                    continue;
                const double x = (overallX + rows.number(item.leftColumn, type)) / 30.0 * 72.0;
                const double y = (overallY + rows.number(item.topColumn, type)) / 30.0 * 72.0;
                const bool found = std::any_of(page.begin(), page.end(), [&](const Placed& p) {
                    return p.text == text && std::abs(p.x - x) <= unit && std::abs(p.y - y) <= unit;
                });
                EXPECT_TRUE(found) << item.source.toStdString() << " \"" << text.toStdString()
                                   << "\" not at its row's place";
            }
            w.reset();

            if (!queue || !c.notReadable.isEmpty())
                continue;
            // The same page through the spooler, by the printer's device name alone.
            print::QtPrinterSystem sys;
            print::setPrinters(&sys);
            pub().PrinterName = KeptQueue::name();
            sys.setCurrentPrinter(QString());
            const QStringList before = KeptQueue::jobFiles();
            ASSERT_TRUE(fillAndPrint(c, fills)) << msgs.texts().join(u" | "_s).toStdString();
            print::setPrinters(nullptr);
            const QString pdf = KeptQueue::waitForNewJob(before, token);
            ASSERT_FALSE(pdf.isEmpty()) << "the queue kept no job";
            const QList<PdfWord> words = pdfWords(pdf);
            for (const Placed& p : page) {
                const QString word = firstWord(p.text);
                const PdfWord* best = nullptr;
                double bestD = 1e18;
                for (const PdfWord& pw : words) {
                    if (!holds(pw.text, word))
                        continue;
                    const double dx = (p.turned ? pw.xMax : pw.xMin) - p.x;
                    const double dy = (p.turned ? pw.yMax : pw.yMin) - p.y;
                    if (dx * dx + dy * dy < bestD) {
                        bestD = dx * dx + dy * dy;
                        best = &pw;
                    }
                }
                ASSERT_TRUE(best) << "\"" << p.text.toStdString() << "\" is not on the printed page";
                EXPECT_NEAR(p.turned ? best->xMax : best->xMin, p.x, unit) << p.text.toStdString();
                EXPECT_NEAR(p.turned ? best->yMax : best->yMin, p.y, unit) << p.text.toStdString();
                if (p.turned) {
                    EXPECT_LT(best->xMin, p.x) << p.text.toStdString();
                    EXPECT_LT(best->yMin, p.y) << p.text.toStdString();
                }
            }
        }
    }
    if (!queue)
        GTEST_SKIP() << "the pages were checked on the recording printer only: " << why.toStdString();
}
