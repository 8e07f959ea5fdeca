#include "app/DatabaseBackup.h"
#include "platform/db/Connection.h"
#include "platform/shell/Shell.h"
#include "platform/ui/messages/FileDialogs.h"
#include "tests/query/QueryFixture.h"
#include "tests/support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <functional>
#include <sqlite3.h>

namespace {
const QString ICBC = QStringLiteral("中国工商银行");
const QString CCB = QStringLiteral("中国建设银行");

// The cells of sheet1 of an .xlsx, by reference ("A1"), read from its XML: the text or number each
// holds, whether it is a number, and the number format it is shown in.
struct Sheet {
    QString name;
    QMap<QString, QString> cells;
    QSet<QString> numbers;
    QMap<QString, QString> formats;
    int rows = 0;
};

QByteArray unzip(const QString& file, const QString& member) {
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, member});
    p.waitForFinished();
    return p.readAllStandardOutput();
}

Sheet readSheet(const QString& file) {
    Sheet s;
    QStringList shared;
    QXmlStreamReader ss(unzip(file, QStringLiteral("xl/sharedStrings.xml")));
    while (!ss.atEnd())
        if (ss.readNext() == QXmlStreamReader::StartElement && ss.name() == u"t")
            shared << ss.readElementText();
    QXmlStreamReader wb(unzip(file, QStringLiteral("xl/workbook.xml")));
    while (!wb.atEnd())
        if (wb.readNext() == QXmlStreamReader::StartElement && wb.name() == u"sheet")
            s.name = wb.attributes().value(QStringLiteral("name")).toString();
    // Number formats by style index: built-in 2 is "0.00", others are listed by their code.
    QMap<QString, QString> codes{{"0", "General"}, {"2", "0.00"}};
    QStringList styleFormats;
    QXmlStreamReader st(unzip(file, QStringLiteral("xl/styles.xml")));
    bool inCellXfs = false;
    while (!st.atEnd()) {
        const auto token = st.readNext();
        if (token == QXmlStreamReader::EndElement && st.name() == u"cellXfs")
            inCellXfs = false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (st.name() == u"numFmt")
            codes[st.attributes().value("numFmtId").toString()] =
                st.attributes().value("formatCode").toString();
        if (st.name() == u"cellXfs")
            inCellXfs = true;
        if (inCellXfs && st.name() == u"xf")
            styleFormats << codes.value(st.attributes().value("numFmtId").toString());
    }
    QXmlStreamReader x(unzip(file, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString ref, type;
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (x.name() == u"row")
            ++s.rows;
        if (x.name() == u"c") {
            ref = x.attributes().value(QStringLiteral("r")).toString();
            type = x.attributes().value(QStringLiteral("t")).toString();
            s.formats[ref] = styleFormats.value(x.attributes().value(QStringLiteral("s")).toInt());
        } else if (x.name() == u"t") {
            s.cells[ref] = x.readElementText();
        } else if (x.name() == u"v") {
            const QString v = x.readElementText();
            s.cells[ref] = type == u"s" ? shared.value(v.toInt()) : v;
            if (type.isEmpty() || type == u"n")
                s.numbers << ref;
        }
    }
    return s;
}

QString ref(int row, int col) {
    return QString(QChar(u'A' + col)) + QString::number(row);
}
} // namespace

class Deleting : public QueryFixture {
  protected:
    QList<int> id;
    void SetUp() override {
        id << 0;
        for (const char* a : {"10", "20.5", "30", "40", "50.25"})
            id << addCheque(ICBC, "1", "20120101", a, "admin");
        prog.exec(QStringLiteral("update checkinfo set 开户银行 = '' where 序号 = ?"), {id[5]});
        open();
    }
};

TEST_F(Deleting, NeedsAChosenRecordOfTheCurrentResult) {
    click("Cmd_DeleteSingle");
    EXPECT_EQ(msgs.texts(), QStringList{"请单击统计信息表，选择要删除的记录！"});
    EXPECT_EQ(msgs.shown[0].icon, ui::Icon::None);
    EXPECT_EQ(msgs.shown[0].caption, MessageTitle);

    // A click before any query chooses nothing.
    clickRow(1);
    msgs.clear();
    click("Cmd_DeleteSingle");
    EXPECT_EQ(msgs.texts(), QStringList{"请单击统计信息表，选择要删除的记录！"});

    // A new query voids the choice.
    query();
    clickRow(2);
    query();
    msgs.clear();
    click("Cmd_DeleteSingle");
    EXPECT_EQ(msgs.texts(), QStringList{"请单击统计信息表，选择要删除的记录！"});
    EXPECT_EQ(prog.count("checkinfo"), 5);
}

