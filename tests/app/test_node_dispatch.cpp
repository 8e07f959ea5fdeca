/*
 * Verifies the table that ties tree node keys to a bank, a window and a place, and the opening of
 * a window from such a key. The table is compared with the seed tree and with chosen entries.
 * Opening is then tried on fake windows, which record what they saw at load and at show, and
 * finally on the windows that are really registered. The chosen bank travels through the shared
 * pub().CurrentBank, which must be set before a window loads and outlives it, so some tests end by
 * resetting the shared values.
 */
#include "FakeWindow.h"
#include "app/NodeKeyTable.h"
#include "app/WindowPlacement.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/Twips.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QSet>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {
// Many keys share one window, so the set reduces the table to distinct names; their order is
// unspecified.
QStringList allWindowNames() {
    QSet<QString> s;
    for (const auto& e : nodeKeyTable())
        s.insert(e.window);
    return s.values();
}
} // namespace

TEST(NodeKeyTable, HoldsExactlyTheKeysOfTheShippedTree) {
    const auto& t = nodeKeyTable();
    EXPECT_EQ(t.size(), 337);
    QSet<QString> keys;
    for (const auto& e : t)
        keys.insert(e.key);
    // The same count for entries and for distinct keys proves that no key occurs twice.
    EXPECT_EQ(keys.size(), 337);

    // Every voucher node of the shipped tree opens a window, and every key has its node.
    QFile f(sourceDir() + QStringLiteral("/resources/lib/seed/tree.tsv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QTextStream in(&f);
    // The first line is dropped before any row is read, so it never counts as a node.
    in.readLine();
    QSet<QString> treeKeys;
    while (!in.atEnd()) {
        // Column 0 is the bank and column 1 the key. Lines with fewer than two columns, such as a
        // blank one, are passed over.
        const QStringList cols = in.readLine().split(QLatin1Char('\t'));
        if (cols.size() < 2)
            continue;
        treeKeys.insert(cols[1].trimmed());
        const NodeKeyEntry* e = findNodeKey(cols[1].trimmed());
        ASSERT_TRUE(e) << cols[1].toStdString();
        EXPECT_EQ(e->bank, cols[0]) << cols[1].toStdString();
    }
    // The loop shows that each tree key is in the table; comparing the sets also catches a table
    // key that has no node in the tree.
    EXPECT_EQ(treeKeys, keys);
}

TEST(NodeKeyTable, EntriesOfTheRules) {
    const struct {
        const char* key;
        const char* bank;
        const char* window;
        double top; // with PaneTop 840
        const char* cmbType;
    } cases[] = {
        {"zw11", "中国工商银行", "FrmCheck", 720, "现金支票"},
        {"wz231", "中國信托銀行", "FrmForeign", 720, "现金支票"},
        {"wz2321", "中國信托銀行", "FrmReckon_wuhan", 720, ""},
        {"zw12", "中国工商银行", "FrmCheck_zhuanzhang", 720, "转账支票"},
        {"wz354", "临商银行", "FrmCheckBook_zhuanzhang", 720, ""},
        {"zw110", "中国工商银行", "Frmgs_cash_store", 240, ""},
        {"zw111", "中国工商银行", "FrmgsCharge", 200, ""},
        {"wz178", "西安市商业银行", "FrmXiAnProxy", 20, ""},
        {"zw509", "北京农商银行", "FrmXHCash", 240, ""},
        {"wz209", "江苏兴化农村合作银行", "FrmXHCash", 240, ""},
        {"zw18", "中国工商银行", "Frmproxy", 240, ""},
        {"wz328", "六盘水市商业银行", "Frmproxy", 240, ""},
        {"wz1926", "农村信用合作社", "FrmProxy_gn", 720, ""},
        {"wz2026", "江苏兴化农村合作银行", "FrmProxy_gn", 720, ""},
        {"wz301", "社保资金审批单", "social_security", 240, ""},
        {"wz316", "重庆农村商业银行", "frmcq_agri_reckon", 240, ""},
        {"zw88", "中国光大银行", "Frm_Load", 720, ""},
    };
    for (const auto& c : cases) {
        const NodeKeyEntry* e = findNodeKey(QString::fromLatin1(c.key));
        ASSERT_TRUE(e) << c.key;
        EXPECT_EQ(e->bank, QString::fromUtf8(c.bank)) << c.key;
        EXPECT_EQ(e->window, QString::fromLatin1(c.window)) << c.key;
        EXPECT_EQ(e->topFor(840), c.top) << c.key;
        EXPECT_EQ(e->cmbType, QString::fromUtf8(c.cmbType)) << c.key;
    }
    // Each bool adds 0 or 1, so the sums count the entries whose topFromPane is set and those that
    // open FrmForeign. A table edit that changes either number must update these totals.
    int fromPane = 0, foreign = 0;
    for (const auto& e : nodeKeyTable()) {
        fromPane += e.topFromPane;
        foreign += e.window == QStringLiteral("FrmForeign");
    }
    EXPECT_EQ(fromPane, 24);
    EXPECT_EQ(foreign, 1);
    // Near misses of real keys: "zw5" is a beginning of "zw509" but finds nothing, since a key has
    // to match whole.
    for (const char* k : {"wz3121", "wz3122", "wz306", "wz3021", "wz30", "wz31", "zw5", "zw59"})
        EXPECT_FALSE(findNodeKey(QString::fromLatin1(k))) << k;
}

TEST(NodeDispatch, OpensTheKeysWindowPlacedAndModal) {
    ui::ScopedScriptedMessages msgs;
    ScopedFakeWindows fakes(allWindowNames(), true);
    const double paneLeft = 2520, paneTop = 840;
    const struct {
        const char* key;
        const char* window;
        const char* bank;
        double top;
        const char* cmbType;
    } cases[] = {
        {"zw11", "FrmCheck", "中国工商银行", 720, "现金支票"},
        {"wz231", "FrmForeign", "中國信托銀行", 720, "现金支票"},
        {"zw12", "FrmCheck_zhuanzhang", "中国工商银行", 720, "转账支票"},
        {"zw509", "FrmXHCash", "北京农商银行", 240, "现金支票"},
        {"wz301", "social_security", "社保资金审批单", 240, "现金支票"},
        {"wz316", "frmcq_agri_reckon", "重庆农村商业银行", 240, "现金支票"},
        {"zw210", "FrmJSTele_fo", "中国建设银行", 240, "现金支票"},
        {"zw111", "FrmgsCharge", "中国工商银行", 200, "现金支票"},
        {"wz178", "FrmXiAnProxy", "西安市商业银行", 20, "现金支票"},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that a size of 1 means this key opened exactly one window.
        fakes.shown.clear();
        EXPECT_TRUE(openNodeWindow(QString::fromLatin1(c.key), paneLeft, paneTop, nullptr)) << c.key;
        ASSERT_EQ(fakes.shown.size(), 1) << c.key;
        const FakeShow& s = fakes.shown[0];
        EXPECT_EQ(s.name, QString::fromLatin1(c.window)) << c.key;
        // The bank must already be set when the window loads; setting it afterwards would leave
        // the window with the previous bank.
        EXPECT_EQ(s.bankAtLoad, QString::fromUtf8(c.bank)) << c.key;
        EXPECT_EQ(pub().CurrentBank, QString::fromUtf8(c.bank)) << c.key;
        // The caption is set after the load; windows other than the cheques keep theirs.
        EXPECT_EQ(s.cmbTypeAtLoad, QStringLiteral("现金支票")) << c.key;
        // For zw12 the caption is 现金支票 at load and 转账支票 at show, which proves that it is replaced
        // between the two.
        EXPECT_EQ(s.cmbTypeAtShow, QString::fromUtf8(c.cmbType)) << c.key;
        // The left edge is the pane's left plus 10 twips: 2520 gives 2530. The sum is made in
        // twips and then converted to pixels.
        EXPECT_EQ(s.pos, QPoint(tw(2530), tw(c.top))) << c.key;
        EXPECT_TRUE(s.modal) << c.key;
    }
    EXPECT_TRUE(msgs.shown.isEmpty());
}

TEST(NodeDispatch, UnknownMalformedAndUnbuiltKeysOpenNothing) {
    ScopedFakeWindows fakes(allWindowNames(), true);
    // A known bank is put in place first, so that any change made by a refused key shows up. Keys
    // are matched exactly: another case, a surrounding blank or an extra zero ("zw011") is enough
    // to refuse one.
    pub().CurrentBank = QStringLiteral("招商银行");
    for (const char* k : {"ZW11", "zw11 ", " zw11", "wz0101", "zw011", "zw1", "wz23", "", "wz3121", "wz3122",
                          "wz302", "wz3021", "zw", "中国工商银行"}) {
        EXPECT_FALSE(openNodeWindow(QString::fromUtf8(k), 2520, 840, nullptr)) << k;
        EXPECT_EQ(pub().CurrentBank, QStringLiteral("招商银行")) << k;
    }
    // A key whose window no module provides is like an unknown key.
    fakes.withhold(QStringLiteral("FrmTeleCredence"));
    // The refusal has to come before the bank is assigned, or the shared value would name a bank
    // whose window never opened.
    EXPECT_FALSE(openNodeWindow(QStringLiteral("zw17"), 2520, 840, nullptr));
    EXPECT_EQ(pub().CurrentBank, QStringLiteral("招商银行"));
    EXPECT_TRUE(fakes.shown.isEmpty());
    resetSharedValues();
}

TEST(NodeDispatch, EachClickLoadsTheWindowAfreshWithTheNewBank) {
    ScopedFakeWindows fakes({QStringLiteral("Frmproxy")});
    // zw18 and wz328 open the same window for different banks. If an earlier instance were reused
    // without loading again, the second or third opening would record the wrong bank.
    EXPECT_TRUE(openNodeWindow(QStringLiteral("zw18"), 2520, 840, nullptr));
    EXPECT_TRUE(openNodeWindow(QStringLiteral("wz328"), 2520, 840, nullptr));
    EXPECT_TRUE(openNodeWindow(QStringLiteral("zw18"), 2520, 840, nullptr));
    ASSERT_EQ(fakes.shown.size(), 3);
    EXPECT_EQ(fakes.shown[0].bankAtLoad, QStringLiteral("中国工商银行"));
    EXPECT_EQ(fakes.shown[1].bankAtLoad, QStringLiteral("六盘水市商业银行"));
    EXPECT_EQ(fakes.shown[2].bankAtLoad, QStringLiteral("中国工商银行"));
    EXPECT_EQ(pub().CurrentBank, QStringLiteral("中国工商银行"));
    resetSharedValues();
}

// The windows the modules have built so far, opened from their first key: each is shown modal at its
// place, reads the bank just set, and the cheque windows carry their caption.
TEST(NodeDispatch, BuiltWindowsOpenAtTheirPlace) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printers;
    QSet<QString> seen;
    for (const NodeKeyEntry& e : nodeKeyTable()) {
        // Only the first entry of each registered window is opened; later keys of the same window
        // are skipped.
        if (!hasWindow(e.window) || seen.contains(e.window))
            continue;
        seen.insert(e.window);
        QPoint pos;
        QString caption, bankLabel;
        bool modal = false;
        bool opened = false;
        // The second callback inspects the window while it is shown, before openNodeWindow
        // returns. It copies what it finds into locals, so the checks below do not touch the
        // window itself.
        const bool shown = whenShownModal(
            e.window, [&] { opened = openNodeWindow(e.key, 2520, 840, nullptr); },
            [&](QWidget* w) {
                pos = w->pos();
                modal = w->isModal();
                if (auto* l = w->findChild<QLabel*>(QStringLiteral("CmbType")))
                    caption = l->text();
                if (auto* l = w->findChild<QLabel*>(QStringLiteral("Lbl_bank")))
                    bankLabel = l->text();
            });
        EXPECT_TRUE(opened) << e.key.toStdString();
        EXPECT_TRUE(shown) << e.key.toStdString();
        EXPECT_TRUE(modal) << e.key.toStdString();
        EXPECT_EQ(pos, QPoint(tw(2530), tw(e.topFor(840)))) << e.key.toStdString();
        // An empty cmbType means that the entry sets no caption, so there is nothing to compare.
        if (!e.cmbType.isEmpty()) {
            EXPECT_EQ(caption, e.cmbType) << e.key.toStdString();
        }
        // The text stays empty when the window has no Lbl_bank or the label is blank, and the
        // check is then left out.
        if (!bankLabel.isEmpty()) {
            EXPECT_EQ(bankLabel, e.bank) << e.key.toStdString();
        }
        EXPECT_EQ(pub().CurrentBank, e.bank);
    }
}
