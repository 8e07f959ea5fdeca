#include "app/DatabaseBuilder.h"
#include "app/Passwords.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
BuildInputs inputs(const QStringList& extraSchema = {}) {
    BuildInputs in;
    const QDir schemaDir(sourceDir() + QStringLiteral("/resources/lib/schema"));
    for (const QString& f : schemaDir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        in.schemaFiles << schemaDir.filePath(f);
    in.schemaFiles << extraSchema;
    in.seedDir = sourceDir() + QStringLiteral("/resources/lib/seed");
    return in;
}
} // namespace

TEST(ShippedDatabase, HoldsTheBanksTheTreeAndAdmin) {
    TempProgram prog;
    EXPECT_EQ(prog.count(QStringLiteral("bank"), QStringLiteral("bank <> '社保资金审批单'")), 34);
    EXPECT_EQ(prog.count(QStringLiteral("tree")), 337);
    EXPECT_EQ(prog.scalar(QStringLiteral("select count(distinct ccode) from tree")), QStringLiteral("337"));
    // Every node hangs under a shown bank; wz301 under a root of its own.
    EXPECT_EQ(prog.count(QStringLiteral("tree"), QStringLiteral("pname not in (select bank from bank)")), 0);
    EXPECT_EQ(prog.scalar(QStringLiteral("select pname from tree where ccode = 'wz301'")),
              QStringLiteral("社保资金审批单"));
    EXPECT_EQ(prog.count(QStringLiteral("tree"),
                         QStringLiteral(
                             "pname = '重庆农村商业银行' and ccode in ('wz316','wz3121','wz3122','wz316')")),
              1);
    const QString stored = prog.scalar(QStringLiteral("select 密码 from userMin where 用户名 = 'admin'"));
    EXPECT_NE(stored, QString());
    EXPECT_TRUE(verifyPassword(QString(), stored));
    EXPECT_FALSE(verifyPassword(QStringLiteral("admin"), stored));
    BuildInputs in = inputs();
    EXPECT_TRUE(verifyDatabase(prog.dbPath(), in).ok);
}