TEST_F(Deleting, OneRecordGoesAndTheRestIsListedAgain) {
    query();
    clickRow(2);
    msgs.answers = {ui::Answer::Cancel};
    click("Cmd_DeleteSingle");
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(msgs.shown[0].text, "是否删除  中国工商银行  这条记录？");
    EXPECT_EQ(msgs.shown[0].buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(msgs.shown[0].icon, ui::Icon::Question);
    EXPECT_EQ(prog.count("checkinfo"), 5);
    EXPECT_EQ(records(), "5");

    deleteConfirmed();
    EXPECT_EQ(prog.count("checkinfo", "序号 = ?", {id[2]}), 0);
    EXPECT_EQ(serials(), (QList<int>{id[1], id[3], id[4], id[5]}));
    EXPECT_EQ(records(), "4");
    EXPECT_EQ(sum(), "130.25");
    EXPECT_EQ(header().last(), "ID");

    // The choice still names the deleted record: nothing more goes.
    msgs.clear();
    deleteConfirmed();
    EXPECT_EQ(msgs.texts(), QStringList{"是否删除  中国工商银行  这条记录？"});
    EXPECT_EQ(prog.count("checkinfo"), 4);
    EXPECT_EQ(records(), "4");

    // A record with an empty bank is asked about with four blanks.
    clickRow(4);
    msgs.clear();
    msgs.answers = {ui::Answer::Cancel};
    click("Cmd_DeleteSingle");
    EXPECT_EQ(msgs.texts(), QStringList{"是否删除    这条记录？"});

    query();
    EXPECT_EQ(header().last(), "序号");
}

TEST_F(Deleting, TheLastRowAndAChangedBillName) {
    check("Chk_Money")->setSet(true);
    edit("txt_money1")->setText("50");
    query();
    ASSERT_EQ(records(), "1");
    clickRow(1);
    // The bill name changed since the query: the record still goes from the table the grid shows,
    // and the grid lists that table's rows.
    combo("Cmb_BillName")->pick("电汇凭证");
    deleteConfirmed();
    EXPECT_EQ(prog.count("checkinfo"), 4);
    EXPECT_EQ(grid()->rows(), 1);
    EXPECT_EQ(grid()->cols(), 13);
    EXPECT_EQ(records(), "0");
    EXPECT_EQ(sum(), "0.00");
    msgs.clear();
    click("Cmd_DeleteSingle");
    EXPECT_EQ(msgs.texts(), QStringList{"数据库中没有记录，不能删！"});

    combo("Cmb_BillName")->pick("支票");
    edit("txt_money1")->setText("20");
    query();
    ASSERT_EQ(records(), "3");
    clickRow(1);
    combo("Cmb_BillName")->pick("进帐单");
    deleteConfirmed();
    EXPECT_EQ(serials(), (QList<int>{id[3], id[4]}));
    EXPECT_EQ(grid()->text(1, 8), "30");
    EXPECT_EQ(sum(), "70.00");
}

// A second copy of the program at the same database changes another record, deletes the chosen one,
// or restores a backup in which the chosen 序号 is another voucher, while the grid shows it. Only the
// record as the grid showed it is deleted; otherwise nothing goes, the window says so, lists the last
// query again and the choice is void.
TEST_F(Deleting, OnlyTheRecordAsTheGridShowedItIsDeleted) {
    OtherProgram other(prog.dbPath());
    // The other copy's backup: the third record is another voucher there.
    QTemporaryDir backups;
    const QString saved = backups.filePath(QStringLiteral("saved.db"));
    const auto setCheque = [&](int serial, const QString& bank, const QString& amount) {
        prog.exec(QStringLiteral("update checkinfo set 开户银行 = ?, 金额 = ? where 序号 = ?"),
                  {bank, amount, serial});
    };
    setCheque(id[3], CCB, QStringLiteral("99"));
    ASSERT_TRUE(backupDatabase(saved));
    setCheque(id[3], ICBC, QStringLiteral("30"));
    const QString asked = QStringLiteral("是否删除  中国工商银行  这条记录？");
    const struct {
        const char* what;
        std::function<void()> meanwhile; // while the first listed record is chosen
        QString said;                    // after the question; empty when the record goes
        QList<int> listed;
        QString sum;
    } cases[] = {
        {"another record changed",
         [&] {
             EXPECT_EQ(other.exec(QStringLiteral("update checkinfo set 备注 = '改' where 序号 = ?"),
                                  {QString::number(id[4])}),
                       SQLITE_OK);
         },
         {},
         {id[2], id[3], id[4], id[5]},
         QStringLiteral("140.75")},
        {"the record deleted",
         [&] {
             EXPECT_EQ(
                 other.exec(QStringLiteral("delete from checkinfo where 序号 = ?"), {QString::number(id[2])}),
                 SQLITE_OK);
         },
         QStringLiteral("该记录已被其它程序删除，已重新读入！"),
         {id[3], id[4], id[5]},
         QStringLiteral("120.25")},
        {"a restore put another voucher under its 序号",
         [&] {
             std::unique_ptr<db::Connection> ours = std::move(pub().Conn);
             pub().Conn = openConnection();
             msgs.answers = {ui::Answer::Yes};
             EXPECT_TRUE(restoreDatabase(saved));
             pub().Conn = std::move(ours);
         },
         QStringLiteral("该记录已被其它程序修改，已重新读入，请重新编辑！"),
         {id[1], id[2], id[3], id[4], id[5]},
         QStringLiteral("219.75")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        query();
        const int chosen = serials().value(0);
        clickRow(1);
        c.meanwhile();
        msgs.clear();
        deleteConfirmed();
        EXPECT_EQ(msgs.texts(), c.said.isEmpty() ? QStringList{asked} : (QStringList{asked, c.said}));
        EXPECT_EQ(serials(), c.listed);
        EXPECT_EQ(records(), QString::number(c.listed.size()));
        EXPECT_EQ(sum(), c.sum);
        EXPECT_EQ(prog.count(QStringLiteral("checkinfo")), c.listed.size());
        EXPECT_EQ(prog.count(QStringLiteral("checkinfo"), QStringLiteral("序号 = ?"), {chosen}),
                  c.listed.contains(chosen) ? 1 : 0);
        if (c.said.isEmpty())
            continue;
        // Listed as the query lists it, the voucher now under the chosen 序号 shown as it is.
        EXPECT_EQ(header().last(), QStringLiteral("序号"));
        const int row = int(c.listed.indexOf(chosen)) + 1;
        if (row > 0) {
            EXPECT_EQ(grid()->text(row, 0), CCB);
        }
        msgs.clear();
        deleteConfirmed();
        EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("请单击统计信息表，选择要删除的记录！")});
        EXPECT_EQ(prog.count(QStringLiteral("checkinfo")), c.listed.size());
    }
}

