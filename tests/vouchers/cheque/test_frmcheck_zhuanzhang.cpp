// The transfer cheque is the cash cheque's window on its own table: these tests cover what differs.
#include "ChequeFixture.h"

#include "app/Utf8.h"
#include "app/WindowRegistry.h"
#include "engine/Handover.h"
#include "engine/PrintMath.h"
#include "platform/ui/Twips.h"
#include "vouchers/cheque/FrmCheck_zhuanzhang.h"

#include <QTimer>

namespace {

const QString kDotH = u("针式打印机_横向靠左进纸");
const QString kDotV = u("针式打印机_纵向靠左进纸");
const QString kLaserL = u("激光打印机_纵向靠左进纸");
const QString kLaserC = u("激光打印机_纵向居中进纸");

class TransferTest : public ChequeTest {
  protected:
    // Opened as the tree opens it: by name, with the type caption set.
    void openTransfer() {
        QDialog* d = createWindow(u("FrmCheck_zhuanzhang"));
        ASSERT_TRUE(d);
        w.reset(dynamic_cast<FrmCheck*>(d));
        ASSERT_TRUE(w);
        find<QLabel>("CmbType")->setText(u("转账支票"));
    }
    LayoutRows transferRows() { return {tp, u("checkformat_zhuanzhang"), u("开户银行和支票类型"), bank}; }
    QString zz(const QString& col, const QString& type = kDotH) { return transferRows().text(col, type); }
    void markTransfer(const QString& type) { transferRows().markOnly(type); }
    // Device point of a layout pair of the transfer row, with an offset in layout units.
    QPoint at(const QString& type, const char* left, const char* top, double dx = 0, double dy = 0) {
        return {engine::layoutToDevice(300, zz(u("整体与左"), type).toDouble() +
                                                zz(u(left), type).toDouble() + dx),
                engine::layoutToDevice(300, zz(u("整体与上"), type).toDouble() + zz(u(top), type).toDouble() +
                                                dy)};
    }
    // Every place the last page printed the text at.
    QList<QPoint> printedAt(const QString& t) const {
        QList<QPoint> at;
        for (const auto& x : printer.lastJob().texts)
            if (x.text == t)
                at << QPoint(x.x, x.y);
        return at;
    }
};

} // namespace

TEST_F(TransferTest, OpensOnItsOwnRowWithItsOwnCaptionsAndPlaces) {
    markTransfer(kLaserC);
    openTransfer();
    EXPECT_EQ(w->objectName(), u("FrmCheck_zhuanzhang"));
    EXPECT_EQ(w->windowTitle(), u("编辑和打印支票"));
    EXPECT_EQ(text("Com_Printer"), kLaserC); // the cash cheque's row in use is the horizontal one
    EXPECT_TRUE(
        find<QLabel>("Img_Format")->property("pictureFile").toString().endsWith(u("Checkprint_ZM.jpg")));
    EXPECT_EQ(text("Cmd_zhuanzhang"), u("导出位置数据至现金支票"));
    EXPECT_EQ(w->size(), QSize(tw(12855), tw(8475)));
    EXPECT_EQ(find<QWidget>("Cmd_Reckoning")->pos(), QPoint(tw(1200), tw(2880)));
    EXPECT_EQ(find<QWidget>("Cmd_Reckon")->pos(), QPoint(tw(2160), tw(2880)));
    EXPECT_EQ(find<QWidget>("Cmd_Quit")->pos(), QPoint(tw(3120), tw(2880)));
    EXPECT_EQ(find<QWidget>("PostInput_Money")->pos(), QPoint(tw(9600), tw(1785)));
    EXPECT_TRUE(find<QWidget>("Cmd_Backbook")->isEnabled());
    EXPECT_TRUE(msgs.shown.isEmpty());

    w.reset();
    tp.exec(u("UPDATE checkformat_zhuanzhang SET 状态 = '0' WHERE 开户银行和支票类型 = ?"), {bank});
    openTransfer();
    EXPECT_EQ(msgs.texts(), QStringList{u("上次没有使用支票")});
    EXPECT_FALSE(find<QWidget>("Img_Print")->isEnabled());
    EXPECT_FALSE(find<QWidget>("Cmd_zhuanzhang")->isEnabled());
}