TEST(DatabaseBuilder, UpgradeAddsWhatIsMissingAndKeepsUserData) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lib/zw2006.db"));
    BuildResult r = buildDatabase(path, inputs());
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_TRUE(r.created);

    // A user's own row, then a newer schema with a new column and a new layout table.
    {
        db::Connection c;
        ASSERT_TRUE(c.open(path));
        QString e;
        ASSERT_TRUE(c.execute(QStringLiteral("insert into purpose (用途) values ('差旅费')"), {}, &e));
        ASSERT_TRUE(
            c.execute(QStringLiteral("update bank set orderid = 99 where bank = '中国银行'"), {}, &e));
    }
    const QString extra = dir.filePath(QStringLiteral("50-extra.sql"));
    QFile f(extra);
    f.open(QIODevice::WriteOnly);
    f.write("CREATE TABLE purpose (编号 INTEGER PRIMARY KEY AUTOINCREMENT, 用途 TEXT, 备注 TEXT COLLATE "
            "NOCASE);\n"
            "CREATE TABLE demoformat (编号 INTEGER PRIMARY KEY AUTOINCREMENT, 开户银行 TEXT, 打印机类型 "
            "TEXT, 状态 TEXT,"
            " 整体与左 REAL, 整体与上 REAL, 甲与左 REAL);\n");
    f.close();
    const QString defaults = dir.filePath(QStringLiteral("demoformat.defaults.tsv"));
    QFile d(defaults);
    d.open(QIODevice::WriteOnly);
    d.write("#table\tdemoformat\n#key\t开户银行\n#keys\t@banks\n"
            "column\t针式打印机_横向靠左进纸\t针式打印机_纵向靠左进纸\t针式打印机_横向靠左进纸@中国银行\n"
            "整体与左\t0\t1\t\n整体与上\t0\t2\t\n甲与左\t10\t20\t15\n");
    d.close();
    // Build the upgrade from a schema that holds the new purpose definition in place of the old one.
    QFile core(sourceDir() + QStringLiteral("/resources/lib/schema/00-core.sql"));
    core.open(QIODevice::ReadOnly);
    QString coreSql = QString::fromUtf8(core.readAll());
    coreSql.replace(QStringLiteral("CREATE TABLE purpose (\n  编号 INTEGER PRIMARY KEY AUTOINCREMENT,\n  "
                                   "用途 TEXT COLLATE NOCASE\n);"),
                    QString());
    const QString coreCopy = dir.filePath(QStringLiteral("00-core.sql"));
    QFile cc(coreCopy);
    cc.open(QIODevice::WriteOnly);
    cc.write(coreSql.toUtf8());
    cc.close();
    BuildInputs in = inputs();
    in.schemaFiles = {coreCopy, extra};
    in.defaultsFiles = {defaults};
    r = buildDatabase(path, in);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_FALSE(r.created);
    EXPECT_TRUE(r.added.contains(QStringLiteral("column purpose.备注")));
    EXPECT_TRUE(r.added.contains(QStringLiteral("table demoformat")));

    db::Connection c;
    ASSERT_TRUE(c.open(path));
    QString e;
    auto p = c.query(QStringLiteral("select * from purpose"), {}, &e);
    ASSERT_EQ(p->recordCount(), 1);
    EXPECT_EQ(p->text(QStringLiteral("用途")), QStringLiteral("差旅费"));
    EXPECT_TRUE(p->hasField(QStringLiteral("备注")));
    // The added column compares text as it would in a new database.
    ASSERT_TRUE(c.execute(QStringLiteral("update purpose set 备注 = 'Abc'"), {}, &e));
    EXPECT_EQ(c.query(QStringLiteral("select 1 from purpose where 备注 = 'aBC'"), {}, &e)->recordCount(), 1);
    auto b = c.query(QStringLiteral("select orderid from bank where bank = '中国银行'"), {}, &e);
    EXPECT_EQ(b->value(0).toLongLong(), 99);

    auto rows = c.query(QStringLiteral("select * from demoformat"), {}, &e);
    EXPECT_EQ(rows->recordCount(), 34 * 6);
    auto marked = c.query(
        QStringLiteral("select 打印机类型 from demoformat where 状态 = '1' and 开户银行 = '招商银行'"), {},
        &e);
    ASSERT_EQ(marked->recordCount(), 1);
    EXPECT_EQ(marked->text(QStringLiteral("打印机类型")), QStringLiteral("针式打印机_横向靠左进纸"));
    const auto value = [&](const QString& bank, const QString& type, const QString& col) {
        auto v = c.query(QStringLiteral("select * from demoformat where 开户银行 = ? and 打印机类型 = ?"),
                         {bank, type}, &e);
        return v->number(col);
    };
    EXPECT_DOUBLE_EQ(value(QStringLiteral("中国银行"), QStringLiteral("针式打印机_横向靠左进纸"),
                           QStringLiteral("甲与左")),
                     15);
    // An unwritten cell of a bank's own set falls back to the type's set.
    EXPECT_DOUBLE_EQ(value(QStringLiteral("中国银行"), QStringLiteral("针式打印机_横向靠左进纸"),
                           QStringLiteral("整体与左")),
                     0);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("招商银行"), QStringLiteral("针式打印机_纵向靠左进纸"),
                           QStringLiteral("甲与左")),
                     20);
    // A type without a set takes the nearest set of its feed group.
    EXPECT_DOUBLE_EQ(value(QStringLiteral("招商银行"), QStringLiteral("喷墨打印机_纵向靠右进纸"),
                           QStringLiteral("整体与上")),
                     2);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("招商银行"), QStringLiteral("激光打印机_纵向居中进纸"),
                           QStringLiteral("甲与左")),
                     10);

    // Building again adds nothing.
    r = buildDatabase(path, in);
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.added.isEmpty());
}