// A second copy of the program deletes, changes or adds records the query listed (10, 20.5, 30, 40 and
// 50.25) before this one deletes the third: the count and the sum shown are those of the rows listed
// then, which are the listed records still stored and still matching, with no empty row among them; a
// record added since shows only at the next query.
TEST_F(Deleting, TheFiguresAfterADeleteAreThoseOfTheRowsListedWhateverAnotherCopyDidMeanwhile) {
    OtherProgram other(prog.dbPath());
    // A statement on the record listed n-th by the first query (counted from 1).
    const auto run = [&](const char* sql, int n) {
        EXPECT_EQ(other.exec(QString::fromUtf8(sql), {QString::number(id[n])}), SQLITE_OK) << sql;
    };
    const struct {
        const char* what;
        const char* from; // the amount filter of the query, if any
        std::function<void()> meanwhile;
        QList<int> listed; // the records listed afterwards, as the first query counted them
        QString records, sum;
        int stored;
    } cases[] = {
        {"one deleted and another's amount changed",
         nullptr,
         [&] {
             run("delete from checkinfo where 序号 = ?", 1);
             run("update checkinfo set 金额 = '33.94' where 序号 = ?", 4);
         },
         {2, 4, 5},
         "3",
         "104.69",
         3},
        {"one added",
         nullptr,
         [&] {
             run("insert into checkinfo (开户银行, 金额) select 开户银行, '7' from checkinfo where 序号 = ?",
                 1);
         },
         {1, 2, 4, 5},
         "4",
         "120.75",
         5},
        {"one changed to an amount the query leaves out",
         "20",
         [&] { run("update checkinfo set 金额 = '5' where 序号 = ?", 4); },
         {2, 5},
         "2",
         "70.75",
         4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prog.exec(QStringLiteral("delete from checkinfo"));
        id = {0};
        for (const char* a : {"10", "20.5", "30", "40", "50.25"})
            id << addCheque(ICBC, "1", "20120101", a, "admin");
        check("Chk_Money")->setSet(c.from != nullptr);
        edit("txt_money1")->setText(QString::fromUtf8(c.from ? c.from : ""));
        query();
        // The third of the five.
        clickRow(c.from ? 2 : 3);
        ASSERT_EQ(serials().value(c.from ? 1 : 2), id[3]);
        c.meanwhile();
        msgs.clear();
        deleteConfirmed();
        EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("是否删除  中国工商银行  这条记录？")});
        QList<int> listed;
        for (int n : c.listed)
            listed << id[n];
        EXPECT_EQ(serials(), listed);
        EXPECT_EQ(records(), c.records);
        EXPECT_EQ(sum(), c.sum);
        EXPECT_EQ(prog.count(QStringLiteral("checkinfo")), c.stored);
        EXPECT_EQ(prog.count(QStringLiteral("checkinfo"), QStringLiteral("序号 = ?"), {id[3]}), 0);
    }
}

