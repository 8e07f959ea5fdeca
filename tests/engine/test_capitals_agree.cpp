// The amount in capitals is the amount that counts on a Chinese voucher, and a bank refuses a voucher
// whose capitals and figures differ; the form is spent. Where a window's form makes the capitals over its
// picture an ordinary box, a stray key or an input method's commit there printed 壹拾贰元整99 beside the
// cells of 12.00 while the history kept 12, with no word. The capitals print now only while they say the
// amount the figures say, in whatever writing the banks take (整 or 正, the 零 they leave to the writer,
// 人民币 before them); capitals that say another amount, or none, are refused before the record question
// with a word naming both, the capitals selected, nothing printed or kept. So are the transfer cheque's stub
// figures and its face date, which take typing too.
#include "engine/Amount.h"
#include "engine/EntryRules.h"
#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/Controls.h"
#include "tests/support/EveryWindowFills.h"
#include "tests/support/HostileText.h"
#include "tests/support/InputMethod.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Whether the cashier can type into the box.
bool takesTyping(const QWidget* box) {
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return !line->isReadOnly();
    auto* area = qobject_cast<const QPlainTextEdit*>(box);
    return area && !area->isReadOnly();
}

QString selectedText(const QWidget* box) {
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return line->selectedText();
    if (auto* area = qobject_cast<const QPlainTextEdit*>(box))
        return area->textCursor().selectedText();
    return {};
}

class CapitalsAgree : public EveryWindowPrinting {
  protected:
    // She clicks into the box and puts the cursor at the end of its text (`atEnd`) or before it.
    static void clickInto(QWidget* box, bool atEnd = true) {
        QApplication::setActiveWindow(box->window());
        QWidget* page = underMouse(box);
        QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(2, 2));
        const bool area = qobject_cast<QPlainTextEdit*>(box);
        QTest::keyClick(box, atEnd ? Qt::Key_End : Qt::Key_Home, area ? Qt::ControlModifier : Qt::NoModifier);
    }
    // 打印 clicked; whether a page went out.
    bool print(engine::VoucherForm& w) {
        const qsizetype jobs = printer.jobs.size();
        QTest::mouseClick(w.control(w.design().print.printButton), Qt::LeftButton);
        afterEvents();
        return printer.jobs.size() == jobs + 1;
    }
    // The texts of the last page, one after the other (a text split in two lines prints them in turn).
    QString page() const {
        QString all;
        for (const auto& t : printer.lastJob().texts)
            all += t.text;
        return all;
    }
    // A refused print: the one message, the box told with the focus in it and `selected` selected (by
    // default its whole text), nothing printed and no row kept.
    void expectRefused(engine::VoucherForm& w, QWidget* box, const QString& message,
                       const std::optional<QString>& selected = {}) {
        const qsizetype rows = storedRows(w.design());
        msgs.clear();
        EXPECT_FALSE(print(w));
        EXPECT_EQ(msgs.texts(), QStringList{message});
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(selectedText(box), selected.value_or(shownText(box)));
        EXPECT_EQ(storedRows(w.design()), rows);
    }
    // Where the cursor stands in the box.
    static int cursorIn(const QWidget* box) {
        if (auto* line = qobject_cast<const QLineEdit*>(box))
            return line->cursorPosition();
        auto* area = qobject_cast<const QPlainTextEdit*>(box);
        return area ? area->textCursor().position() : -1;
    }
};

} // namespace

