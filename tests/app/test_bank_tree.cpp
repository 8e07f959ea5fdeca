/*
 * Checks how buildBankTree turns the bank and tree tables into a two-level QTreeWidget, with banks
 * as roots and their voucher types as children. Each test first sets up a TempProgram, whose
 * database it can change through exec, then builds the tree and compares keys, texts and counts.
 * Two tests build twice into the same widget, to see what a second call does to rows already
 * there. The dump helper flattens both levels into strings, so one comparison covers order,
 * nesting, keys and texts.
 */
#include "app/BankTree.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/TestSupport.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {
// The tree as "key=text" lines, children indented.
QStringList dump(QTreeWidget& t) {
    QStringList out;
    for (int i = 0; i < t.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* r = t.topLevelItem(i);
        out << r->data(0, BankTreeKeyRole).toString() + QLatin1Char('=') + r->text(0);
        // Only two levels are walked; anything nested under a voucher type would not show in the
        // result.
        for (int j = 0; j < r->childCount(); ++j)
            out << QStringLiteral("  ") + r->child(j)->data(0, BankTreeKeyRole).toString() +
                       QLatin1Char('=') + r->child(j)->text(0);
    }
    return out;
}
} // namespace

TEST(BankTree, ShippedTreeHasEveryBankAndVoucherType) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    QTreeWidget t;
    ASSERT_TRUE(buildBankTree(&t));
    EXPECT_EQ(t.topLevelItemCount(), 35);
    int children = 0;
    for (int i = 0; i < t.topLevelItemCount(); ++i) {
        children += t.topLevelItem(i)->childCount();
        EXPECT_FALSE(t.topLevelItem(i)->isExpanded());
    }
    EXPECT_EQ(children, 337);
    EXPECT_EQ(dump(t).first(), QStringLiteral("zw1=中国工商银行"));
    EXPECT_EQ(dump(t)[1], QStringLiteral("  zw11=现金支票"));
    EXPECT_TRUE(msgs.shown.isEmpty());
}

TEST(BankTree, ShownRowsOrderAndTrimming) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    prog.exec(QStringLiteral("delete from bank"));
    prog.exec(QStringLiteral("delete from tree"));
    // Insertion order differs from orderid, so b2 (1) must come before b1 (3). b3 with ening 0 and
    // b4 with a null ening must both be left out, though b4's orderid of 0 is the lowest.
    const QVariantList banks[] = {
        {QStringLiteral(" b1 "), QStringLiteral(" 银行甲 "), QStringLiteral("1"), 3},
        {QStringLiteral("b2"), QStringLiteral("银行乙"), QStringLiteral("1"), 1},
        {QStringLiteral("b3"), QStringLiteral("银行丙"), QStringLiteral("0"), 2},
        {QStringLiteral("b4"), QStringLiteral("银行丁"), QVariant(), 0},
    };
    for (const auto& b : banks)
        prog.exec(QStringLiteral("insert into bank (code, bank, ening, orderid) values (?,?,?,?)"), b);
    // Only k1 and k2 may appear, in orderid order 1, 2. k9 differs from the stored bank name by
    // its spaces, k3 is switched off, k4 belongs to a hidden bank and k5 to none.
    const QVariantList types[] = {
        {QStringLiteral(" 银行甲 "), QStringLiteral(" k2 "), QStringLiteral(" 类型二 "), QStringLiteral("1"),
         2},
        {QStringLiteral(" 银行甲 "), QStringLiteral("k1"), QStringLiteral("类型一"), QStringLiteral("1"), 1},
        {QStringLiteral("银行甲"), QStringLiteral("k9"), QStringLiteral("名称不同"), QStringLiteral("1"), 0},
        {QStringLiteral(" 银行甲 "), QStringLiteral("k3"), QStringLiteral("不显示"), QStringLiteral("0"), 0},
        {QStringLiteral("银行丙"), QStringLiteral("k4"), QStringLiteral("银行隐藏"), QStringLiteral("1"), 0},
        {QStringLiteral("无此银行"), QStringLiteral("k5"), QStringLiteral("无主"), QStringLiteral("1"), 0},
    };
    for (const auto& r : types)
        prog.exec(QStringLiteral("insert into tree (pname, ccode, cname, ening, orderid) values (?,?,?,?,?)"),
                  r);

    QTreeWidget t;
    ASSERT_TRUE(buildBankTree(&t));
    // pname is matched as stored: " 银行甲 " is not "银行甲"; a bank without voucher types is a bare root.
    EXPECT_EQ(dump(t), (QStringList{QStringLiteral("b2=银行乙"), QStringLiteral("b1=银行甲"),
                                    QStringLiteral("  k1=类型一"), QStringLiteral("  k2=类型二")}));
    // Rows left out are skipped silently, with no message to the user.
    EXPECT_TRUE(msgs.shown.isEmpty());
}

TEST(BankTree, WithNoShownBankTheTreeStaysAsItWas) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    QTreeWidget t;
    ASSERT_TRUE(buildBankTree(&t));
    // Kept as text, so the comparison does not depend on the tree's items surviving the second
    // call.
    const QStringList before = dump(t);
    prog.exec(QStringLiteral("update bank set ening = '0'"));
    EXPECT_FALSE(buildBankTree(&t));
    EXPECT_EQ(dump(t), before);

    // A fresh tree stays empty.
    QTreeWidget empty;
    EXPECT_FALSE(buildBankTree(&empty));
    EXPECT_EQ(empty.topLevelItemCount(), 0);
}

TEST(BankTree, ReorderingShowsAtOnce) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    QTreeWidget t;
    ASSERT_TRUE(buildBankTree(&t));
    prog.exec(QStringLiteral("update bank set orderid = 0 where bank = ?"), {QStringLiteral("临商银行")});
    ASSERT_TRUE(buildBankTree(&t));
    EXPECT_EQ(t.topLevelItem(0)->text(0), QStringLiteral("临商银行"));
    // Still 35 roots, not 70: the second build replaces the rows instead of adding to them.
    EXPECT_EQ(t.topLevelItemCount(), 35);
    EXPECT_EQ(t.topLevelItem(0)->childCount(), 9);
}