TEST_F(QueryFixture, DeletingAnEndorsementRelistsWithoutASum) {
    for (int i = 0; i < 2; ++i)
        prog.exec(QStringLiteral("insert into CheckBookInfo (开户银行, 日期) values (?, '20120105')"), {CCB});
    open();
    combo("Cmb_BillName")->setText("支票背书");
    query();
    clickRow(1);
    deleteConfirmed();
    EXPECT_EQ(prog.count("CheckBookInfo"), 1);
    EXPECT_EQ(header()[5], "左日期");
    EXPECT_EQ(grid()->text(1, 5), "20120105");
    EXPECT_EQ(sum(), "0.00");
}

class Exporting : public QueryFixture {
  protected:
    ui::ScopedScriptedFileDialogs dialogs;
    shell::ScopedRecordingShell desktop;
    QString file;
    void SetUp() override { file = QDir(prog.dir()).filePath("out.xlsx"); }
    void exportTo(const QString& path) {
        dialogs.answers = {path};
        click("Cmd_Excel");
    }
};

TEST_F(Exporting, RefusesWithoutABillNameOrRows) {
    open();
    click("Cmd_Excel");
    EXPECT_EQ(msgs.texts(), QStringList{"无相关输出记录！"});
    query(); // no record stored
    click("Cmd_Excel");
    EXPECT_EQ(msgs.texts(), (QStringList{"无相关输出记录！", "无相关输出记录！"}));
    msgs.clear();
    combo("Cmb_BillName")->setText("");
    click("Cmd_Excel");
    EXPECT_EQ(msgs.texts(), QStringList{"支票名称不能为空，请重输！"});
    EXPECT_TRUE(dialogs.requests.isEmpty());
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(Exporting, WritesTheListedTextsAndOpensTheFile) {
    const int a = addCheque(ICBC, "00123", "20120203", "100.00", "admin", "甲公司");
    addCheque(CCB, "", "20120204", "7", "admin");
    open();
    query();
    exportTo(file);
    ASSERT_EQ(dialogs.requests.size(), 1);
    EXPECT_TRUE(dialogs.requests[0].save);
    EXPECT_EQ(desktop.opened, QStringList{file});
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.last().toStdString();

    const Sheet s = readSheet(file);
    EXPECT_EQ(s.name, "sheet1");
    EXPECT_EQ(s.rows, 3);
    const QStringList heads{"开户银行",   "支票类型",   "出票人帐号", "号码", "附加信息", "日期",
                            "票面收款人", "存根收款人", "金额",       "用途", "备注",     "操作员"};
    for (int c = 0; c < heads.size(); ++c)
        EXPECT_EQ(s.cells.value(ref(1, c)), heads[c]);
    EXPECT_FALSE(s.cells.contains(ref(1, 12))); // 序号 stays out
    EXPECT_EQ(s.cells.value("A2"), ICBC);
    EXPECT_EQ(s.cells.value("D2"), "00123"); // as the grid shows it, text
    EXPECT_FALSE(s.numbers.contains("D2"));
    EXPECT_EQ(s.cells.value("I2"), "100"); // the amount a number, shown as 100.00
    EXPECT_TRUE(s.numbers.contains("I2"));
    EXPECT_EQ(s.formats.value("I2"), "0.00");
    EXPECT_EQ(s.cells.value("G2"), "甲公司");
    EXPECT_FALSE(s.cells.contains("D3")); // an empty cell stays empty
    EXPECT_FALSE(s.cells.contains("M2"));
    for (const QString& v : s.cells)
        EXPECT_NE(v, QString::number(a));

    // A typed name that is none of the five does nothing at all.
    combo("Cmb_BillName")->setText("支票 ");
    click("Cmd_Excel");
    EXPECT_EQ(dialogs.requests.size(), 1);
    EXPECT_TRUE(msgs.shown.isEmpty());
}

TEST_F(Exporting, EndorsementsKeepTheirHeadersAfterADelete) {
    for (int i = 0; i < 2; ++i)
        prog.exec(QStringLiteral("insert into CheckBookInfo (开户银行, 左被背书人, 日期, 操作员) values (?, "
                                 "'乙', '20120105', 'admin')"),
                  {CCB});
    open();
    combo("Cmb_BillName")->setText("支票背书");
    query();
    clickRow(1);
    deleteConfirmed();
    exportTo(file);
    const Sheet s = readSheet(file);
    const QStringList heads{"开户银行", "支票类型", "左被背书人", "左身份证", "左备注", "日期",
                            "右背书人", "右身份证", "右备注",     "右日期",   "操作员"};
    for (int c = 0; c < heads.size(); ++c)
        EXPECT_EQ(s.cells.value(ref(1, c)), heads[c]);
    EXPECT_FALSE(s.cells.contains("L1"));
    EXPECT_EQ(s.rows, 2);
    EXPECT_EQ(s.cells.value("C2"), "乙");
    EXPECT_EQ(s.cells.value("K2"), "admin");
}

TEST_F(Exporting, PaymentCodesStayOutOfTheSheet) {
    prog.exec(QStringLiteral("insert into TelCredenceInfo (开户银行, 金额, 支付密码, 用途, 操作员) values "
                             "(?, '5', '778899', '货款', 'admin')"),
              {ICBC});
    open();
    combo("Cmb_BillName")->pick("电汇凭证");
    query();
    exportTo(file);
    const Sheet s = readSheet(file);
    EXPECT_EQ(s.cells.value("N1"), "支付密码");
    EXPECT_FALSE(s.cells.contains("N2"));
    EXPECT_EQ(s.cells.value("M2"), "5"); // the amount column of this kind
    EXPECT_TRUE(s.numbers.contains("M2"));
    EXPECT_EQ(s.cells.value("O2"), "货款");
    EXPECT_EQ(s.cells.value("P1"), "操作员");
    EXPECT_FALSE(s.cells.contains("Q1"));
    EXPECT_FALSE(unzip(file, "xl/worksheets/sheet1.xml").contains("778899"));
}

TEST_F(Exporting, CancelFailureAndADesktopWithoutASpreadsheetProgram) {
    addCheque(ICBC, "1", "20120101", "1", "admin");
    open();
    query();
    // Cancelled: nothing written, nothing opened.
    click("Cmd_Excel");
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_TRUE(msgs.shown.isEmpty());

    // A folder that does not exist: the failure is told, nothing is left behind.
    exportTo(QDir(prog.dir()).filePath("missing/out.xlsx"));
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_TRUE(msgs.shown[0].text.startsWith("导出失败：")) << msgs.last().toStdString();
    EXPECT_TRUE(desktop.opened.isEmpty());

    // An existing file is replaced whole; without a program to open it the user learns where it is.
    msgs.clear();
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("not a workbook");
    old.close();
    desktop.openResult = false;
    exportTo(file);
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_TRUE(msgs.shown[0].text.contains(QDir::toNativeSeparators(file)));
    EXPECT_EQ(readSheet(file).cells.value("A2"), ICBC);
    EXPECT_EQ(QDir(prog.dir()).entryList(QDir::Files | QDir::Hidden).filter(".part").size(), 0);
}

TEST_F(Exporting, AmountsAreNumbersShownWithTwoDecimals) {
    struct Case {
        const char* amount;
        const char* cell; // what the sheet holds; null: the cell stays empty
        bool number;
    } cases[] = {
        {"100.00", "100", true}, {"12.5", "12.5", true},  {" 7 ", "7", true},        {"-3", "-3", true},
        {"abc", "abc", false},   {"12元", "12元", false}, {"1e999", "1e999", false}, {"", nullptr, false},
    };
    for (const Case& c : cases)
        addCheque(ICBC, "00123", "20120203", QString::fromUtf8(c.amount), "admin");
    open();
    query();
    exportTo(file);
    ASSERT_TRUE(msgs.shown.isEmpty()) << msgs.last().toStdString();
    const Sheet s = readSheet(file);
    int row = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        const QString amount = ref(row, 8);
        if (c.cell) {
            EXPECT_EQ(s.cells.value(amount), QString::fromUtf8(c.cell));
        } else {
            EXPECT_FALSE(s.cells.contains(amount));
        }
        EXPECT_EQ(s.numbers.contains(amount), c.number);
        if (c.number) {
            EXPECT_EQ(s.formats.value(amount), "0.00");
        }
        // Digits elsewhere stay text: the number keeps its leading zeros.
        EXPECT_EQ(s.cells.value(ref(row, 3)), "00123");
        EXPECT_FALSE(s.numbers.contains(ref(row, 3)));
        ++row;
    }
    EXPECT_FALSE(s.numbers.contains("I1")); // the header
}