// In every window whose capitals take typing: as the program wrote them they print; typed on ("99" by
// keys), given a digit by an input method's commit or a gap before them, they say no amount and are
// refused naming what to mend, only that selected (a Backspace takes the "99" away, where it took the whole
// text); written in another currency they say another amount and are refused naming both, the whole text
// selected; in another writing of the same amount (正 for 整, the currency's word before them), pasted
// whole, they print as she left them, the figures tidied for the page and the record (1234.50 kept as
// 1234.5) leaving them so, and the history keeps the row it kept before.
TEST_F(CapitalsAgree, TypedOverTheyPrintOnlyWhileTheySayTheFiguresAmount) {
    FakeInputMethod ime;
    QStringList windows;
    inEveryWindow([&](const everywindow::WindowCase& c, engine::VoucherForm& w) {
        const engine::VoucherDesign& d = w.design();
        QWidget* capitals = w.control(d.amount.capitalsTarget);
        if (!capitals || !takesTyping(capitals) || !capitals->isVisible())
            return;
        windows << c.window;
        EXPECT_FALSE(engine::readOnlyBoxes(d).contains(d.amount.capitalsTarget));
        const QString amount = w.textOf(d.amount.typedBox).trimmed();
        QString plain;
        ASSERT_EQ(engine::checkTypedAmount(amount, &plain), engine::AmountRefusal::None)
            << amount.toStdString();
        const QString figures = engine::figuresOf(plain);
        const QString written = shownText(capitals).remove(u'\n');
        ASSERT_FALSE(written.isEmpty());

        // As the program wrote them.
        msgs.clear();
        ASSERT_TRUE(print(w)) << msgs.texts().join(u'|').toStdString();
        EXPECT_TRUE(page().contains(written)) << page().toStdString();
        const QString row = lastStored(d);

        // Typed on: no amount, the stray figures named and selected.
        clickInto(capitals);
        typeKeys(capitals, u"99"_s);
        ASSERT_EQ(shownText(capitals).remove(u'\n'), written + u"99"_s);
        expectRefused(w, capitals, u"大写金额“%1”中多了“99”，请重输！"_s.arg(shownText(capitals)), u"99"_s);
        QTest::keyClick(capitals, Qt::Key_Backspace);
        EXPECT_EQ(shownText(capitals).remove(u'\n'), written);

        // The amount in another currency.
        const bool dollars = written.startsWith(u"美元"_s);
        const QString otherCurrency =
            dollars ? u"人民币"_s + written.mid(2)
                    : (d.amount.capitalsCurrency == u"人民币"_s ? u"美元"_s : u"人民币"_s) + written;
        pasteOver(capitals, otherCurrency);
        expectRefused(w, capitals, u"大写金额“%1”与小写金额 %2 不符，请重输！"_s.arg(otherCurrency, figures));

        // Blanks before them leave a gap after the form's printed 人民币(大写), where a figure could be
        // written in.
        const QString gap = u"\u3000\u3000"_s + written;
        pasteOver(capitals, gap);
        expectRefused(w, capitals, u"大写金额“%1”中不能留空，请重输！"_s.arg(gap), u"\u3000\u3000"_s);

        // Another writing of the amount, pasted over them: printed as she left it.
        QString other = written;
        if (other.endsWith(u'整'))
            other.back() = u'正';
        if (!dollars)
            other.prepend(d.amount.capitalsCurrency);
        pasteOver(capitals, other);
        ASSERT_EQ(shownText(capitals), other);
        msgs.clear();
        ASSERT_TRUE(print(w)) << msgs.texts().join(u'|').toStdString();
        EXPECT_TRUE(page().contains(other)) << page().toStdString();
        EXPECT_EQ(shownText(capitals), other);
        EXPECT_EQ(lastStored(d), row);

        // A digit committed by the input method before them.
        clickInto(capitals, false);
        ime.choose(u"9"_s);
        afterEvents();
        ASSERT_EQ(shownText(capitals), u"9"_s + other);
        expectRefused(w, capitals, u"大写金额“9%1”中多了“9”，请重输！"_s.arg(other), u"9"_s);
    });
    EXPECT_GT(windows.size(), 20) << windows.join(u' ').toStdString();
}