TEST_F(TransferTest, PrintsFromItsOwnRowUprightAndTurnedAndRecordsATransferCheque) {
    // The cash cheque's rows are moved away, so nothing can come from them.
    tp.exec(u("UPDATE checkformat SET 票面收款人与左 = 0, 票面大写金额与左 = 0, 票面小写金额与左 = 0"));
    for (const QString& type : {kLaserL, kDotV}) {
        SCOPED_TRACE(type.toStdString());
        const bool rotated = type == kDotV;
        const double m = rotated ? -1 : 1;
        markTransfer(type);
        openTransfer();
        combo("Cmb_Payee")->setText(u("某公司"));
        box("Txt_Money")->setText(u("1234.50"));
        msgs.clear();
        ASSERT_TRUE(w->printVoucher());
        const auto& job = printer.lastJob();
        EXPECT_EQ(job.orientation, 2);
        EXPECT_EQ(job.texts.first().font.escapement, rotated ? 1800 : 0);
        // The stub and the face payee.
        EXPECT_EQ(printedAt(u("某公司")), (QList<QPoint>{at(type, "存根收款人与左", "存根收款人与上"),
                                                         at(type, "票面收款人与左", "票面收款人与上")}));
        EXPECT_EQ(printedAt(u("壹仟贰佰叁拾肆元伍角整")),
                  QList<QPoint>{at(type, "票面大写金额与左", "票面大写金额与上")});
        const double s = zz(u("小写金额字符间距"), type).toDouble();
        EXPECT_EQ(printedAt(u("5")), QList<QPoint>{at(type, "票面小写金额与左", "票面小写金额与上", -m * s)});
        EXPECT_EQ(printedAt(u("￥")),
                  QList<QPoint>{at(type, "票面小写金额与左", "票面小写金额与上", -m * (0.9 + s * 6))});
        EXPECT_EQ(msgs.shown.first().text, u("是否保存记录"));
        w.reset();
    }
    ASSERT_EQ(tp.count(u("checkinfo")), 2);
    EXPECT_EQ(
        tp.count(u("checkinfo"), u("支票类型 = '转账支票' AND 金额 = '1234.5' AND 开户银行 = ?"), {bank}), 2);
}