// 日期 (and an endorsement's 右日期) is a date cell shown yyyy-mm-dd; a stored text that names no date
// a sheet can hold stays text.
TEST_F(Exporting, DatesAreDateCells) {
    struct Case {
        const char* stored;
        const char* cell; // what the sheet holds; null: the cell stays empty
        bool date;
    } cases[] = {
        {"20120203", "40942", true},
        {"19000101", "1", true},
        {"99991231", "2958465", true},
        {"2012023", "2012023", false},
        {"20120230", "20120230", false},
        {"2012-02-03", "2012-02-03", false},
        {"18991231", "18991231", false},
        {" 20120203", " 20120203", false},
        {"", nullptr, false},
    };
    for (const Case& c : cases) {
        addCheque(ICBC, "1", QString::fromUtf8(c.stored), "5", "admin");
        prog.exec(QStringLiteral(
                      "insert into CheckBookInfo (开户银行, 日期, 右日期, 操作员) values (?, ?, ?, 'admin')"),
                  {ICBC, QString::fromUtf8(c.stored), QString::fromUtf8(c.stored)});
    }
    open();
    query();
    exportTo(file);
    ASSERT_TRUE(msgs.shown.isEmpty()) << msgs.last().toStdString();
    Sheet cheques = readSheet(file);

    combo("Cmb_BillName")->setText("支票背书");
    query();
    exportTo(file);
    ASSERT_TRUE(msgs.shown.isEmpty()) << msgs.last().toStdString();
    const Sheet endorsements = readSheet(file);

    for (const auto& [s, columns] :
         {std::pair{cheques, QList<int>{5}}, std::pair{endorsements, QList<int>{5, 9}}}) {
        for (const int col : columns) {
            EXPECT_FALSE(s.numbers.contains(ref(1, col))); // the header
            int row = 2;
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.stored) + " in " + s.cells.value(ref(1, col)).toStdString());
                const QString cell = ref(row++, col);
                if (c.cell) {
                    EXPECT_EQ(s.cells.value(cell), QString::fromUtf8(c.cell));
                } else {
                    EXPECT_FALSE(s.cells.contains(cell));
                }
                EXPECT_EQ(s.numbers.contains(cell), c.date);
                if (c.date) {
                    EXPECT_EQ(s.formats.value(cell), "yyyy-mm-dd");
                }
            }
        }
    }
}