// Capitals typed over the amount's in the windows of a cheque in Hong Kong dollars and of a wire transfer:
// every writing the banks take prints as she wrote it (參 and 叄 for 叁, 零元 before the 角 or 分 of an
// amount below one yuan, which were refused as another amount); a writing of the amount the banks forbid is
// told what to mend, the cursor where the missing character belongs, and once she types it there the page
// prints; another amount is told as such, the whole text selected.
TEST_F(CapitalsAgree, EveryWritingTheBanksTakePrintsAndAForbiddenOneSaysWhatToMend) {
    const struct {
        const char* amount;
        const char* capitals;
        const char* mend = nullptr;     // what the refusal says after the quoted capitals; null: it prints
        const char* selected = nullptr; // selected after the refusal; null: the whole text
        int cursor = -1;                // where the cursor then stands, where nothing is selected
        const char* typed = nullptr;    // typed there (nothing: the selection rubbed out), it prints
    } cases[] = {
        {"30000", "參萬元整"},
        {"30000", "叄萬圓正"},
        {"0.5", "零元伍角"},
        {"0.01", "零元壹分"},
        {"0.33", "零元叁角叁分"},
        {"0.33", "零元參角參分"},
        {"12.05", "壹拾贰元伍分", "中“元”后少了“零”", "", 4, "零"},
        {"105", "壹佰伍元整", "中“佰”后少了“零”", "", 2, "零"},
        {"12", "壹拾贰元", "中“元”后少了“整”", "", 4, "整"},
        {"12", "拾贰元整", "前少了“壹”", "", 0, "壹"},
        {"0.5", "零元零伍角", "中多了“零”", "零", -1, ""},
        {"12", "壹拾叁元整", "与小写金额 12.00 不符"},
    };
    for (const char* window : {"FrmForeign", "FrmTeleCredence"})
        inWindow(QString::fromUtf8(window), [&](const everywindow::WindowCase&, engine::VoucherForm& w) {
            const engine::VoucherDesign& d = w.design();
            QWidget* capitals = w.control(d.amount.capitalsTarget);
            ASSERT_TRUE(takesTyping(capitals));
            for (const auto& c : cases) {
                SCOPED_TRACE(c.capitals);
                everywindow::fillBox(&w, d.amount.typedBox, QString::fromUtf8(c.amount));
                const QString written = QString::fromUtf8(c.capitals);
                pasteOver(capitals, written);
                if (c.mend) {
                    const QString message =
                        u"大写金额“%1”%2，请重输！"_s.arg(written, QString::fromUtf8(c.mend));
                    if (!c.selected) {
                        expectRefused(w, capitals, message);
                        continue;
                    }
                    expectRefused(w, capitals, message, QString::fromUtf8(c.selected));
                    if (c.cursor >= 0) {
                        EXPECT_EQ(cursorIn(capitals), c.cursor);
                    }
                    if (*c.typed)
                        typeKeys(capitals, QString::fromUtf8(c.typed));
                    else
                        QTest::keyClick(capitals, Qt::Key_Delete);
                }
                msgs.clear();
                EXPECT_TRUE(print(w)) << msgs.texts().join(u'|').toStdString();
                EXPECT_TRUE(page().contains(shownText(capitals))) << page().toStdString();
            }
        });
}

// Where the amount is empty the capitals are too, and nothing is judged; capitals she types with no
// amount, or rubs out beside one, say something the figures do not, and are refused naming the empty one.
TEST_F(CapitalsAgree, AnEmptySideIsNamedAsEmpty) {
    inWindow(u"FrmTeleCredence"_s, [&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        QWidget* capitals = w.control(u"Lbl_Money"_s);
        everywindow::fillBox(&w, u"Txt_Money"_s, QString());
        ASSERT_EQ(shownText(capitals), QString());
        msgs.clear();
        EXPECT_TRUE(print(w)) << msgs.texts().join(u'|').toStdString();

        clickInto(capitals);
        typeKeys(capitals, u"壹拾贰元整"_s);
        expectRefused(w, capitals, u"大写金额“壹拾贰元整”与小写金额（空）不符，请重输！"_s);

        everywindow::fillBox(&w, u"Txt_Money"_s, u"12"_s);
        ASSERT_EQ(shownText(capitals), u"壹拾贰元整"_s);
        clickInto(capitals);
        emptyByKeys(capitals);
        const qsizetype rows = storedRows(w.design());
        msgs.clear();
        EXPECT_FALSE(print(w));
        EXPECT_EQ(msgs.texts(), QStringList{u"大写金额（空）与小写金额 12.00 不符，请重输！"_s});
        EXPECT_EQ(QApplication::focusWidget(), capitals);
        EXPECT_EQ(storedRows(w.design()), rows);

        // Written again as the amount says it, she prints.
        typeKeys(capitals, u"壹拾贰元正"_s);
        msgs.clear();
        EXPECT_TRUE(print(w)) << msgs.texts().join(u'|').toStdString();
        EXPECT_TRUE(page().contains(u"壹拾贰元正"_s));
    });
}

