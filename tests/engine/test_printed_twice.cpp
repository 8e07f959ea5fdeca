// A value the page prints on two parts: the drawer and the payee of the two-part deposit slips (left and
// right part) and of the entrustment letter and its receipt, the slips' date, and the cheques' purpose on
// the face and the counterfoil. Typed over the copy the history keeps, the other copy kept the list's text,
// so the slip printed two drawers while the history kept one, and a date typed on the left part printed
// beside the right part's; a purpose typed over on a cheque's counterfoil printed beside the face's, which
// alone was kept. The other copy follows the copy the history keeps now, typed or filled from the list;
// where the form lets the other copy take typing of its own it keeps what she typed there, and a print
// while the two differ is refused before anything is asked, with a word naming both. Which values the page
// prints twice is found from what each design copies into what.
#include "app/ModulePubvar.h"
#include "app/WindowRegistry.h"
#include "engine/Capitals.h"
#include "engine/PrintedTwice.h"
#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/boxes/Refusals.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/Controls.h"
#include "tests/support/EveryWindowFills.h"
#include "tests/support/HostileText.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class PrintedTwice : public EveryWindowPrinting {
  protected:
    // The window as a cashier has filled it.
    std::unique_ptr<engine::VoucherForm> open(const QString& window) {
        for (const everywindow::WindowCase& c : everywindow::cases())
            if (c.window == window)
                return everywindow::openFilled(c);
        ADD_FAILURE() << window.toStdString() << " has no row in the every-window table";
        return nullptr;
    }
    // She clicks into the box (a list's box, a line or an area), types over its text at her pace and
    // goes on with Tab.
    static void typeOver(engine::VoucherForm& w, const char* box, const QString& text) {
        QWidget* b = w.control(QString::fromUtf8(box));
        ASSERT_TRUE(b) << box;
        b->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        typeAtPace(text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // She clicks into the box, types on at the end of its text at her pace and goes on with Tab.
    static void typeOn(engine::VoucherForm& w, const char* box, const QString& text) {
        QWidget* b = w.control(QString::fromUtf8(box));
        ASSERT_TRUE(b) << box;
        b->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
        typeAtPace(text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // 打印 clicked; whether a page went out.
    bool print(engine::VoucherForm& w) {
        const qsizetype jobs = printer.jobs.size();
        QTest::mouseClick(w.control(w.design().print.printButton), Qt::LeftButton);
        afterEvents();
        return printer.jobs.size() == jobs + 1;
    }
    // How often the last page prints the text.
    int onPage(const QString& text) const {
        const auto& texts = printer.lastJob().texts;
        return int(std::count_if(texts.begin(), texts.end(), [&](const auto& t) { return t.text == text; }));
    }
    QString lastRow(const engine::VoucherDesign& d, const char* column) {
        return prog.scalar(u"SELECT \"%1\" FROM \"%2\" ORDER BY rowid DESC LIMIT 1"_s.arg(
            QString::fromUtf8(column), d.history.table));
    }
};

// One value printed twice, in the windows named: the box she types over (the copy the history keeps, or
// where the lists alone fill it, on 进帐单三's accounts and 现金支票's face, the list), the copy the history
// keeps, the other copy, what the history calls the value (null: the window keeps no history) and what the
// refusal calls it.
struct Twice {
    const char* windows;
    const char* typedOver;
    const char* kept;
    const char* other;
    const char* column;
    const char* what;
};

const char* const kSlips = "FrmReckon frmcq_agri_reckon FrmReckon_wuhan";
const char* const kSlipsTyped = "FrmReckon frmcq_agri_reckon"; // the slips whose accounts take typing

const Twice kTwice[] = {
    {kSlips, "Txt_RemitterFullName", "Txt_RemitterFullName", "Txt_RemitterFN", "出票人全称", "出票人全称"},
    {kSlipsTyped, "Lbl_RemitterAccount", "Lbl_RemitterAccount", "Lbl_RemitterA", "出票人帐号", "出票人帐号"},
    {"FrmReckon_wuhan", "Cmb_RemitterAccount", "Lbl_RemitterAccount", "Lbl_RemitterA", "出票人帐号",
     "出票人帐号"},
    {kSlips, "Txt_RemitterBank", "Txt_RemitterBank", "Txt_RemitterB", "出票人开户银行", "出票人开户银行"},
    {kSlips, "Txt_CheckTakerFullName", "Txt_CheckTakerFullName", "Txt_CheckTakerFN", "收款人全称",
     "收款人全称"},
    {kSlipsTyped, "Lbl_CheckTakerAccount", "Lbl_CheckTakerAccount", "Lbl_CheckTakerA", "收款人帐号",
     "收款人帐号"},
    {"FrmReckon_wuhan", "Cmb_CheckTakerAccount", "Lbl_CheckTakerAccount", "Lbl_CheckTakerA", "收款人帐号",
     "收款人帐号"},
    {kSlipsTyped, "Lbl_BillClass", "Lbl_BillClass", "Txt_BillC", "票据种类", "票据种类"},
    {kSlipsTyped, "Txt_CheckCode", "Txt_CheckCode", "Txt_CheckC", "号码", "票据号码"},
    {"frmgsproxy", "Txt_RemitterFullName", "Txt_RemitterFullName", "Text1", nullptr, "委托人全称"},
    {"frmgsproxy", "Lbl_RemitterAccount", "Lbl_RemitterAccount", "Text2", nullptr, "委托人帐号"},
    {"frmgsproxy", "Txt_PayeeFullName", "Txt_PayeeFullName", "Text3", nullptr, "收款人全称"},
    {"frmgsproxy", "Lbl_PayeeAccount", "Lbl_PayeeAccount", "Text4", nullptr, "收款人帐号"},
    // The face's purpose and the counterfoil's.
    {"FrmCheck", "Cmb_Purpose", "Lbl_Purpose", "Txt_Purpose", "用途", "用途"},
    {"FrmCheck_zhuanzhang Frmcheck_js", "Lbl_Purpose", "Lbl_Purpose", "Txt_Purpose", "用途", "用途"},
};

// How a refusal names the parts of the window's form: the part of the copy the history keeps, then the
// other's (a cheque's face goes unnamed beside its counterfoil).
std::pair<QString, QString> partsOf(const QString& window) {
    if (window == u"frmgsproxy"_s)
        return {u"委托书"_s, u"回执"_s};
    if (QStringList{u"FrmCheck"_s, u"FrmCheck_zhuanzhang"_s, u"Frmcheck_js"_s}.contains(window))
        return {QString(), u"存根"_s};
    return {u"右联"_s, u"左联"_s};
}

// Whether the cashier can type into the box.
bool takesTyping(const QWidget* box) {
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return !line->isReadOnly();
    auto* area = qobject_cast<const QPlainTextEdit*>(box);
    return area && !area->isReadOnly();
}

} // namespace

// Typed over the copy the history keeps, the value is the other copy's too, on the screen, on the page and
// in the history; the other copy typed apart, where it takes typing, keeps what she typed, and the print is
// refused naming both, nothing printed or stored, the cursor in the copy typed apart. Made one again, the
// slip prints.
TEST_F(PrintedTwice, TheOtherCopyFollowsTheCopyTheHistoryKeeps) {
    for (const Twice& k : kTwice)
        for (const QString& window : QString::fromUtf8(k.windows).split(u' ')) {
            SCOPED_TRACE(window.toStdString() + " " + k.kept);
            const std::unique_ptr<engine::VoucherForm> w = open(window);
            ASSERT_TRUE(w);
            // The letter and its receipt, the slip's right and left part, the cheque's face and counterfoil.
            const auto [keptPart, otherPart] = partsOf(window);
            const engine::VoucherDesign& d = w->design();
            // What the fill gave (a bill class or number the fill leaves empty, she types first).
            if (w->textOf(QString::fromUtf8(k.kept)).isEmpty())
                typeOver(*w, k.typedOver, u"转账支票"_s);
            const QString listed = w->textOf(QString::fromUtf8(k.kept));
            ASSERT_FALSE(listed.isEmpty());
            const QString kept = listed + u"改"_s;
            msgs.clear();
            typeOn(*w, k.typedOver, u"改"_s);
            EXPECT_EQ(w->textOf(QString::fromUtf8(k.kept)), kept);
            EXPECT_EQ(w->textOf(QString::fromUtf8(k.other)), kept);
            ASSERT_TRUE(print(*w)) << msgs.texts().join(u'|').toStdString();
            EXPECT_EQ(onPage(kept), 2);
            EXPECT_EQ(onPage(listed), 0);
            if (k.column) {
                EXPECT_EQ(lastRow(d, k.column), kept);
            }
            EXPECT_EQ(msgs.texts().filter(u"不同"_s), QStringList{});

            // 进帐单三's left part takes no typing: it is the right part's copy alone.
            if (!takesTyping(w->control(QString::fromUtf8(k.other))))
                continue;
            const QString apart = kept + u"另"_s;
            typeOn(*w, k.other, u"另"_s);
            EXPECT_EQ(w->textOf(QString::fromUtf8(k.other)), apart);
            EXPECT_EQ(w->textOf(QString::fromUtf8(k.kept)), kept);
            const qsizetype rows = storedRows(d);
            msgs.clear();
            EXPECT_FALSE(print(*w));
            const QString why = u"%1%2“%3”与%4%2“%5”不同，请重输！"_s.arg(
                otherPart, QString::fromUtf8(k.what), apart, keptPart, kept);
            EXPECT_EQ(msgs.texts(), QStringList{why});
            EXPECT_EQ(storedRows(d), rows);
            EXPECT_EQ(QApplication::focusWidget(), w->control(QString::fromUtf8(k.other)));

            // The copy the history keeps typed again: the other follows it, and the slip prints.
            typeOn(*w, k.typedOver, u"二"_s);
            EXPECT_EQ(w->textOf(QString::fromUtf8(k.other)), kept + u"二"_s);
            msgs.clear();
            EXPECT_TRUE(print(*w)) << msgs.texts().join(u'|').toStdString();
            EXPECT_EQ(onPage(kept + u"二"_s), 2);
        }
}

// The two-part slips print the date on both parts and the history keeps the right part's. The left part
// follows the right part as it is typed; the left part's own date boxes take typing, judged as the right
// part's (digits, a year of four, a calendar date) and refused in words naming the left part; a left part
// typed to another date is refused at the print naming both dates. A left date the slip does not print
// (打印左联日期 cleared) holds nothing back.
TEST_F(PrintedTwice, ATwoPartSlipPrintsOneDate) {
    const QString otherDate = u"左联日期“%1”与右联日期“2026年7月4日”不同，请重输！"_s;
    const struct {
        const char* what;
        const char* left[3]; // typed into the left part's year, month and day; null: left as it follows
        const char* stored;  // null: refused ...
        QStringList told;    // ... or not, with these words
        int focus = 0;       // the left part's box the cursor is left in (0 year, 1 month, 2 day)
        bool leftDatePrinted = true;
        bool toldAsTyped = false; // the first words come as she stops typing, her typing pause after
    } cases[] = {
        {"the left part follows", {nullptr, nullptr, nullptr}, "20260704", {}},
        {"the same date in other digits", {"2026", "07", "04"}, "20260704", {}},
        {"another date", {"2027", "8", "4"}, nullptr, {otherDate.arg(u"2027年8月4日"_s)}},
        {"another day", {nullptr, nullptr, "5"}, nullptr, {otherDate.arg(u"2026年7月5日"_s)}, 2},
        {"a year of eight digits",
         {"20199926", nullptr, nullptr},
         nullptr,
         {u"左联"_s + yearLengthMessage, otherDate.arg(u"2019年7月4日"_s)},
         0,
         true,
         true},
        {"a month no year has",
         {nullptr, "13", nullptr},
         nullptr,
         {u"左联日期不对，没有13月，请重输！"_s, u"左联日期不对，没有13月，请重输！"_s},
         1,
         true,
         true},
        {"a day the month lacks",
         {nullptr, "2", "31"},
         nullptr,
         {u"左联日期不对，2026年2月没有31日，请重输！"_s, u"左联日期不对，2026年2月没有31日，请重输！"_s},
         2,
         true,
         true},
        {"rubbed out", {"", "", ""}, nullptr, {otherDate.arg(QString())}},
        {"another date the slip does not print", {"2027", "8", "4"}, "20260704", {}, 0, false},
    };
    for (const char* window : {"FrmReckon", "frmcq_agri_reckon"}) {
        for (const auto& k : cases) {
            SCOPED_TRACE(std::string(window) + ": " + k.what);
            const std::unique_ptr<engine::VoucherForm> w = open(QString::fromUtf8(window));
            ASSERT_TRUE(w);
            const engine::VoucherDesign& d = w->design();
            const char* right[] = {"Txt_Year", "Txt_Month", "Txt_day"};
            const char* left[] = {"Lbl_year", "Lbl_Month", "Lbl_Day"};
            const char* date[] = {"2026", "7", "4"};
            // The right part's date typed as she types it (once is enough to see it followed; it is
            // filled as the window's code fills it for the other cases).
            for (int part = 0; part < 3; ++part)
                if (&k == &cases[0])
                    typeOver(*w, right[part], QString::fromUtf8(date[part]));
                else
                    everywindow::fillBox(w.get(), QString::fromUtf8(right[part]),
                                         QString::fromUtf8(date[part]));
            for (int part = 0; part < 3; ++part)
                EXPECT_EQ(w->textOf(QString::fromUtf8(left[part])), QString::fromUtf8(date[part]));
            w->ctl<ui::CheckBox>(u"Chk_LeftDate"_s)->setSet(k.leftDatePrinted);
            msgs.clear();
            for (int part = 0; part < 3; ++part)
                if (k.left[part])
                    typeOver(*w, left[part], QString::fromUtf8(k.left[part]));
            if (k.toldAsTyped) {
                QTest::qWait(ui::typingPause() + 100); // she stops typing: what the box refused is told
                EXPECT_EQ(msgs.texts(), k.told.mid(0, 1));
            }
            const qsizetype rows = storedRows(d);
            const bool printed = print(*w);
            EXPECT_EQ(msgs.texts().filter(u"请重输"_s), k.told);
            if (k.stored) {
                EXPECT_TRUE(printed);
                EXPECT_EQ(storedDate(d), QString::fromUtf8(k.stored));
                // Each part the slip dates prints the year its boxes show.
                EXPECT_EQ(onPage(u"2026"_s), k.leftDatePrinted ? 2 : 1);
                continue;
            }
            EXPECT_FALSE(printed);
            EXPECT_EQ(storedRows(d), rows);
            EXPECT_EQ(QApplication::focusWidget(), w->control(QString::fromUtf8(left[k.focus])));
        }
    }
}

namespace {

// Window by window, the values its page prints twice as its design copies them: "<kept>><other> <what>"
// for one value in two copies, the other following the copy the history keeps and refused at the print
// while it differs, in the order the page prints the other copies; "<one>|<other>" for two boxes filled
// alike that the history keeps in two columns of their own, two values. Every other window prints each
// value once.
QStringList slipCopies(bool billNumber) {
    QStringList copies{u"Txt_RemitterFullName>Txt_RemitterFN 出票人全称"_s,
                       u"Lbl_RemitterAccount>Lbl_RemitterA 出票人帐号"_s,
                       u"Txt_RemitterBank>Txt_RemitterB 出票人开户银行"_s,
                       u"Txt_CheckTakerFullName>Txt_CheckTakerFN 收款人全称"_s,
                       u"Lbl_CheckTakerAccount>Lbl_CheckTakerA 收款人帐号"_s,
                       u"Txt_CheckTakerBank>Txt_CheckTakerB 收款人开户银行"_s,
                       u"Lbl_BillClass>Txt_BillC 票据种类"_s,
                       u"Txt_Sheet>Tx_Sheet 票据张数"_s};
    if (billNumber)
        copies << u"Txt_CheckCode>Txt_CheckC 票据号码"_s;
    return copies;
}

struct Derived {
    QStringList copies, apart;
};

const QMap<QString, Derived>& derivedCopies() {
    // 进帐单三's bill number prints from its own entry box on both parts, no copy of the other.
    static const QMap<QString, Derived> derived{
        {u"FrmReckon"_s, {slipCopies(true), {}}},
        {u"frmcq_agri_reckon"_s, {slipCopies(true), {}}},
        {u"FrmReckon_wuhan"_s, {slipCopies(false), {}}},
        {u"frmgsproxy"_s,
         {{u"Txt_RemitterFullName>Text1 委托人全称"_s, u"Lbl_RemitterAccount>Text2 委托人帐号"_s,
           u"Txt_PayeeFullName>Text3 收款人全称"_s, u"Lbl_PayeeAccount>Text4 收款人帐号"_s},
          {}}},
        // The purpose is one value on the face and the counterfoil; the payee is two, 票面收款人 and
        // 存根收款人, which the list fills alike and she may write apart.
        {u"FrmCheck"_s, {{u"Lbl_Purpose>Txt_Purpose 用途"_s}, {u"Txt_Payee|Lbl_Payee"_s}}},
        {u"FrmCheck_zhuanzhang"_s, {{u"Lbl_Purpose>Txt_Purpose 用途"_s}, {u"Txt_Payee|Lbl_Payee"_s}}},
        {u"Frmcheck_js"_s, {{u"Lbl_Purpose>Txt_Purpose 用途"_s}, {u"Txt_Payee|Lbl_Payee"_s}}},
    };
    return derived;
}

} // namespace

TEST_F(PrintedTwice, EveryWindowsDesignSaysWhatItsPagePrintsTwice) {
    QSet<QString> seen;
    forEveryVoucherWindow(everywindow::bankOf, [&](const QString& name, engine::VoucherForm& w) {
        seen << name;
        const engine::PrintedTwice twice = engine::valuesPrintedTwice(w.design());
        QStringList copies, apart;
        for (const engine::PrintedCopy& c : twice.copies)
            copies << c.kept + u'>' + c.other + u' ' + c.what;
        for (const auto& [one, other] : twice.apart)
            apart << one + u'|' + other;
        const Derived expected = derivedCopies().value(name);
        EXPECT_EQ(copies, expected.copies);
        EXPECT_EQ(apart, expected.apart);
    });
    for (const QString& name : derivedCopies().keys())
        EXPECT_TRUE(seen.contains(name)) << name.toStdString();
}

// The cheques print the purpose on the face and again on the counterfoil, and keep the face's. 货款 picked
// and 租金 typed over the counterfoil's box, the counterfoil printed 租金 beside the face's 货款 and the
// history kept 货款. Now the print is refused naming both, before anything is asked: nothing printed or
// kept, the cursor in the counterfoil's box. Picking a purpose then makes the two one again, and the
// cheque prints it on both and keeps it. A counterfoil the cheque does not print holds nothing back.
TEST_F(PrintedTwice, ACounterfoilPrintsThePurposeOfItsFace) {
    prog.exec(u"INSERT INTO purpose (用途) VALUES ('货款'), ('租金'), ('差旅费')"_s);
    const struct {
        const char* what;
        const char* picked;      // picked after the refusal
        bool counterfoilPrinted; // 打印存根
    } cases[] = {
        {"the same purpose picked again", "货款", true},
        {"another purpose picked", "差旅费", true},
        {"a counterfoil not printed", nullptr, false},
    };
    for (const char* window : {"FrmCheck", "FrmCheck_zhuanzhang", "Frmcheck_js"})
        for (const auto& k : cases) {
            SCOPED_TRACE(std::string(window) + ": " + k.what);
            const std::unique_ptr<engine::VoucherForm> w = open(QString::fromUtf8(window));
            ASSERT_TRUE(w);
            const engine::VoucherDesign& d = w->design();
            auto* purposes = w->ctl<ui::ComboBox>(u"Cmb_Purpose"_s);
            ASSERT_TRUE(purposes);
            purposes->pick(u"货款"_s);
            EXPECT_EQ(w->textOf(u"Txt_Purpose"_s), u"货款"_s);
            if (!k.counterfoilPrinted)
                w->ctl<QAbstractButton>(u"ChK_Counterfoil"_s)->click();
            EXPECT_EQ(w->isTicked(u"ChK_Counterfoil"_s), k.counterfoilPrinted);
            typeOver(*w, "Txt_Purpose", u"租金"_s);
            EXPECT_EQ(w->textOf(u"Lbl_Purpose"_s), u"货款"_s);
            const qsizetype rows = storedRows(d);
            msgs.clear();
            if (!k.counterfoilPrinted) {
                ASSERT_TRUE(print(*w)) << msgs.texts().join(u'|').toStdString();
                EXPECT_EQ(onPage(u"货款"_s), 1);
                EXPECT_EQ(onPage(u"租金"_s), 0);
                EXPECT_EQ(lastRow(d, "用途"), u"货款"_s);
                continue;
            }
            EXPECT_FALSE(print(*w));
            EXPECT_EQ(msgs.texts(), QStringList{u"存根用途“租金”与用途“货款”不同，请重输！"_s});
            EXPECT_EQ(storedRows(d), rows);
            EXPECT_EQ(QApplication::focusWidget(), w->control(u"Txt_Purpose"_s));

            const QString picked = QString::fromUtf8(k.picked);
            purposes->pick(picked);
            EXPECT_EQ(w->textOf(u"Lbl_Purpose"_s), picked);
            EXPECT_EQ(w->textOf(u"Txt_Purpose"_s), picked);
            msgs.clear();
            ASSERT_TRUE(print(*w)) << msgs.texts().join(u'|').toStdString();
            EXPECT_EQ(onPage(picked), 2);
            EXPECT_EQ(onPage(u"租金"_s), 0);
            EXPECT_EQ(lastRow(d, "用途"), picked);
            EXPECT_EQ(storedRows(d), rows + 1);
        }
}

// Which copy is the one kept, whatever order the design lists the copies in: the one the history keeps;
// where it keeps none, the one the others are copied from, else the list's first; where it keeps two, they
// are two values. A box the page does not print is no copy.
TEST(ValuesPrintedTwice, TheCopyKeptIsTheHistorysWhateverTheOrder) {
    using engine::ValueSource;
    const struct {
        const char* what;
        QStringList targets; // the list's, in order
        QStringList boxCopy; // a box copied into another: source, target
        QStringList kept;    // the boxes the history keeps, each in a column of its own
        QStringList unprinted;
        QStringList copies, apart;
    } cases[] = {
        {"kept second in the list", {u"Face"_s, u"Stub"_s}, {}, {u"Stub"_s}, {}, {u"Stub>Face 面用途"_s}, {}},
        {"kept first", {u"Stub"_s, u"Face"_s}, {}, {u"Stub"_s}, {}, {u"Stub>Face 面用途"_s}, {}},
        {"none kept", {u"Face"_s, u"Stub"_s}, {}, {}, {}, {u"Face>Stub 用途"_s}, {}},
        {"none kept, the copy of a box",
         {u"Stub"_s},
         {u"Stub"_s, u"Face"_s},
         {},
         {},
         {u"Stub>Face 面用途"_s},
         {}},
        {"both kept", {u"Face"_s, u"Stub"_s}, {}, {u"Face"_s, u"Stub"_s}, {}, {}, {u"Face|Stub"_s}},
        {"one not printed", {u"Face"_s, u"Stub"_s}, {}, {u"Face"_s}, {u"Stub"_s}, {}, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        engine::VoucherDesign d;
        d.copyParts = {QString(), u"存根"_s};
        d.adjuster.items = {engine::plainItem(u"存根用途"_s, u"Stub"_s),
                            engine::plainItem(u"面用途"_s, u"Face"_s)};
        d.listCopies = {{u"Cmb_Purpose"_s, k.targets}};
        if (!k.boxCopy.isEmpty())
            d.boxCopies = {{k.boxCopy[0], k.boxCopy[1]}};
        for (const QString& box : {u"Face"_s, u"Stub"_s})
            if (!k.unprinted.contains(box))
                d.print.items << engine::printAt(box, box);
        for (const QString& box : k.kept)
            d.history.columns << engine::recordColumn(box, ValueSource::Controls, {box});
        const engine::PrintedTwice twice = engine::valuesPrintedTwice(d);
        QStringList copies, apart;
        for (const engine::PrintedCopy& c : twice.copies)
            copies << c.kept + u'>' + c.other + u' ' + c.what;
        for (const auto& [one, other] : twice.apart)
            apart << one + u'|' + other;
        EXPECT_EQ(copies, k.copies);
        EXPECT_EQ(apart, k.apart);
    }
}