// A database built before the lookup indexes gains them over its own rows, once; the query's bank
// lookups and the tree's and payees' name lookups then read them.
TEST(DatabaseBuilder, UpgradeAddsTheLookupIndexes) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lib/zw2006.db"));
    ASSERT_TRUE(buildDatabase(path, inputs()).ok);
    const QStringList indexes{QStringLiteral("tree_pname"),         QStringLiteral("payee_name"),
                              QStringLiteral("payee_bank"),         QStringLiteral("checkinfo_bank"),
                              QStringLiteral("ReckoningInfo_bank"), QStringLiteral("TelCredenceInfo_bank"),
                              QStringLiteral("ProxyInfo_bank"),     QStringLiteral("CheckBookInfo_bank")};
    {
        db::Connection c;
        ASSERT_TRUE(c.open(path));
        QString e;
        for (const QString& i : indexes)
            ASSERT_TRUE(c.execute(QStringLiteral("drop index ") + i, {}, &e)) << e.toStdString();
        ASSERT_TRUE(c.execute(
            QStringLiteral("insert into checkinfo (开户银行, 金额) values ('中国银行', '12.00')"), {}, &e));
    }

    BuildResult r = buildDatabase(path, inputs());
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    for (const QString& i : indexes)
        EXPECT_TRUE(r.added.contains(QStringLiteral("index ") + i)) << i.toStdString();

    db::Connection c;
    ASSERT_TRUE(c.open(path));
    QString e;
    auto kept = c.query(QStringLiteral("select 开户银行, 金额 from checkinfo"), {}, &e);
    ASSERT_EQ(kept->recordCount(), 1);
    EXPECT_EQ(kept->text(QStringLiteral("金额")), QStringLiteral("12.00"));
    // The lookups compare as their columns do (letter case aside), so the indexes serve them.
    const auto plan = [&](const QString& sql) {
        QStringList steps;
        const QVariantList params =
            sql.contains(QLatin1Char('?')) ? QVariantList{QStringLiteral("中国银行")} : QVariantList{};
        auto p = c.query(QStringLiteral("explain query plan ") + sql, params, &e);
        for (; p && !p->isEOF(); p->moveNext())
            steps << p->text(QStringLiteral("detail"));
        return steps.join(QStringLiteral("; "));
    };
    EXPECT_TRUE(plan(QStringLiteral("select min(开户银行) from checkinfo where 开户银行 > ?"))
                    .contains(QStringLiteral("checkinfo_bank")));
    EXPECT_TRUE(
        plan(QStringLiteral("select * from tree where pname = ?")).contains(QStringLiteral("tree_pname")));
    EXPECT_TRUE(plan(QStringLiteral("select 收款人帐号 from payee where 收款人全称 = ?"))
                    .contains(QStringLiteral("payee_name")));
    // The cheque's list of banks reads the index in order and sorts only the banks, never the table.
    const QString banks = plan(QStringLiteral("select 收款人开户银行 from payee group by 收款人开户银行 "
                                              "order by min(rowid)"));
    EXPECT_TRUE(banks.contains(QStringLiteral("COVERING INDEX payee_bank"))) << banks.toStdString();
    EXPECT_FALSE(banks.contains(QStringLiteral("FOR GROUP BY"))) << banks.toStdString();
    EXPECT_TRUE(plan(QStringLiteral("select 收款人帐号 from payee where 收款人开户银行 = ? order by rowid"))
                    .contains(QStringLiteral("payee_bank")));

    r = buildDatabase(path, inputs());
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.added.isEmpty());
}

namespace {
// A small layout table shared by two windows: the owner's file seeds it, a second window fills the
// columns the owner leaves unwritten, and a third only restores from its own file.
struct SharedTable {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("lib/zw2006.db"));
    BuildInputs in =
        inputs({file(QStringLiteral("50-shared.sql"),
                     "CREATE TABLE sharedformat (编号 INTEGER PRIMARY KEY AUTOINCREMENT, 开户银行 "
                     "TEXT, 打印机类型 TEXT, 状态 TEXT, 甲与左 REAL, 乙与左 REAL, 丙与左 REAL, "
                     "丁与左 REAL);\n")});

    QString file(const QString& name, const char* text) {
        const QString p = dir.filePath(name);
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(text);
        return p;
    }
    // The stored value as text: "NULL" for null, "no row" without the row.
    QString value(const QString& bank, const QString& type, const QString& column) {
        db::Connection c;
        c.open(path);
        QString e;
        auto v = c.query(QStringLiteral("select * from sharedformat where 开户银行 = ? and 打印机类型 = ?"),
                         {bank, type}, &e);
        if (!v || v->isEOF())
            return QStringLiteral("no row");
        return v->isNull(column) ? QStringLiteral("NULL") : QString::number(v->number(column));
    }
    int rows(const QString& bank) {
        db::Connection c;
        c.open(path);
        QString e;
        auto v = c.query(QStringLiteral("select * from sharedformat where 开户银行 = ?"), {bank}, &e);
        return v ? v->recordCount() : -1;
    }
};
const QString Upright = QStringLiteral("针式打印机_横向靠左进纸");
const QString Rotated = QStringLiteral("针式打印机_纵向靠左进纸");
const QString Laser = QStringLiteral("激光打印机_纵向居中进纸");
} // namespace