// The transfer cheque's and the real-time payment voucher's face and stub take typing too: the stub figures
// print only while they are the amount's (its mark first), the face date only while it is the stub's date in
// the capitals a cheque takes.
TEST_F(CapitalsAgree, TheTransferChequesStubFiguresAndFaceDateAreJudgedToo) {
    for (const QString& window : {u"FrmCheck_zhuanzhang"_s, u"Frmcheck_js"_s})
        inWindow(window, [&](const everywindow::WindowCase&, engine::VoucherForm& w) {
            SCOPED_TRACE(window.toStdString());
            QWidget* stub = w.control(u"LblMoney"_s);
            ASSERT_TRUE(takesTyping(stub));
            ASSERT_EQ(shownText(stub), u"￥1234.50"_s);
            w.ctl<ui::CheckBox>(u"ChK_Counterfoil"_s)->setSet(true);
            for (const char* same : {"￥1234.5", "¥1234.50"}) {
                pasteOver(stub, QString::fromUtf8(same));
                msgs.clear();
                EXPECT_TRUE(print(w)) << same << msgs.texts().join(u'|').toStdString();
                EXPECT_TRUE(page().contains(QString::fromUtf8(same))) << same;
            }
            for (const char* other : {"￥1234.59", "$1234.50"}) {
                pasteOver(stub, QString::fromUtf8(other));
                expectRefused(
                    w, stub,
                    u"存根金额“%1”与小写金额 1234.50 不符，请重输！"_s.arg(QString::fromUtf8(other)));
            }
            // The amount's figures without the mark, or with a gap after it, are told what to mend: the
            // figures the message named were the same. The cursor stands where the mark belongs, and she
            // types it.
            pasteOver(stub, u"1234.50"_s);
            expectRefused(w, stub, u"存根金额“1234.50”前少了“￥”，请重输！"_s, QString());
            EXPECT_EQ(cursorIn(stub), 0);
            typeKeys(stub, u"￥"_s);
            msgs.clear();
            EXPECT_TRUE(print(w)) << msgs.texts().join(u'|').toStdString();
            EXPECT_TRUE(page().contains(u"￥1234.50"_s));
            pasteOver(stub, u"￥ 1234.50"_s);
            expectRefused(w, stub, u"存根金额“￥ 1234.50”中不能留空，请重输！"_s, u" "_s);
            pasteOver(stub, u"￥12 34.50"_s);
            expectRefused(w, stub, u"存根金额“￥12 34.50”中不能留空，请重输！"_s, u" "_s);
            pasteOver(stub, u"￥1234.50"_s);

            everywindow::fillBox(&w, u"Txt_Year"_s, u"2026"_s);
            everywindow::fillBox(&w, u"Txt_Month"_s, u"1"_s);
            everywindow::fillBox(&w, u"Txt_Day"_s, u"5"_s);
            QWidget* year = w.control(u"Lbl_Year"_s);
            ASSERT_TRUE(takesTyping(year));
            ASSERT_EQ(shownText(year), u"贰零贰陆"_s);
            ASSERT_EQ(w.textOf(u"Lbl_Month"_s), u"零壹"_s);
            pasteOver(year, u"贰零贰柒"_s);
            expectRefused(w, year,
                          u"大写日期“贰零贰柒年零壹月零伍日”与小写日期 2026年1月5日 不符，请重输！"_s);
            QWidget* month = w.control(u"Lbl_Month"_s);
            pasteOver(year, u"贰零贰陆"_s);
            pasteOver(month, u"壹"_s); // a cheque writes 零壹月
            expectRefused(w, month, u"大写日期“贰零贰陆年壹月零伍日”中“壹”应写作“零壹”，请重输！"_s);
            typeKeys(month, u"零壹"_s);
            ASSERT_EQ(shownText(month), u"零壹"_s);
            msgs.clear();
            EXPECT_TRUE(print(w)) << msgs.texts().join(u'|').toStdString();

            // A month from 3 to 9 needs no 零 (only 壹, 贰 and 壹拾 must have one), a day below 10 does; 陸
            // is 陆; nothing stands before a part.
            everywindow::fillBox(&w, u"Txt_Month"_s, u"6"_s);
            ASSERT_EQ(w.textOf(u"Lbl_Month"_s), u"零陆"_s);
            pasteOver(month, u"陸"_s);
            msgs.clear();
            EXPECT_TRUE(print(w)) << msgs.texts().join(u'|').toStdString();
            EXPECT_TRUE(page().contains(u"陸"_s)) << page().toStdString();
            QWidget* day = w.control(u"Lbl_Day"_s);
            pasteOver(day, u"陆"_s);
            expectRefused(w, day, u"大写日期“贰零贰陆年陸月陆日”与小写日期 2026年6月5日 不符，请重输！"_s);
            pasteOver(day, u"零伍"_s);
            pasteOver(month, u" 零陆"_s);
            expectRefused(w, month, u"大写日期“贰零贰陆年 零陆月零伍日”中“ 零陆”应写作“零陆”，请重输！"_s);
        });
}

