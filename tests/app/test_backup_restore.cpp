#include "app/DatabaseBackup.h"
#include "app/FrmMain.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

struct Backup {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    ui::ScopedScriptedFileDialogs dialogs;
    print::ScopedRecordingPrinter printers;
    QTemporaryDir out;
    FrmMain main;

    void trigger(const char* action) { main.findChild<QAction*>(QString::fromLatin1(action))->trigger(); }
    void addPurpose(const QString& p) {
        prog.exec(QStringLiteral("insert into purpose (用途) values (?)"), {p});
    }
    int purposes(const QString& p) {
        return prog.count(QStringLiteral("purpose"), QStringLiteral("用途 = ?"), {p});
    }
    QString file(const QString& name) const { return QDir(out.path()).filePath(name); }
};

QByteArray digest(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(Backup, CopiesTheDatabaseAndGoesOnWithAnOpenConnection) {
    Backup t;
    t.addPurpose(QStringLiteral("备份前"));
    const QString target = t.file(QStringLiteral("day1.db"));
    writeFile(target, "an older file of that name"); // replaced
    t.dialogs.answers = {target};
    t.trigger("MENU_Backdata");
    ASSERT_EQ(t.dialogs.requests.size(), 1);
    const ui::FileDialogRequest& r = t.dialogs.requests[0];
    EXPECT_TRUE(r.save);
    EXPECT_EQ(r.filter, QStringLiteral("数据文件(.db) (*.db)"));
    EXPECT_EQ(r.defaultSuffix, QStringLiteral("db"));
    EXPECT_TRUE(r.initialName.isEmpty());
    EXPECT_EQ(t.msgs.texts(), QStringList{QStringLiteral("备份成功！")});
    EXPECT_EQ(t.msgs.shown[0].caption, MessageTitle);
    EXPECT_EQ(digest(target), digest(t.prog.dbPath()));
    ASSERT_TRUE(pub().Conn && pub().Conn->isOpen());
    EXPECT_EQ(t.purposes(QStringLiteral("备份前")), 1);
    EXPECT_TRUE(isProgramDatabase(target));
}

TEST(Backup, CancellingTheDialogDoesNothingAlsoAfterAnEarlierBackup) {
    Backup t;
    db::Connection* before = pub().Conn.get();
    t.trigger("MENU_Backdata");
    t.trigger("MENU_Redata");
    EXPECT_EQ(pub().Conn.get(), before);
    EXPECT_TRUE(t.msgs.shown.isEmpty());

    const QString target = t.file(QStringLiteral("b.db"));
    t.dialogs.answers = {target};
    t.trigger("MENU_Backdata");
    t.msgs.clear();
    before = pub().Conn.get();
    const QByteArray dbBefore = digest(t.prog.dbPath());
    t.trigger("MENU_Redata"); // the dialog offers the last file; cancelled
    t.trigger("MENU_Backdata");
    ASSERT_EQ(t.dialogs.requests.size(), 5);
    EXPECT_EQ(t.dialogs.requests[3].initialName, target);
    EXPECT_EQ(t.dialogs.requests[4].initialName, target);
    EXPECT_FALSE(t.dialogs.requests[3].save);
    EXPECT_EQ(pub().Conn.get(), before);
    EXPECT_TRUE(t.msgs.shown.isEmpty());
    EXPECT_EQ(digest(t.prog.dbPath()), dbBefore);
}

TEST(Backup, AFolderThatCannotBeWrittenSaysSoAndTheDatabaseStaysReachable) {
    Backup t;
    t.dialogs.answers = {t.file(QStringLiteral("no/such/folder/x.db"))};
    t.trigger("MENU_Backdata");
    EXPECT_EQ(t.msgs.texts(), QStringList{QStringLiteral("没有备份文件！")});
    ASSERT_TRUE(pub().Conn && pub().Conn->isOpen());
    EXPECT_EQ(t.prog.count(QStringLiteral("bank")), 35);
}

TEST(Restore, BringsBackTheBackedUpData) {
    Backup t;
    t.addPurpose(QStringLiteral("旧数据"));
    const QString saved = t.file(QStringLiteral("saved.db"));
    t.dialogs.answers = {saved};
    t.trigger("MENU_Backdata");
    t.addPurpose(QStringLiteral("备份后"));
    t.prog.exec(QStringLiteral("delete from purpose where 用途 = ?"), {QStringLiteral("旧数据")});
    t.msgs.clear();

    t.dialogs.answers = {saved};
    t.trigger("MENU_Redata");
    EXPECT_EQ(t.msgs.texts(), QStringList{QStringLiteral("恢复成功！")});
    ASSERT_TRUE(pub().Conn && pub().Conn->isOpen());
    EXPECT_EQ(t.purposes(QStringLiteral("旧数据")), 1);
    EXPECT_EQ(t.purposes(QStringLiteral("备份后")), 0);
    EXPECT_EQ(digest(t.prog.dbPath()), digest(saved));
    EXPECT_FALSE(QFile::exists(t.prog.dbPath() + QStringLiteral(".restore-old")));
    EXPECT_EQ(QDir(t.prog.dir() + QStringLiteral("/lib")).entryList(QDir::Files),
              QStringList{QStringLiteral("zw2006.db")});
}

TEST(Restore, AFileThatIsNotADatabaseOfThisProgramReplacesNothing) {
    Backup t;
    t.addPurpose(QStringLiteral("现有数据"));
    // A text file, an empty file, a database of another program, a damaged copy and a missing file.
    const QString text = t.file(QStringLiteral("notes.db"));
    writeFile(text, "这不是数据库\n");
    const QString empty = t.file(QStringLiteral("empty.db"));
    writeFile(empty, "");
    const QString other = t.file(QStringLiteral("other.db"));
    {
        sqlite3* db = nullptr;
        sqlite3_open(other.toUtf8().constData(), &db);
        sqlite3_exec(db, "CREATE TABLE bank (x TEXT); CREATE TABLE notes (y TEXT);", nullptr, nullptr,
                     nullptr);
        sqlite3_close(db);
    }
    const QString damaged = t.file(QStringLiteral("damaged.db"));
    {
        QFile f(t.prog.dbPath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        bytes.truncate(bytes.size() / 2);
        writeFile(damaged, bytes);
    }
    const QString lacking = t.file(QStringLiteral("lacking.db"));
    QFile::copy(t.prog.dbPath(), lacking);
    {
        sqlite3* db = nullptr;
        sqlite3_open(lacking.toUtf8().constData(), &db);
        sqlite3_exec(db, "DROP TABLE purpose;", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    const QByteArray before = digest(t.prog.dbPath());
    for (const QString& f : {text, empty, other, damaged, lacking}) {
        t.msgs.clear();
        EXPECT_FALSE(isProgramDatabase(f)) << f.toStdString();
        t.dialogs.answers = {f};
        t.trigger("MENU_Redata");
        EXPECT_EQ(t.msgs.texts(), QStringList{QStringLiteral("所选文件不是本软件的数据文件，没有恢复数据！")})
            << f.toStdString();
        EXPECT_EQ(digest(t.prog.dbPath()), before) << f.toStdString();
        ASSERT_TRUE(pub().Conn && pub().Conn->isOpen());
        EXPECT_EQ(t.purposes(QStringLiteral("现有数据")), 1);
    }
    t.msgs.clear();
    t.dialogs.answers = {t.file(QStringLiteral("missing.db"))};
    t.trigger("MENU_Redata");
    EXPECT_EQ(t.msgs.texts(), QStringList{QStringLiteral("没有恢复数据！")});
    EXPECT_EQ(digest(t.prog.dbPath()), before);
    EXPECT_TRUE(pub().Conn->isOpen());
}

TEST(Restore, TheDatabaseInUseRestoredOntoItselfStaysIntact) {
    Backup t;
    t.addPurpose(QStringLiteral("自身"));
    const QByteArray before = digest(t.prog.dbPath());
    t.dialogs.answers = {t.prog.dbPath()};
    t.trigger("MENU_Redata");
    EXPECT_EQ(t.msgs.texts(), QStringList{QStringLiteral("恢复成功！")});
    EXPECT_EQ(digest(t.prog.dbPath()), before);
    EXPECT_EQ(t.purposes(QStringLiteral("自身")), 1);
}