TEST_F(TransferTest, AmountRulesAndAnEmptyAmountPrintsNoCellsAndNoMark) {
    openTransfer();
    const struct {
        QString typed;
        const char* tick;
        QString capitals, stub;
    } cases[] = {{u("105"), nullptr, u("壹佰零伍元整"), u("￥105.00")},
                 {u("10.5"), nullptr, u("壹拾元零伍角整"), u("￥10.50")},
                 {u("0.05"), nullptr, u("零伍分"), u("￥0.05")},
                 {u("12.34"), "Check_usd", u("美元壹拾贰元叁角肆分"), u("$12.34")},
                 {u("105"), "Check_usd1", u("美元壹佰零伍元整"), u("USD105.00")},
                 {u("105"), "Check_FK", QString(), QString()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        for (const char* t : {"Check_usd", "Check_usd1", "Check_FK"})
            tick(t)->setSet(false);
        if (c.tick)
            tick(c.tick)->setSet(true);
        box("Txt_Money")->setText(QString());
        box("Txt_Money")->setText(c.typed);
        EXPECT_EQ(text("Lbl_Money"), c.capitals);
        EXPECT_EQ(text("LblMoney"), c.stub);
    }
    for (const char* t : {"Check_usd", "Check_usd1", "Check_FK"})
        tick(t)->setSet(false);

    // An amount typed and then removed leaves nothing of it to print or to record.
    box("Txt_Money")->setText(u("88"));
    box("Txt_Money")->setText(QString());
    msgs.answers = {ui::Answer::Ok};
    ASSERT_TRUE(w->printVoucher());
    EXPECT_EQ(text("Txt_Money"), QString());
    for (const auto& t : printer.lastJob().texts) {
        EXPECT_NE(t.text, u("￥")) << "currency mark";
        EXPECT_FALSE(t.text.size() == 1 && t.text[0].isDigit()) << t.text.toStdString();
    }
    EXPECT_EQ(tp.scalar(u("SELECT 金额 FROM checkinfo")), QString());
}

TEST_F(TransferTest, RestoreWritesTheTransferChequesOwnSets) {
    const struct {
        QString bank;
        double month, day, lower;
    } cases[] = {{u("北京农商银行"), 132, 115.2, 18.5}, {u("北京银行"), 128.4, 111, 13.3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bank.toStdString());
        pub().CurrentBank = c.bank;
        tp.exec(u("UPDATE checkformat_zhuanzhang SET 状态 = CASE WHEN 打印机类型 = ? THEN '1' ELSE '0' END, "
                  "整体与左 = 9, 票面月与左 = 1 "
                  "WHERE 开户银行和支票类型 = ?"),
                {kDotV, c.bank});
        openTransfer();
        msgs.clear();
        click("Cmd_Hui");
        EXPECT_EQ(msgs.texts(), QStringList{u("是否恢复") + kDotV + u("默认数据？")});
        const auto value = [&](const char* col) {
            return LayoutRows(tp, u("checkformat_zhuanzhang"), u("开户银行和支票类型"), c.bank)
                .number(u(col), kDotV);
        };
        EXPECT_DOUBLE_EQ(value("票面月与左"), c.month);
        EXPECT_DOUBLE_EQ(value("票面日与左"), c.day);
        EXPECT_DOUBLE_EQ(value("票面小写金额与左"), c.lower);
        EXPECT_DOUBLE_EQ(value("整体与左"), 0);
        w.reset();
    }
}

TEST_F(TransferTest, ExportAsksNamingBankAndTypeAndLeavesTheTargetTheOnlyRowInUse) {
    markTransfer(kLaserL);
    tp.exec(u("UPDATE checkformat_zhuanzhang SET 附加信息第二行与左 = 77.7, 支票密码字体大小 = 11 WHERE "
              "打印机类型 = ? AND 开户银行和支票类型 = ?"),
            {kLaserL, bank});
    openTransfer();
    const QString question = u("是否将中国工商银行“激光打印机_"
                               "纵向靠左进纸”的位置数据导出至现金支票？现金支票原有的位置数据将被覆盖。");
    msgs.answers = {ui::Answer::Cancel};
    click("Cmd_zhuanzhang");
    EXPECT_EQ(msgs.texts(), QStringList{question});
    EXPECT_NE(number(u("附加信息第二行与左"), kLaserL), 77.7);
    EXPECT_EQ(markedType(), kDotH);

    msgs.clear();
    click("Cmd_zhuanzhang");
    EXPECT_EQ(msgs.texts(), (QStringList{question, u("数据导出成功！")}));
    for (const QString& c : FrmCheck_zhuanzhang::transferDesign().layout.valueColumns)
        EXPECT_EQ(number(c, kLaserL), zz(c, kLaserL).toDouble()) << c.toStdString();
    EXPECT_DOUBLE_EQ(number(u("附加信息第二行与左"), kLaserL), 77.7);
    EXPECT_EQ(tp.count(u("checkformat"), u("开户银行和支票类型 = ? AND 状态 = '1'"), {bank}), 1);
    EXPECT_EQ(markedType(), kLaserL);
    // The transfer cheque's own rows are untouched.
    EXPECT_EQ(tp.count(u("checkformat_zhuanzhang"),
                       u("开户银行和支票类型 = ? AND 状态 = '1' AND 打印机类型 = ?"), {bank, kLaserL}),
              1);
    EXPECT_EQ(tp.count(u("checkformat"), u("开户银行和支票类型 <> ? AND 状态 = '1' AND 打印机类型 <> ?"),
                       {bank, kDotH}),
              0);

    // Without a target row: said so before anything is asked, and nothing changes.
    tp.exec(u("DELETE FROM checkformat WHERE 开户银行和支票类型 = ? AND 打印机类型 = ?"), {bank, kLaserL});
    msgs.clear();
    click("Cmd_zhuanzhang");
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_TRUE(msgs.last().startsWith(u("导出失败")));
    EXPECT_EQ(tp.count(u("checkformat"), u("开户银行和支票类型 = ? AND 状态 = '1'"), {bank}), 0);
}

// The target row and the marks of the bank's other rows change together: when unmarking them is refused,
// the copied values are taken back too, and only the failure is said.
TEST_F(TransferTest, ExportThatFailsMidwayLeavesEveryRowAsItWas) {
    markTransfer(kLaserL);
    tp.exec(u("UPDATE checkformat_zhuanzhang SET 附加信息第二行与左 = 77.7 WHERE 打印机类型 = ? AND "
              "开户银行和支票类型 = ?"),
            {kLaserL, bank});
    const double before = number(u("附加信息第二行与左"), kLaserL);
    tp.exec(u("CREATE TRIGGER refuse_unmark BEFORE UPDATE OF 状态 ON checkformat WHEN NEW.状态 = '0' "
              "BEGIN SELECT RAISE(ABORT, '不能改变状态'); END"));
    openTransfer();
    msgs.answers = {ui::Answer::Ok};
    click("Cmd_zhuanzhang");
    ASSERT_EQ(msgs.shown.size(), 2);
    EXPECT_TRUE(msgs.last().startsWith(u("导出失败"))) << msgs.last().toStdString();
    EXPECT_TRUE(msgs.last().contains(u("不能改变状态")));
    EXPECT_DOUBLE_EQ(number(u("附加信息第二行与左"), kLaserL), before);
    EXPECT_EQ(markedType(), kDotH);
    EXPECT_EQ(tp.count(u("checkformat"), u("开户银行和支票类型 = ? AND 状态 = '1'"), {bank}), 1);

    // Once the marks may change, the same export goes through whole.
    tp.exec(u("DROP TRIGGER refuse_unmark"));
    msgs.clear();
    msgs.answers = {ui::Answer::Ok};
    click("Cmd_zhuanzhang");
    EXPECT_EQ(msgs.last(), u("数据导出成功！"));
    EXPECT_DOUBLE_EQ(number(u("附加信息第二行与左"), kLaserL), 77.7);
    EXPECT_EQ(markedType(), kLaserL);
}

namespace {
std::optional<engine::ChequeHandover> g_transferTaken;
QDialog* transferStandIn(QWidget* parent) {
    g_transferTaken = engine::takeHandover(pub().ReckoningFromCheck);
    auto* d = new QDialog(parent);
    QTimer::singleShot(0, d, &QDialog::accept);
    return d;
}
} // namespace

TEST_F(TransferTest, HandsItselfOverAsTheTransferCheque) {
    const ScopedWindowFactory slip(u("FrmReckoning"), transferStandIn);
    openTransfer();
    combo("Cmb_Payee")->setText(u("某公司"));
    box("Txt_Money")->setText(u("8.10"));
    click("Cmd_Reckoning");
    ASSERT_TRUE(g_transferTaken);
    EXPECT_EQ(g_transferTaken->source, 2);
    EXPECT_EQ(pub().CheckSource, 2);
    EXPECT_EQ(g_transferTaken->payee, u("某公司"));
    EXPECT_EQ(g_transferTaken->amountText(), u("8.1"));
}