// A face date or capitals that say another number than the stub's are two copies that differ, whichever of
// them is right: 「不符」 naming both, the whole part or text selected, nothing printed; never told to be
// written as the stub's (叁拾 for the 3rd was told 「“叁拾”应写作“零叁”」, 壹拾 for January 「应写作“零壹”」,
// and she took the stub for right where it was her slip). Typed over the face as she types, or pasted.
TEST_F(CapitalsAgree, AnotherNumberThanTheStubsIsToldAsDiffering) {
    const struct {
        const char* box;
        const char* written;
        const char* month;
        const char* day;
        const char* message;
    } cases[] = {
        {"Lbl_Day", "叁拾", "1", "3", "大写日期“贰零贰陆年零壹月叁拾日”与小写日期 2026年1月3日 不符"},
        {"Lbl_Day", "叁拾壹", "1", "3", "大写日期“贰零贰陆年零壹月叁拾壹日”与小写日期 2026年1月3日 不符"},
        {"Lbl_Day", "壹拾伍", "1", "5", "大写日期“贰零贰陆年零壹月壹拾伍日”与小写日期 2026年1月5日 不符"},
        {"Lbl_Day", "贰拾", "1", "2", "大写日期“贰零贰陆年零壹月贰拾日”与小写日期 2026年1月2日 不符"},
        {"Lbl_Month", "壹拾", "1", "3", "大写日期“贰零贰陆年壹拾月零叁日”与小写日期 2026年1月3日 不符"},
        {"Lbl_Month", "壹拾贰", "2", "3", "大写日期“贰零贰陆年壹拾贰月零叁日”与小写日期 2026年2月3日 不符"},
        {"Lbl_Year", "贰零贰伍", "1", "3", "大写日期“贰零贰伍年零壹月零叁日”与小写日期 2026年1月3日 不符"},
        {"Lbl_Money", "壹拾贰元伍", "1", "3", "大写金额“壹拾贰元伍”与小写金额 12.00 不符"},
        {"Lbl_Money", "壹仟贰佰", "1", "3", "大写金额“壹仟贰佰”与小写金额 12.00 不符"},
    };
    inWindow(u"FrmCheck_zhuanzhang"_s, [&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        everywindow::fillBox(&w, u"Txt_Money"_s, u"12"_s);
        for (const auto& c : cases)
            for (const bool typed : {true, false}) {
                SCOPED_TRACE(u"%1 %2"_s.arg(QString::fromUtf8(c.written), typed ? u"typed"_s : u"pasted"_s)
                                 .toStdString());
                everywindow::fillBox(&w, u"Txt_Year"_s, u"2026"_s);
                everywindow::fillBox(&w, u"Txt_Month"_s, QString::fromUtf8(c.month));
                everywindow::fillBox(&w, u"Txt_Day"_s, QString::fromUtf8(c.day));
                QWidget* box = w.control(QString::fromUtf8(c.box));
                ASSERT_TRUE(takesTyping(box));
                const QString stubs = shownText(box);
                if (typed) {
                    clickInto(box);
                    emptyByKeys(box);
                    typeKeys(box, QString::fromUtf8(c.written));
                } else {
                    pasteOver(box, QString::fromUtf8(c.written));
                }
                ASSERT_EQ(shownText(box), QString::fromUtf8(c.written));
                expectRefused(w, box, QString::fromUtf8(c.message) + u"，请重输！"_s);
                // Written again as the program wrote it, it prints.
                pasteOver(box, stubs);
                msgs.clear();
                EXPECT_TRUE(print(w)) << msgs.texts().join(u'|').toStdString();
            }
    });
}