TEST(DatabaseBuilder, SharedTableOwnerExceptionsSeedOnlySetAndFillFile) {
    SharedTable t;
    t.in.defaultsFiles = {
        t.file(QStringLiteral("owner.defaults.tsv"),
               "#table\tsharedformat\n#key\t开户银行\n#keys\t@banks\n#except\t重庆农村商业银行|招商银行\n"
               "column\t针式打印机_横向靠左进纸\t针式打印机_纵向靠左进纸\tseed\tseed@中国银行\n"
               "甲与左\t10\t20\t\t\n乙与左\t\t\t5\t7\n丙与左\t\t\t\t\n"),
        t.file(QStringLiteral("second.defaults.tsv"),
               "#table\tsharedformat\n#key\t开户银行\n#keys\t中国银行|中国工商银行|招商银行\n#seed\tfill\n"
               "column\t针式打印机_横向靠左进纸\t针式打印机_纵向靠左进纸\n"
               "甲与左\t99\t99\n丙与左\t3\t4\n丁与左\t8\t\n"),
        t.file(QStringLiteral("third.defaults.tsv"),
               "#table\tsharedformat\n#key\t开户银行\n#keys\t中国银行\n#seed\tno\n"
               "column\t针式打印机_横向靠左进纸\n丙与左\t55\n")};
    BuildResult r = buildDatabase(t.path, t.in);
    ASSERT_TRUE(r.ok) << r.error.toStdString();

    // The excepted banks have no rows, not even through the fill file that lists one of them.
    EXPECT_EQ(t.rows(QStringLiteral("重庆农村商业银行")), 0);
    EXPECT_EQ(t.rows(QStringLiteral("招商银行")), 0);
    EXPECT_EQ(t.rows(QStringLiteral("中国工商银行")), 6);

    struct Case {
        QString bank, type, column;
        QString expected;
    };
    const QString boc = QStringLiteral("中国银行"), icbc = QStringLiteral("中国工商银行"),
                  comm = QStringLiteral("交通银行");
    const QList<Case> cases{
        // The owner's value wins over the fill file's.
        {boc, Upright, QStringLiteral("甲与左"), QStringLiteral("10")},
        {icbc, Rotated, QStringLiteral("甲与左"), QStringLiteral("20")},
        // A column only the seed-only sets write: the bank's own, else the common one.
        {boc, Upright, QStringLiteral("乙与左"), QStringLiteral("7")},
        {icbc, Laser, QStringLiteral("乙与左"), QStringLiteral("5")},
        // A column the owner leaves unwritten takes the fill file's value for the fill file's keys
        // (same set lookup), not the restore-only file's; 0 for the other keys.
        {boc, Upright, QStringLiteral("丙与左"), QStringLiteral("3")},
        {icbc, Rotated, QStringLiteral("丙与左"), QStringLiteral("4")},
        {comm, Upright, QStringLiteral("丙与左"), QStringLiteral("0")},
        // A column only the fill file knows is written for its keys.
        {icbc, Rotated, QStringLiteral("丁与左"), QStringLiteral("8")},
        {comm, Upright, QStringLiteral("丁与左"), QStringLiteral("NULL")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t.value(c.bank, c.type, c.column), c.expected)
            << c.bank.toStdString() << " " << c.type.toStdString() << " " << c.column.toStdString();

    // A second run adds nothing and changes nothing.
    {
        db::Connection c;
        ASSERT_TRUE(c.open(t.path));
        QString e;
        ASSERT_TRUE(c.execute(
            QStringLiteral("update sharedformat set 丙与左 = 42 where 开户银行 = '中国银行'"), {}, &e));
    }
    r = buildDatabase(t.path, t.in);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_TRUE(r.added.isEmpty());
    EXPECT_EQ(t.value(boc, Upright, QStringLiteral("丙与左")), QStringLiteral("42"));
    EXPECT_EQ(t.rows(QStringLiteral("重庆农村商业银行")), 0);
}

TEST(DatabaseBuilder, AnExceptionThatNamesNoKeyFailsTheBuild) {
    SharedTable t;
    t.in.defaultsFiles = {
        t.file(QStringLiteral("owner.defaults.tsv"),
               "#table\tsharedformat\n#key\t开户银行\n#keys\t@banks\n#except\t重庆农商银行\n"
               "column\t针式打印机_横向靠左进纸\n甲与左\t10\n")};
    const BuildResult r = buildDatabase(t.path, t.in);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(QStringLiteral("重庆农商银行")));
    EXPECT_FALSE(QFile::exists(t.path));
}