// Points HOME (and the desktop's folder settings) at a folder of the test's own for its lifetime.
class ScopedHome {
  public:
    explicit ScopedHome(const QString& home) {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME"})
            m_saved.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(QDir(home).filePath(".config")));
    }
    ~ScopedHome() {
        for (const Saved& s : m_saved) {
            if (s.set)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
        }
    }

  private:
    struct Saved {
        const char* name;
        bool set;
        QByteArray value;
    };
    QList<Saved> m_saved;
};

TEST_F(Exporting, OffersANameInTheDocumentsFolderOrElseTheHomeFolder) {
    addCheque(ICBC, "1", "20120101", "5", "admin");
    const QString home = QDir(prog.dir()).filePath("home");
    ASSERT_TRUE(QDir().mkpath(home));
    ScopedHome scoped(home);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(documents.startsWith(home)) << documents.toStdString();
    ASSERT_FALSE(QFileInfo::exists(documents));
    const QString name = "支票_" + QDate::currentDate().toString("yyyyMMdd") + ".xlsx";
    open();
    query();

    // No documents folder: the home folder. Taking the offered name as it is saves the file.
    dialogs.answers = {QString()};
    click("Cmd_Excel");
    ASSERT_EQ(dialogs.requests.size(), 1);
    const QString offered = dialogs.requests[0].initialName;
    EXPECT_TRUE(QFileInfo(offered).isAbsolute()) << offered.toStdString();
    EXPECT_EQ(offered, QDir(home).filePath(name));
    exportTo(offered);
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.last().toStdString();
    EXPECT_EQ(desktop.opened, QStringList{offered});
    EXPECT_EQ(readSheet(offered).cells.value("A2"), ICBC);

    // With a documents folder, the name is offered there.
    ASSERT_TRUE(QDir().mkpath(documents));
    exportTo(QString());
    ASSERT_EQ(dialogs.requests.size(), 3);
    EXPECT_EQ(dialogs.requests[2].initialName, QDir(documents).filePath(name));
    EXPECT_TRUE(QFileInfo(dialogs.requests[2].initialName).isAbsolute());
}

