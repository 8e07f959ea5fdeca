// What the cash cheque's boxes take: the hostile texts typed and pasted into its lists and its text
// area arrive as they can be shown (and are copied, printed and stored so), a name pasted in several
// lines or cells is refused; each box takes what it
// holds, and a paste past that, by the keys or the menu, changes nothing, however long, and says so; the
// amount's paste is judged by the amount it makes.
#include "ChequeFixture.h"

#include "platform/ui/boxes/InputFilter.h"
#include "tests/support/HostileText.h"

#include <QTest>

namespace {

QString unbrokenPage() {
    QString page;
    while (page.size() < 100000)
        page += QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    return page.left(100000);
}

} // namespace

TEST_F(ChequeTest, ListsAndAreasKeepOnlyWhatCanBeShownTypedOrPasted) {
    open();
    const QString notOneItem = QStringLiteral("粘贴的内容不止一行或一格，没有粘贴。");
    for (const HostileText& h : hostileTexts()) {
        SCOPED_TRACE(h.what);
        // A name is one item: pasted in several lines or cells it is refused, never joined.
        const bool severalItems = h.lines != h.oneLine || h.text.contains(QLatin1Char('\t'));
        const QStringList told = severalItems ? QStringList{notOneItem} : QStringList{};
        // The payee list's text goes to the stub's area and the face's box as it changes.
        emptyByKeys(combo("Cmb_Payee"));
        msgs.clear();
        pasteOver(combo("Cmb_Payee"), h.text);
        for (const char* box : {"Cmb_Payee", "Txt_Payee", "Lbl_Payee"})
            EXPECT_EQ(text(box), severalItems ? QString() : h.oneLine) << "pasted, " << box;
        EXPECT_EQ(msgs.texts(), told);
        emptyByKeys(combo("Cmb_Payee"));
        typeKeys(combo("Cmb_Payee"), h.text);
        for (const char* box : {"Cmb_Payee", "Txt_Payee", "Lbl_Payee"})
            EXPECT_EQ(text(box), h.oneLine) << "typed, " << box;
        // The stub's area takes no line break typed (the page and the record keep the name on one line).
        auto* area = find<QPlainTextEdit>("Txt_Payee");
        msgs.clear();
        pasteOver(area, h.text);
        EXPECT_EQ(text("Txt_Payee"), severalItems ? h.oneLine : h.lines) << "pasted into the area";
        EXPECT_EQ(msgs.texts(), told);
        emptyByKeys(area);
        typeKeys(area, h.text);
        EXPECT_EQ(text("Txt_Payee"), h.oneLine) << "typed into the area";
    }
    msgs.clear();

    // What prints and what is stored is what the boxes show.
    pasteOver(combo("Cmb_Payee"), QStringLiteral("甲公司") + QChar(7) + QStringLiteral("\r\n"));
    box("Txt_Money")->setText(QStringLiteral("12"));
    click("Img_Print");
    EXPECT_TRUE(printer.find(QStringLiteral("甲公司")));
    EXPECT_EQ(tp.scalar(QStringLiteral("select 票面收款人 from checkinfo")), QStringLiteral("甲公司"));
}

TEST_F(ChequeTest, EachBoxTakesWhatItHoldsAndAPageIsRefusedWholeWithAWord) {
    open();
    const struct {
        const char* box;
        int most;
    } boxes[] = {
        {"Cmb_Payee", 50},     {"Txt_Payee", 50}, {"Cmb_Purpose", 50}, {"Cmb_Remitter", 32},
        {"Cmb_BankName", 50},  {"Txt_Day", 4},    {"Txt_Psd", 50},     {"Txt_AppendInfo", 50},
        {"Txt_CheckCode", 50}, {"Txt_up", 10},    {"Com_Printer", 50},
    };
    const QString page = unbrokenPage();
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.box);
        QWidget* w = find<QWidget>(b.box);
        EXPECT_EQ(ui::inputLimit(w), b.most);
        const QString before = text(b.box);
        for (const PasteWay& p : pasteWays()) {
            SCOPED_TRACE(p.what);
            msgs.clear();
            pasteOver(w, page, p.way);
            EXPECT_EQ(text(b.box), before);
            // Told once, with the box's limit.
            EXPECT_EQ(msgs.texts(),
                      QStringList{QStringLiteral("粘贴的内容超过 %1 个字符，没有粘贴。").arg(b.most)});
        }
    }
    msgs.clear();
    // The year has no length of its own: it is judged by its digits, and a page is no year.
    EXPECT_EQ(ui::inputLimit(box("Txt_Year")), 0);
    for (const PasteWay& p : pasteWays()) {
        SCOPED_TRACE(p.what);
        const QString before = text("Txt_Year");
        msgs.clear();
        pasteOver(box("Txt_Year"), page, p.way);
        EXPECT_EQ(text("Txt_Year"), before);
        EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("输入的年份必须是数据型数据，请重输!")});
    }
    msgs.clear();

    // A name of the list's length is taken and copied; one character more is not typed.
    pasteOver(combo("Cmb_Payee"), QString(50, u'名'));
    typeKeys(combo("Cmb_Payee"), QStringLiteral("x"));
    EXPECT_EQ(text("Txt_Payee"), QString(50, u'名'));
    EXPECT_EQ(text("Lbl_Payee"), QString(50, u'名'));

    // The amount has no length of its own and is never cut: a paste is judged by the amount it makes. A
    // page of letters is no amount and one whole digit more is too large: each is told, any way it is
    // pasted, and the box keeps its amount.
    EXPECT_EQ(ui::inputLimit(box("Txt_Money")), 0);
    box("Txt_Money")->clear();
    typeKeys(box("Txt_Money"), QStringLiteral("12345678"));
    const struct {
        QString pasted, message;
    } refused[] = {{page, QStringLiteral("金额应是数据，请重输!")},
                   {QStringLiteral("1234567890.50"),
                    QStringLiteral("金额超出本凭证可填写的位数，最大为 999999999.99，请重输!")}};
    for (const auto& r : refused)
        for (const PasteWay& p : pasteWays()) {
            SCOPED_TRACE(p.what);
            msgs.clear();
            pasteOver(box("Txt_Money"), r.pasted, p.way);
            EXPECT_EQ(text("Txt_Money"), QStringLiteral("12345678"));
            EXPECT_EQ(msgs.texts(), QStringList{r.message});
        }
    msgs.clear();
    QTest::keyClick(box("Txt_Money"), Qt::Key_End);
    typeKeys(box("Txt_Money"), QStringLiteral("9."));
    EXPECT_EQ(text("Txt_Money"), QStringLiteral("123456789."));
    EXPECT_EQ(text("Lbl_Money"), QStringLiteral("壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖元整"));
    EXPECT_TRUE(msgs.shown.isEmpty());
}

TEST_F(ChequeTest, AStoredPayeeArrivesCleanInTheListAndTheBoxes) {
    tp.exec(QStringLiteral("INSERT INTO payee (收款人全称, 收款人帐号) VALUES (?, ?)"),
            {QStringLiteral("乙") + QChar(0x1B) + QStringLiteral("公司\r\n"), QStringLiteral("111")});
    open();
    EXPECT_EQ(entries(combo("Cmb_Payee")), QStringList{QStringLiteral("乙公司")});
    combo("Cmb_Payee")->pick(0);
    for (const char* box : {"Cmb_Payee", "Txt_Payee", "Lbl_Payee"})
        EXPECT_EQ(text(box), QStringLiteral("乙公司")) << box;
}