// A writing of the right amount or date that the form does not take is told what to mend, never 「不符」:
// small numerals, 两 or 园 in the capitals, the currency's word twice, a unit left out, the amount in
// figures; a separator, another name of the mark, a third decimal or a stray after them in the stub
// figures; a face date's part without the 零 the banks write, or in small numerals, also digit by digit.
// Only what she wrote wrongly is selected (the cursor where a missing character belongs; a face date's part
// whole, as the words name it), her next keys mend it, and the page prints what she mended; full-width stub
// figures are the figures and print as she wrote them.
TEST_F(CapitalsAgree, ARightAmountOrDateWrittenOtherwiseSaysWhatToMend) {
    struct Round {
        const char* message; // after the quoted text
        const char* selected;
        const char* typed; // typed over the selection; empty: Delete
    };
    const struct {
        const char* window;
        const char* box;
        const char* written;
        std::vector<Round> rounds; // none: it prints as written
        const char* day = "5";
        const char* month = "1";
        const char* amount = nullptr; // null: as the window was filled (1234.50)
    } cases[] = {
        {"FrmCheck_zhuanzhang",
         "Lbl_Money",
         "一千二百三十四元五角整",
         {{"中“一千二百三十四”应用大写数字写作“壹仟贰佰叁拾肆”，“五”应用大写数字写作“伍”", "一千二百三十四",
           "壹仟贰佰叁拾肆"},
          {"中“五”应用大写数字写作“伍”", "五", "伍"}}},
        {"Frmproxy",
         "Lbl_Money",
         "一千二百三十四元五角",
         {{"中“一千二百三十四”应用大写数字写作“壹仟贰佰叁拾肆”，“五”应用大写数字写作“伍”", "一千二百三十四",
           "壹仟贰佰叁拾肆"},
          {"中“五”应用大写数字写作“伍”", "五", "伍"}}},
        {"FrmTeleCredence",
         "Lbl_Money",
         "壹仟两佰叁拾肆元伍角整",
         {{"中“两”应用大写数字写作“贰”", "两", "贰"}}},
        {"FrmCheck_zhuanzhang",
         "Lbl_Money",
         "人民币人民币壹仟贰佰叁拾肆元伍角整",
         {{"中“人民币”只写一次", "人民币", ""}}},
        {"FrmCheck_zhuanzhang", "Lbl_Money", "壹仟贰佰叁拾肆园伍角整", {{"中“园”应写作“元”", "园", "元"}}},
        {"FrmCheck_zhuanzhang", "Lbl_Money", "壹仟贰佰叁拾肆 元伍角整", {{"中不能留空", " ", ""}}},
        {"Frmproxy", "Lbl_Money", "壹仟贰佰叁拾肆x元伍角", {{"中多了“x”", "x", ""}}},
        {"FrmCheck_zhuanzhang", "LblMoney", "￥1,234.50", {{"中分隔符“,”要去掉", ",", ""}}},
        {"FrmCheck_zhuanzhang", "LblMoney", "RMB1234.50", {{"中“RMB”应写作“￥”", "RMB", "￥"}}},
        {"FrmCheck_zhuanzhang", "LblMoney", "￥１２３４．５０", {}},
        {"Frmcheck_js", "LblMoney", "￥1，234.5", {{"中分隔符“，”要去掉", "，", ""}}},
        // A unit left out; the first of two faults selected, both named.
        {"FrmCheck_zhuanzhang",
         "Lbl_Money",
         "壹仟贰佰",
         {{"中“佰”后少了“元整”", "", "元整"}},
         "5",
         "1",
         "1200"},
        {"FrmCheck_zhuanzhang",
         "Lbl_Money",
         "壹拾贰伍角",
         {{"中“贰”后少了“元”", "", "元"}},
         "5",
         "1",
         "12.5"},
        {"Frmproxy", "Lbl_Money", "壹拾贰元伍", {{"中“伍”后少了“角”", "", "角"}}, "5", "1", "12.5"},
        {"FrmCheck_zhuanzhang",
         "Lbl_Money",
         "壹仟零伍分",
         {{"中“仟”后少了“元”", "", "元"}},
         "5",
         "1",
         "1000.05"},
        {"FrmTeleCredence",
         "Lbl_Money",
         "壹佰伍",
         {{"中“佰”后少了“零”，“伍”后少了“元整”", "", "零"}, {"中“伍”后少了“元整”", "", "元整"}},
         "5",
         "1",
         "105"},
        // The amount in figures where the capitals belong.
        {"Frmcheck_js",
         "Lbl_Money",
         "1004.50",
         {{"应用大写数字写作“壹仟零肆元伍角整”", "1004.50", "壹仟零肆元伍角整"}},
         "5",
         "1",
         "1004.5"},
        {"FrmJz_cash",
         "Lbl_Money",
         "12.5",
         {{"应用大写数字写作“壹拾贰元伍角整”", "12.5", "壹拾贰元伍角整"}},
         "5",
         "1",
         "12.5"},
        {"Frm_MSCash",
         "Lbl_Money",
         "12.5",
         {{"应用大写数字写作“壹拾贰元伍角整”", "12.5", "壹拾贰元伍角整"}},
         "5",
         "1",
         "12.5"},
        {"FrmForeign",
         "Lbl_Money",
         "12元整",
         {{"应用大写数字写作“壹拾贰元整”", "12元整", "壹拾贰元整"}},
         "5",
         "1",
         "12"},
        {"FrmForeign",
         "Lbl_Money",
         "12.00元",
         {{"应用大写数字写作“壹拾贰元整”", "12.00元", "壹拾贰元整"}},
         "5",
         "1",
         "12"},
        {"Frm_Load",
         "Lbl_Money",
         "12元",
         {{"应用大写数字写作“壹拾贰元整”", "12元", "壹拾贰元整"}},
         "5",
         "1",
         "12"},
        {"Frm_Load",
         "Lbl_Money",
         "人民币12元整",
         {{"中“12元整”应用大写数字写作“壹拾贰元整”", "12元整", "壹拾贰元整"}},
         "5",
         "1",
         "12"},
        // A third decimal, a stray after the stub figures.
        {"FrmCheck_zhuanzhang", "LblMoney", "￥1234.500", {{"中多了“0”", "0", ""}}},
        {"FrmCheck_zhuanzhang", "LblMoney", "￥1234.50元", {{"中多了“元”", "元", ""}}},
        {"FrmCheck_zhuanzhang", "Lbl_Day", "壹拾", {{"中“壹拾”应写作“零壹拾”", "壹拾", "零壹拾"}}, "10"},
        {"FrmCheck_zhuanzhang", "Lbl_Day", "伍", {{"中“伍”应写作“零伍”", "伍", "零伍"}}},
        {"FrmCheck_zhuanzhang",
         "Lbl_Year",
         "二〇二六",
         {{"中“二〇二六”应用大写数字写作“贰零贰陆”", "二〇二六", "贰零贰陆"}}},
        {"FrmCheck_zhuanzhang",
         "Lbl_Month",
         "一〇",
         {{"中“一〇”应用大写数字写作“零壹拾”", "一〇", "零壹拾"}},
         "5",
         "10"},
        {"Frmcheck_js",
         "Lbl_Month",
         "一二",
         {{"中“一二”应用大写数字写作“壹拾贰”", "一二", "壹拾贰"}},
         "5",
         "12"},
    };
    for (const auto& c : cases)
        inWindow(QString::fromUtf8(c.window), [&](const everywindow::WindowCase&, engine::VoucherForm& w) {
            SCOPED_TRACE(c.written);
            if (auto* counterfoil = w.ctl<ui::CheckBox>(u"ChK_Counterfoil"_s))
                counterfoil->setSet(true);
            if (c.amount)
                everywindow::fillBox(&w, w.design().amount.typedBox, QString::fromUtf8(c.amount));
            const QString box = QString::fromUtf8(c.box);
            const bool dated = box.startsWith(u"Lbl_"_s) && box != u"Lbl_Money"_s;
            if (dated) {
                everywindow::fillBox(&w, u"Txt_Year"_s, u"2026"_s);
                everywindow::fillBox(&w, u"Txt_Month"_s, QString::fromUtf8(c.month));
                everywindow::fillBox(&w, u"Txt_Day"_s, QString::fromUtf8(c.day));
            }
            QWidget* copy = w.control(box);
            ASSERT_TRUE(copy && takesTyping(copy));
            const QString row = storedRows(w.design()) ? lastStored(w.design()) : QString();
            pasteOver(copy, QString::fromUtf8(c.written));
            for (const Round& r : c.rounds) {
                // The face date is quoted whole, as the page prints it.
                const QString quoted = dated ? u"%1年%2月%3日"_s.arg(shownText(w.control(u"Lbl_Year"_s)),
                                                                     shownText(w.control(u"Lbl_Month"_s)),
                                                                     shownText(w.control(u"Lbl_Day"_s)))
                                             : shownText(copy);
                const QString what = dated                  ? u"大写日期"_s
                                     : box == u"LblMoney"_s ? u"存根金额"_s
                                                            : u"大写金额"_s;
                const QString message =
                    u"%1“%2”%3，请重输！"_s.arg(what, quoted, QString::fromUtf8(r.message));
                expectRefused(w, copy, message, QString::fromUtf8(r.selected));
                if (*r.typed)
                    typeKeys(copy, QString::fromUtf8(r.typed));
                else
                    QTest::keyClick(copy, Qt::Key_Delete);
            }
            const QString mended = shownText(copy).remove(u'\n');
            msgs.clear();
            ASSERT_TRUE(print(w)) << msgs.texts().join(u'|').toStdString();
            EXPECT_TRUE(page().contains(mended)) << page().toStdString();
            if (c.rounds.empty()) {
                EXPECT_EQ(mended, QString::fromUtf8(c.written));
            }
        });
}