// An export onto a disk that fills up says so in Chinese, naming the file; an earlier export of that name
// stays as it was, nothing else is left there, and the disk has its room back. Once there is room the
// same list exports.
TEST_F(Exporting, AFullDiskSaysSoAndKeepsTheEarlierFile) {
    SmallDisk disk(QStringLiteral("64k"));
    if (!disk.mounted())
        GTEST_SKIP() << "no small file system can be mounted here";
    prog.exec(
        QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < 20000) "
                       "insert into checkinfo (开户银行, 号码, 金额, 用途) select '中国银行', i, i, "
                       "printf('货款%d', i * 7919 % 100003) from n"));
    const QString target = disk.filePath(QStringLiteral("支票.xlsx"));
    {
        QFile earlier(target);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier export");
    }
    const qint64 room = QStorageInfo(disk.path()).bytesAvailable();
    open();
    query();
    exportTo(target);
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(msgs.shown[0].text.toStdString(),
              ("导出失败：磁盘空间不足，文件没有保存：" + QDir::toNativeSeparators(target)).toStdString());
    EXPECT_TRUE(desktop.opened.isEmpty());
    QFile earlier(target);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("an earlier export"));
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("支票.xlsx")});
    EXPECT_EQ(QStorageInfo(disk.path()).bytesAvailable(), room);

    msgs.clear();
    exportTo(file);
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.last().toStdString();
    EXPECT_EQ(readSheet(file).rows, 20001);
}

TEST_F(Exporting, AFailureMidwayStopsTheReadingAndLeavesNoFile) {
    // Many records, the first with a text longer than a sheet cell takes: the writing fails at once
    // while the records are still being read.
    prog.exec(QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < 6000) "
                             "insert into checkinfo (开户银行, 号码, 金额, 用途) select '中国银行', i, '1', "
                             "case when i = 1 then printf('%.40000c', '长') else '货款' end from n"));
    open();
    query();
    ASSERT_EQ(records(), "6000");
    exportTo(file);
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_TRUE(msgs.shown[0].text.startsWith("导出失败：")) << msgs.last().toStdString();
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(QDir(prog.dir()).entryList(QDir::Files | QDir::Hidden).filter(".part").size(), 0);

    // The window stays usable: the same list exports once the long text is gone.
    prog.exec(QStringLiteral("update checkinfo set 用途 = '货款'"));
    msgs.clear();
    exportTo(file);
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.last().toStdString();
    EXPECT_EQ(readSheet(file).rows, 6001);
}