// 打印封口 blanks the amount's capitals and stub figures whichever comes first, the tick or the amount:
// ticked after the amount it empties them at once, on the screen and the page, in the cash cheque and the
// transfer cheque alike, and the print never refuses capitals of an amount she can see; cleared, it writes
// them again.
TEST_F(CapitalsAgree, TheCloseTickBlanksTheAmountTextsAtOnce) {
    for (const QString& window : {u"FrmCheck"_s, u"FrmCheck_zhuanzhang"_s, u"Frmcheck_js"_s})
        inWindow(window, [&](const everywindow::WindowCase&, engine::VoucherForm& w) {
            SCOPED_TRACE(window.toStdString());
            auto* close = w.ctl<ui::CheckBox>(u"Check_FK"_s);
            ASSERT_TRUE(close);
            const QString capitals = w.textOf(u"Lbl_Money"_s), figures = w.textOf(u"LblMoney"_s);
            ASSERT_FALSE(capitals.isEmpty());
            QTest::mouseClick(close, Qt::LeftButton, {}, QPoint(6, close->height() / 2));
            ASSERT_TRUE(close->isChecked());
            EXPECT_EQ(w.textOf(u"Lbl_Money"_s), QString());
            EXPECT_EQ(w.textOf(u"LblMoney"_s), QString());
            msgs.clear();
            ASSERT_TRUE(print(w)) << msgs.texts().join(u'|').toStdString();
            EXPECT_TRUE(msgs.texts().filter(u"不符"_s).isEmpty());
            EXPECT_FALSE(page().contains(capitals)) << page().toStdString();
            EXPECT_FALSE(page().contains(u"1234"_s)) << page().toStdString();

            QTest::mouseClick(close, Qt::LeftButton, {}, QPoint(6, close->height() / 2));
            ASSERT_FALSE(close->isChecked());
            EXPECT_EQ(w.textOf(u"Lbl_Money"_s), capitals);
            EXPECT_EQ(w.textOf(u"LblMoney"_s), figures);
        });
}
