#include "app/DataFileCheck.h"
#include "app/DataFileLeftovers.h"
#include "app/DatabaseBackup.h"
#include "app/DatabaseBuilder.h"
#include "app/FrmEnter.h"
#include "app/FrmMain.h"
#include "platform/db/Connection.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/keyboard/Keyboard.h"
#include "platform/ui/messages/FileDialogs.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QCryptographicHash>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <thread>
#include <vector>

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
    // A backup by the menu to a file of the output folder.
    QString backUpTo(const QString& name) {
        dialogs.answers = {file(name)};
        trigger("MENU_Backdata");
        return file(name);
    }
    // A restore of the file by the menu, answered Yes; the messages before it are cleared.
    void restoreFrom(const QString& f) {
        msgs.clear();
        dialogs.answers = {f};
        msgs.answers = {ui::Answer::Yes};
        trigger("MENU_Redata");
    }
};

// What the main window's status bar showed, each line with whether the busy pointer showed with it.
struct StatusLines {
    explicit StatusLines(QMainWindow& main) {
        QObject::connect(main.statusBar(), &QStatusBar::messageChanged, &listening, [this](const QString& m) {
            const QCursor* pointer = QApplication::overrideCursor();
            lines << m + (pointer && pointer->shape() == Qt::WaitCursor ? QStringLiteral(" [忙]")
                                                                        : QString());
        });
    }
    QStringList lines;
    QObject listening; // the lines are heard while it lives
};

QByteArray digest(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// The first column of a one-row query run on a database file.
int countIn(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    int n = -1;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            n = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return n;
}

// Runs statements on a database file; false when SQLite refuses them.
bool execIn(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(path.toUtf8().constData(), &db) == SQLITE_OK &&
              sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// Every table of a database file with its definition and rows, and its other definitions: what the
// program reads from it, whatever the file's own bookkeeping.
QStringList contentOf(const QString& path) {
    QStringList out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
        for (const QStringList& d : sqliteRows(
                 db, QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name"))) {
            out << d.join(u'|');
            if (d[0] == QLatin1String("table"))
                for (const QStringList& r : sqliteRows(
                         db, QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(db::quotedName(d[1]))))
                    out << r.join(u'|');
        }
    sqlite3_close(db);
    return out;
}

QStringList filesIn(const QString& folder) {
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    return files;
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
    EXPECT_EQ(countIn(target, "select count(*) from purpose where 用途 = '备份前'"), 1);
    EXPECT_EQ(countIn(target, "select count(*) from bank"), t.prog.count(QStringLiteral("bank")));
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
    // It names the folder and why.
    EXPECT_EQ(
        t.msgs.texts(),
        QStringList{QStringLiteral("没有备份文件！找不到文件夹，无法写入：%1（%2）。")
                        .arg(QDir::toNativeSeparators(
                                 QFileInfo(t.file(QStringLiteral("no/such/folder/x.db"))).absolutePath()),
                             QString::fromLocal8Bit(std::strerror(ENOENT)))});
    ASSERT_TRUE(pub().Conn && pub().Conn->isOpen());
    EXPECT_EQ(t.prog.count(QStringLiteral("bank")), 35);

    // Backing up onto the database in use would make no copy at all.
    t.msgs.clear();
    const QByteArray before = digest(t.prog.dbPath());
    t.dialogs.answers = {t.prog.dbPath()};
    t.trigger("MENU_Backdata");
    EXPECT_EQ(t.msgs.texts(), QStringList{QStringLiteral("没有备份文件！不能备份到正在使用的数据文件。")});
    EXPECT_EQ(digest(t.prog.dbPath()), before);
    EXPECT_EQ(t.prog.count(QStringLiteral("bank")), 35);
}

// A backup written over an earlier one keeps that file's mode, so whoever could read the earlier backup
// reads the new one; chosen through a symbolic link, it is written to the file the link points to and
// the link stays.
TEST(Backup, OverAnExistingFileKeepsItsModeAndThroughALinkWritesTheLinkedFile) {
    Backup t;
    const QString plain = t.file(QStringLiteral("周一.db"));
    ASSERT_TRUE(QDir(t.out.path()).mkdir(QStringLiteral("drive")));
    const QString linked = t.file(QStringLiteral("drive/周二.db"));
    const QString link = t.file(QStringLiteral("周二.db"));
    ASSERT_TRUE(QFile::link(linked, link));
    for (const QString& f : {plain, linked}) {
        writeFile(f, "an older backup");
        ASSERT_TRUE(QFile::setPermissions(f, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                 QFileDevice::ReadOther));
    }
    const QFileDevice::Permissions mode = QFile::permissions(plain);
    for (const auto& [chosen, written] : {std::pair{plain, plain}, std::pair{link, linked}}) {
        SCOPED_TRACE(chosen.toStdString());
        t.msgs.clear();
        t.dialogs.answers = {chosen};
        t.trigger("MENU_Backdata");
        EXPECT_EQ(t.msgs.texts(), QStringList{QStringLiteral("备份成功！")});
        EXPECT_TRUE(isProgramDatabase(written));
        EXPECT_EQ(QFile::permissions(written), mode);
    }
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), linked);
    EXPECT_EQ(filesIn(t.file(QStringLiteral("drive"))), QStringList{QStringLiteral("周二.db")});
}

// Another program committing while the backup runs: each backup is one committed state of the
// database, intact, never a mixture of pages from before and after a commit.
TEST(Backup, TakenWhileAnotherConnectionCommitsIsIntact) {
    Backup t;
    // Rows big enough that every commit rewrites several pages.
    const QString filler(600, QChar(0x7528));
    std::atomic<bool> stop{false};
    std::atomic<int> commits{0};
    std::thread writer([&] {
        sqlite3* db = nullptr;
        sqlite3_open_v2(t.prog.dbPath().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(db, 2000);
        const QByteArray text = filler.toUtf8();
        for (int i = 0; i < 400 && !stop; ++i) {
            sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, "insert into purpose (用途) values (?)", -1, &st, nullptr);
            for (int r = 0; r < 5; ++r) {
                sqlite3_bind_text(st, 1, text.constData(), int(text.size()), SQLITE_STATIC);
                sqlite3_step(st);
                sqlite3_reset(st);
            }
            sqlite3_finalize(st);
            if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK)
                ++commits;
            else
                sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_sleep(10); // as a program between two saves
        }
        sqlite3_close(db);
    });
    const int before = t.prog.count(QStringLiteral("purpose"));
    QStringList copies;
    while (commits == 0)
        std::this_thread::yield();
    const int commitsBefore = commits;
    for (int i = 0; i < 8; ++i) {
        const QString target = t.file(QStringLiteral("during%1.db").arg(i));
        t.dialogs.answers = {target};
        t.trigger("MENU_Backdata");
        copies << target;
    }
    const int commitsDuring = commits - commitsBefore;
    stop = true;
    writer.join();
    EXPECT_GT(commitsDuring, 0); // the backups really raced the writer
    EXPECT_EQ(t.msgs.texts(), QStringList(copies.size(), QStringLiteral("备份成功！")));
    for (const QString& c : copies) {
        SCOPED_TRACE(c.toStdString());
        EXPECT_TRUE(isProgramDatabase(c));
        const int rows = countIn(c, "select count(*) from purpose");
        ASSERT_GE(rows, before);
        // Whole commits only: the writer adds five rows at a time.
        EXPECT_EQ((rows - before) % 5, 0) << rows;
    }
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
    t.msgs.answers = {ui::Answer::Yes};
    t.trigger("MENU_Redata");
    ASSERT_EQ(t.msgs.shown.size(), 2);
    EXPECT_EQ(t.msgs.shown[1].text, QStringLiteral("恢复成功！"));
    ASSERT_TRUE(pub().Conn && pub().Conn->isOpen());
    EXPECT_EQ(t.purposes(QStringLiteral("旧数据")), 1);
    EXPECT_EQ(t.purposes(QStringLiteral("备份后")), 0);
    EXPECT_EQ(contentOf(t.prog.dbPath()), contentOf(saved));
    EXPECT_TRUE(isIntactDatabase(t.prog.dbPath()));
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
    // Lacking a table every version of the program has had.
    const QString lacking = t.file(QStringLiteral("lacking.db"));
    QFile::copy(t.prog.dbPath(), lacking);
    {
        sqlite3* db = nullptr;
        sqlite3_open(lacking.toUtf8().constData(), &db);
        sqlite3_exec(db, "DROP TABLE purpose;", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    // A copy missing only its last byte: SQLite reads the short page as zeros and a quick check passes.
    const QString lastByte = t.file(QStringLiteral("lastbyte.db"));
    {
        QFile f(t.prog.dbPath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        bytes.chop(1);
        writeFile(lastByte, bytes);
    }
    // Complete in size, but with a page of the purpose table overwritten.
    const QString scribbled = t.file(QStringLiteral("scribbled.db"));
    {
        QFile f(t.prog.dbPath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        const qsizetype pageSize = qsizetype((uchar(bytes[16]) << 8) | uchar(bytes[17]));
        const int rootPage = t.prog
                                 .scalar(QStringLiteral("select rootpage from sqlite_master where name = ?"),
                                         {QStringLiteral("purpose")})
                                 .toInt();
        ASSERT_GT(rootPage, 1);
        for (qsizetype i = 0; i < 64; ++i)
            bytes[(rootPage - 1) * pageSize + 8 + i] = char(0x5a);
        writeFile(scribbled, bytes);
    }
    // Ours but for one thing the program's schema never had: another program's table, a column, a
    // trigger.
    QStringList foreign;
    for (const char* sql : {"CREATE TABLE notes (y TEXT);", "ALTER TABLE purpose ADD COLUMN 颜色 TEXT;",
                            "CREATE TRIGGER keep AFTER INSERT ON purpose BEGIN DELETE FROM purpose; END;"}) {
        foreign << t.file(QStringLiteral("foreign%1.db").arg(foreign.size()));
        QFile::copy(t.prog.dbPath(), foreign.last());
        ASSERT_TRUE(execIn(foreign.last(), sql)) << sql;
    }
    // The program's tables with a row of the cashier's, saved in UTF-16 by another tool: the program's
    // connection could not go on at all with its pages in the database.
    const QString utf16 = t.file(QStringLiteral("utf16.db"));
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(utf16.toUtf8().constData(), &db), SQLITE_OK);
        QString error;
        EXPECT_EQ(sqlite3_exec(db, "PRAGMA encoding = 'UTF-16le'", nullptr, nullptr, nullptr), SQLITE_OK);
        EXPECT_TRUE(createSchema(db, shippedBuildInputs().schemaFiles, &error)) << error.toStdString();
        EXPECT_EQ(
            sqlite3_exec(db, "INSERT INTO purpose (用途) VALUES ('其它工具')", nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(db);
        ASSERT_TRUE(definesOnlyWhatTodayDoes(utf16));
    }
    const QString notOurs = QStringLiteral("所选文件不是本软件的数据文件，没有恢复数据！");
    const QString broken = QStringLiteral("所选文件不完整或已损坏，没有恢复数据！");
    const QString notUtf8 = QStringLiteral("所选文件的文字编码不是UTF-8，本软件不能使用，没有恢复数据！");
    const QByteArray before = digest(t.prog.dbPath());
    const QList<std::pair<QString, QString>> cases{
        {text, notOurs},       {empty, notOurs},      {other, notOurs},    {damaged, broken},
        {lacking, notOurs},    {lastByte, broken},    {scribbled, broken}, {foreign[0], notOurs},
        {foreign[1], notOurs}, {foreign[2], notOurs}, {utf16, notUtf8}};
    for (const auto& [f, message] : cases) {
        t.msgs.clear();
        EXPECT_FALSE(isProgramDatabase(f)) << f.toStdString();
        t.dialogs.answers = {f};
        t.trigger("MENU_Redata");
        EXPECT_EQ(t.msgs.texts(), QStringList{message}) << f.toStdString();
        EXPECT_EQ(digest(t.prog.dbPath()), before) << f.toStdString();
        ASSERT_TRUE(pub().Conn && pub().Conn->isOpen());
        EXPECT_EQ(t.purposes(QStringLiteral("现有数据")), 1);
    }
    t.msgs.clear();
    t.dialogs.answers = {t.file(QStringLiteral("missing.db"))};
    t.trigger("MENU_Redata");
    EXPECT_EQ(t.msgs.texts().join(u'|').toStdString(),
              (QStringLiteral("没有恢复数据！找不到文件：%1（No such file or directory）")
                   .arg(QDir::toNativeSeparators(t.file(QStringLiteral("missing.db")))))
                  .toStdString());
    EXPECT_EQ(digest(t.prog.dbPath()), before);
    EXPECT_TRUE(pub().Conn->isOpen());
    EXPECT_EQ(QDir(t.prog.dir() + QStringLiteral("/lib")).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("zw2006.db")});
}

TEST(Restore, TheDatabaseInUseRestoredOntoItselfStaysIntact) {
    Backup t;
    t.addPurpose(QStringLiteral("自身"));
    const QStringList before = contentOf(t.prog.dbPath());
    t.dialogs.answers = {t.prog.dbPath()};
    t.msgs.answers = {ui::Answer::Yes};
    t.trigger("MENU_Redata");
    EXPECT_EQ(t.msgs.last(), QStringLiteral("恢复成功！"));
    EXPECT_EQ(contentOf(t.prog.dbPath()), before);
    EXPECT_TRUE(isIntactDatabase(t.prog.dbPath()));
    EXPECT_EQ(t.purposes(QStringLiteral("自身")), 1);
}

// The restore names the chosen file and its time and replaces nothing unless the answer is Yes; No is
// the default.
TEST(Restore, AsksFirstNamingTheFileAndItsTime) {
    Backup t;
    t.addPurpose(QStringLiteral("旧数据"));
    const QString saved = t.file(QStringLiteral("周一.db"));
    t.dialogs.answers = {saved};
    t.trigger("MENU_Backdata");
    {
        QFile f(saved);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            f.setFileTime(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 2)), QFileDevice::FileModificationTime));
    }
    t.addPurpose(QStringLiteral("新数据"));
    const QByteArray before = digest(t.prog.dbPath());

    for (const bool scripted : {true, false}) {
        t.msgs.clear();
        t.dialogs.answers = {saved};
        if (scripted)
            t.msgs.answers = {ui::Answer::No};
        t.trigger("MENU_Redata"); // unscripted: the box's default
        ASSERT_EQ(t.msgs.shown.size(), 1);
        const auto& q = t.msgs.shown[0];
        EXPECT_EQ(q.text,
                  QStringLiteral("恢复将用所选文件替换正在使用的全部数据。\n\n文件：%1\n修改时间：2024-03-05 "
                                 "09:07:02\n\n是否恢复？")
                      .arg(QDir::toNativeSeparators(saved)));
        EXPECT_EQ(q.caption, MessageTitle);
        EXPECT_EQ(q.buttons, ui::Buttons::YesNoDefaultNo);
        EXPECT_EQ(q.icon, ui::Icon::Question);
        EXPECT_EQ(digest(t.prog.dbPath()), before);
        ASSERT_TRUE(pub().Conn && pub().Conn->isOpen());
        EXPECT_EQ(t.purposes(QStringLiteral("新数据")), 1);
        EXPECT_EQ(QDir(t.prog.dir() + QStringLiteral("/lib")).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("zw2006.db")});
    }

    t.msgs.clear();
    t.dialogs.answers = {saved};
    t.msgs.answers = {ui::Answer::Yes};
    t.trigger("MENU_Redata");
    EXPECT_EQ(t.msgs.last(), QStringLiteral("恢复成功！"));
    EXPECT_EQ(t.purposes(QStringLiteral("新数据")), 0);
    EXPECT_EQ(t.purposes(QStringLiteral("旧数据")), 1);
}

// A letter she types on as the question is up is no answer to it: a stray `y`, or a pinyin syllable
// starting with y or n, restores nothing. She reads the question, types once she could have read it, and
// her click on 否 at the end of her reading answers it: the database in use is as it was.
TEST(Restore, ALetterTypedAtTheQuestionRestoresNothing) {
    Backup t;
    t.addPurpose(QStringLiteral("旧数据"));
    const QString saved = t.backUpTo(QStringLiteral("saved.db"));
    t.addPurpose(QStringLiteral("新数据"));
    const QByteArray before = digest(t.prog.dbPath());
    t.msgs.clear();
    t.msgs.readingMs = 1500;
    t.dialogs.answers = {saved};
    t.msgs.answers = {ui::Answer::No};
    whenMessageIsUp(ui::kReadingStartMs + 100, [](QWidget* question) {
        for (const QString& typed : {QStringLiteral("y"), QStringLiteral("yuan"), QStringLiteral("n")}) {
            if (!question->isVisible())
                return;
            QTest::keyClicks(question->focusWidget(), typed);
            QTest::qWait(200);
        }
    });
    t.trigger("MENU_Redata");
    ASSERT_EQ(t.msgs.shown.size(), 1);
    EXPECT_FALSE(t.msgs.shown[0].byKey) << "a letter answered it";
    EXPECT_EQ(t.msgs.shown[0].keys.join(QString()), QStringLiteral("yyuann"));
    EXPECT_EQ(digest(t.prog.dbPath()), before);
    EXPECT_EQ(t.purposes(QStringLiteral("新数据")), 1);
}

// A backup taken before a later version added a table and a column: accepted, brought up to today's
// schema (the table with its layout rows, the column empty), every stored row kept as it was.
TEST(Restore, AnOlderBackupIsBroughtUpToTodaysSchema) {
    Backup t;
    const QString old = t.file(QStringLiteral("older.db"));
    ASSERT_TRUE(QFile::copy(t.prog.dbPath(), old));
    ASSERT_TRUE(execIn(
        old, "INSERT INTO purpose (用途) VALUES ('旧版用途');"
             "INSERT INTO checkinfo (开户银行, 号码, 金额, 备注) VALUES ('中国银行', '0042', '12.5', '旧');"
             "UPDATE checkformat SET 整体与左 = 7 WHERE 开户银行和支票类型 = '中国银行';"
             "DROP TABLE ms_buy;"
             "ALTER TABLE checkinfo DROP COLUMN 是否费票;"));
    const QByteArray chosen = digest(old);
    EXPECT_TRUE(isProgramDatabase(old));
    const int layoutRows = t.prog.count(QStringLiteral("ms_buy"));
    ASSERT_GT(layoutRows, 0);

    t.dialogs.answers = {old};
    t.msgs.answers = {ui::Answer::Yes};
    t.trigger("MENU_Redata");
    EXPECT_EQ(t.msgs.last(), QStringLiteral("恢复成功！"));
    ASSERT_TRUE(pub().Conn && pub().Conn->isOpen());
    EXPECT_EQ(digest(old), chosen); // the chosen file itself is left as it was
    EXPECT_TRUE(verifyDatabase(t.prog.dbPath(), shippedBuildInputs()).ok);
    // The new table with the layout rows a new database has, the marked one included.
    EXPECT_EQ(t.prog.count(QStringLiteral("ms_buy")), layoutRows);
    EXPECT_EQ(t.prog.count(QStringLiteral("ms_buy"), QStringLiteral("状态 = '1'")), layoutRows / 6);
    // The old rows as they were, the new column empty.
    EXPECT_EQ(t.purposes(QStringLiteral("旧版用途")), 1);
    EXPECT_EQ(t.prog.scalar(QStringLiteral("select 号码 || '|' || 金额 || '|' || 备注 || '|' || "
                                           "ifnull(是否费票, 'null') from checkinfo")),
              QStringLiteral("0042|12.5|旧|null"));
    EXPECT_EQ(t.prog.scalar(QStringLiteral("select count(distinct 整体与左) from checkformat where "
                                           "开户银行和支票类型 = '中国银行'")),
              QStringLiteral("1"));
    EXPECT_EQ(t.prog.scalar(
                  QStringLiteral("select 整体与左 from checkformat where 开户银行和支票类型 = '中国银行'")),
              QStringLiteral("7"));
    EXPECT_EQ(QDir(t.prog.dir() + QStringLiteral("/lib")).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("zw2006.db")});
}

namespace {
// A file that starts as a copy of the database does.
void writeCopyStart(const QString& path) {
    writeFile(path, QByteArray("SQLite format 3", 16) + QByteArray(100, '\0'));
}
} // namespace

// A file with today's tables and columns but an index, key, check, collation or column type of its own:
// the program's own saves would fail on it (a unique payee name), store other values or compare text
// otherwise. Refused before anything is asked or replaced, and no copy is left behind; a column an
// older version added without its collation is no such thing.
TEST(Restore, AFileWithDefinitionsOfItsOwnReplacesNothing) {
    Backup t;
    const auto rebuiltPurpose = [](const char* column) {
        return QStringLiteral(
                   "ALTER TABLE purpose RENAME TO purpose_old; CREATE TABLE purpose (编号 INTEGER "
                   "PRIMARY KEY AUTOINCREMENT, %1); INSERT INTO purpose SELECT * FROM purpose_old; "
                   "DROP TABLE purpose_old;")
            .arg(QString::fromUtf8(column))
            .toUtf8();
    };
    const struct {
        const char* what;
        QByteArray sql;
    } cases[] = {
        {"a unique index on the payee's name", "CREATE UNIQUE INDEX one_payee ON payee (收款人全称);"},
        {"a unique index keeping layout rows out",
         "DELETE FROM ms_buy; CREATE UNIQUE INDEX one_row ON ms_buy (开户银行); ALTER TABLE checkinfo DROP "
         "COLUMN 是否费票;"},
        {"an index of its own", "CREATE INDEX by_account ON payee (收款人帐号);"},
        {"a partial index", "CREATE INDEX some ON payee (收款人全称) WHERE 收款人帐号 <> '';"},
        {"an index under today's name on another column",
         "DROP INDEX payee_name; CREATE INDEX payee_name ON payee (收款人帐号);"},
        {"a check", rebuiltPurpose("用途 TEXT COLLATE NOCASE CHECK (length(用途) < 3)")},
        {"a unique column", rebuiltPurpose("用途 TEXT COLLATE NOCASE UNIQUE")},
        {"a column that may not be empty", rebuiltPurpose("用途 TEXT COLLATE NOCASE NOT NULL")},
        {"a default", rebuiltPurpose("用途 TEXT COLLATE NOCASE DEFAULT '现金'")},
        {"another collation", rebuiltPurpose("用途 TEXT COLLATE RTRIM")},
        {"a foreign key", rebuiltPurpose("用途 TEXT COLLATE NOCASE REFERENCES bank (bank)")},
        // SQLite would store an account "0012345678" typed into these as the number 12345678.
        {"an account column of another type",
         "ALTER TABLE payee DROP COLUMN 收款人帐号; ALTER TABLE payee ADD COLUMN 收款人帐号 NUMERIC COLLATE "
         "NOCASE;"},
        {"a cheque number column of another type",
         "ALTER TABLE checkinfo DROP COLUMN 号码; ALTER TABLE checkinfo ADD COLUMN 号码 INTEGER;"},
        {"a text column without a type", rebuiltPurpose("用途 COLLATE NOCASE")},
    };
    const QByteArray before = digest(t.prog.dbPath());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = t.file(QStringLiteral("own.db"));
        QFile::remove(file);
        ASSERT_TRUE(QFile::copy(t.prog.dbPath(), file));
        ASSERT_TRUE(execIn(file, c.sql.constData()));
        EXPECT_TRUE(isProgramDatabase(file)); // its tables and columns are the program's
        EXPECT_FALSE(definesOnlyWhatTodayDoes(file));
        t.msgs.clear();
        t.dialogs.answers = {file};
        t.msgs.answers = {ui::Answer::Yes};
        t.trigger("MENU_Redata");
        EXPECT_EQ(t.msgs.texts(),
                  QStringList{QStringLiteral("所选文件不是本软件的数据文件，没有恢复数据！")});
        EXPECT_EQ(digest(t.prog.dbPath()), before);
        ASSERT_TRUE(pub().Conn && pub().Conn->isOpen());
        EXPECT_EQ(QDir(t.prog.dir() + QStringLiteral("/lib")).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("zw2006.db")});
    }

    // An older version added a later column with its type alone: restored, and its payees save. A type
    // spelled otherwise that stores alike is no definition of its own.
    const QString older = t.file(QStringLiteral("older.db"));
    ASSERT_TRUE(QFile::copy(t.prog.dbPath(), older));
    ASSERT_TRUE(execIn(older,
                       "ALTER TABLE payee DROP COLUMN 身份证; ALTER TABLE payee ADD COLUMN 身份证 TEXT;"
                       "ALTER TABLE payee DROP COLUMN 备注; ALTER TABLE payee ADD COLUMN 备注 "
                       "VARCHAR(200) COLLATE NOCASE;"));
    EXPECT_TRUE(definesOnlyWhatTodayDoes(older));
    t.msgs.clear();
    t.dialogs.answers = {older};
    t.msgs.answers = {ui::Answer::Yes};
    t.trigger("MENU_Redata");
    EXPECT_EQ(t.msgs.last(), QStringLiteral("恢复成功！"));
    for (int i = 0; i < 2; ++i)
        t.prog.exec(QStringLiteral("insert into payee (收款人全称) values (?)"),
                    {QStringLiteral("同名公司")});
    EXPECT_EQ(
        t.prog.count(QStringLiteral("payee"), QStringLiteral("收款人全称 = ?"), {QStringLiteral("同名公司")}),
        2);
}

namespace {
QStringList sideFilesOf(const QString& folder) {
    QStringList found;
    for (const QString& f : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        if (f.endsWith(QLatin1String("-journal")) || f.endsWith(QLatin1String("-wal")) ||
            f.endsWith(QLatin1String("-shm")))
            found << f;
    return found;
}

// The journal mode the file's header gives (its read and write versions: 1 rollback journal, 2 WAL),
// read without opening it as a database, which in WAL mode would leave files of its own.
QString journalModeOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray header = f.read(20);
    if (header.size() < 20)
        return {};
    if (header[18] == 2 && header[19] == 2)
        return QStringLiteral("wal");
    return header[18] == 1 && header[19] == 1 ? QStringLiteral("delete") : QStringLiteral("?");
}
} // namespace

// A backup in WAL mode, as another SQLite tool may leave it: restored in the program's own rollback
// journal mode, with the database's file mode, and neither that restore nor a later backup or restore
// leaves a -wal, -shm or -journal file anywhere; nor does a restore into a database put in WAL mode.
TEST(Restore, AFileInWalModeComesBackInTheProgramsJournalMode) {
    Backup t;
    const QString lib = t.prog.dir() + QStringLiteral("/lib");
    ASSERT_TRUE(QFile::setPermissions(t.prog.dbPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                           QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const QFileDevice::Permissions mode = QFile::permissions(t.prog.dbPath());
    const QString wal = t.file(QStringLiteral("wal.db"));
    ASSERT_TRUE(QFile::copy(t.prog.dbPath(), wal));
    ASSERT_TRUE(execIn(wal, "PRAGMA journal_mode = WAL; INSERT INTO purpose (用途) VALUES ('预写');"));
    ASSERT_EQ(journalModeOf(wal), QStringLiteral("wal"));
    ASSERT_TRUE(sideFilesOf(t.out.path()).isEmpty());

    t.dialogs.answers = {wal};
    t.msgs.answers = {ui::Answer::Yes};
    t.trigger("MENU_Redata");
    EXPECT_EQ(t.msgs.last(), QStringLiteral("恢复成功！"));
    EXPECT_EQ(t.purposes(QStringLiteral("预写")), 1);
    EXPECT_EQ(journalModeOf(t.prog.dbPath()), QStringLiteral("delete"));
    EXPECT_EQ(QFile::permissions(t.prog.dbPath()), mode);
    t.addPurpose(QStringLiteral("恢复后"));

    const QString backup = t.file(QStringLiteral("after.db"));
    t.dialogs.answers = {backup};
    t.trigger("MENU_Backdata");
    t.dialogs.answers = {backup};
    t.msgs.answers = {ui::Answer::Yes};
    t.trigger("MENU_Redata");
    EXPECT_EQ(t.msgs.last(), QStringLiteral("恢复成功！"));
    EXPECT_EQ(t.purposes(QStringLiteral("恢复后")), 1);
    EXPECT_EQ(QFile::permissions(t.prog.dbPath()), mode);
    EXPECT_EQ(filesIn(lib), QStringList{QStringLiteral("zw2006.db")});
    EXPECT_TRUE(sideFilesOf(t.out.path()).isEmpty()) << sideFilesOf(t.out.path()).join(u' ').toStdString();

    // The database in use put in WAL mode by another tool: its backup is in the program's mode all the
    // same, alone in its folder.
    ASSERT_TRUE(execIn(t.prog.dbPath(), "PRAGMA journal_mode = WAL;"));
    t.addPurpose(QStringLiteral("预写之后"));
    const QString second = t.file(QStringLiteral("second.db"));
    t.dialogs.answers = {second};
    t.trigger("MENU_Backdata");
    EXPECT_EQ(t.msgs.last(), QStringLiteral("备份成功！"));
    EXPECT_EQ(journalModeOf(second), QStringLiteral("delete"));
    EXPECT_EQ(countIn(second, "select count(*) from purpose where 用途 = '预写之后'"), 1);
    EXPECT_TRUE(sideFilesOf(t.out.path()).isEmpty()) << sideFilesOf(t.out.path()).join(u' ').toStdString();

    // A restore written into it brings it back to the program's mode.
    t.dialogs.answers = {second};
    t.msgs.answers = {ui::Answer::Yes};
    t.trigger("MENU_Redata");
    EXPECT_EQ(t.msgs.last(), QStringLiteral("恢复成功！"));
    EXPECT_EQ(journalModeOf(t.prog.dbPath()), QStringLiteral("delete"));
    EXPECT_EQ(t.purposes(QStringLiteral("预写之后")), 1);
    EXPECT_EQ(filesIn(lib), QStringList{QStringLiteral("zw2006.db")});
}

namespace {
// The purposes named so that another program reads.
int purposes(OtherProgram& other, const char* p) {
    return other.scalar(QStringLiteral("SELECT count(*) FROM purpose WHERE 用途 = ?"), {QString::fromUtf8(p)})
        .toInt();
}

// Runs while each restore of its lifetime holds the database.
struct WhileHeld {
    explicit WhileHeld(std::function<void()> meanwhile) { setRestoreHeldHook(std::move(meanwhile)); }
    ~WhileHeld() { setRestoreHeldHook({}); }
};

// A backup holding "备份中", the database in use holding "现有数据" as well, and another program that
// has the database open.
struct BesideAnotherProgram {
    Backup t;
    QString saved = [this] {
        t.addPurpose(QStringLiteral("备份中"));
        const QString file = t.backUpTo(QStringLiteral("saved.db"));
        t.addPurpose(QStringLiteral("现有数据"));
        return file;
    }();
    OtherProgram other{t.prog.dbPath()};
};
} // namespace

// The moment the restore holds the database, another program that had it open tries to write, or a
// journal or WAL file appears beside it as a program writing without locks leaves one. The write is
// kept off until the restore is done, and what that program writes afterwards lands on the restored
// data, never on a file of its own; a journal stops the restore before anything is written. Either way
// what is in use afterwards is the backup or the old data, whole.
TEST(Restore, AnotherProgramAtTheDatabaseMeanwhileNeverMixesWithTheRestoredData) {
    BesideAnotherProgram b;
    auto& t = b.t;
    const QString& saved = b.saved;
    auto& other = b.other;
    ASSERT_EQ(purposes(other, "现有数据"), 1);
    const QString journal = t.prog.dbPath() + QStringLiteral("-journal");
    const QString wal = t.prog.dbPath() + QStringLiteral("-wal");
    const struct {
        const char* what;
        std::function<void()> meanwhile;
        QString left; // the file it leaves beside the database, when it stops the restore
    } cases[] = {
        {"its connection writes",
         [&] { EXPECT_EQ(other.exec("INSERT INTO purpose (用途) VALUES ('其间')"), SQLITE_BUSY); },
         {}},
        {"a journal appears", [&] { writeFile(journal, QByteArray(4096, '\x5a')); }, journal},
        {"a WAL file appears", [&] { writeFile(wal, QByteArray(4096, '\x5a')); }, wal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList before = contentOf(t.prog.dbPath());
        WhileHeld held(c.meanwhile);
        t.restoreFrom(saved);
        ASSERT_TRUE(pub().Conn && pub().Conn->isOpen());
        if (!c.left.isEmpty()) {
            EXPECT_EQ(t.msgs.last(), QStringLiteral("数据库正被其它程序使用，没有恢复数据！"));
            ASSERT_TRUE(QFile::remove(c.left));
            EXPECT_EQ(contentOf(t.prog.dbPath()), before);
            EXPECT_EQ(t.purposes(QStringLiteral("现有数据")), 1);
            continue;
        }
        EXPECT_EQ(t.msgs.last(), QStringLiteral("恢复成功！"));
        EXPECT_EQ(contentOf(t.prog.dbPath()), contentOf(saved));
        // The other program reads the restored data, and what it writes next is in the database in use.
        EXPECT_EQ(purposes(other, "现有数据"), 0);
        EXPECT_EQ(purposes(other, "备份中"), 1);
        EXPECT_EQ(other.exec("INSERT INTO purpose (用途) VALUES ('另一程序')"), SQLITE_OK);
        EXPECT_EQ(t.purposes(QStringLiteral("另一程序")), 1);
        t.addPurpose(QStringLiteral("现有数据"));
    }
    EXPECT_TRUE(isIntactDatabase(t.prog.dbPath()));
    EXPECT_EQ(filesIn(t.prog.dir() + QStringLiteral("/lib")), QStringList{QStringLiteral("zw2006.db")});
}

// Another program in the midst of a write or a read when the restore comes: the restore waits as any
// save does, with the busy pointer and a line saying so, then says the database is in use and replaces
// nothing; the other program goes on. Once it
// is done, the restore goes through.
TEST(Restore, AnotherProgramHoldingTheDatabaseStopsItAndNothingIsReplaced) {
    BesideAnotherProgram b;
    auto& t = b.t;
    const QString& saved = b.saved;
    auto& other = b.other;
    for (const char* holding : {"BEGIN IMMEDIATE; INSERT INTO purpose (用途) VALUES ('其间');",
                                "BEGIN; SELECT count(*) FROM purpose;"}) {
        SCOPED_TRACE(holding);
        const QByteArray before = digest(t.prog.dbPath());
        ASSERT_EQ(other.exec(holding), SQLITE_OK);
        StatusLines status(t.main);
        t.restoreFrom(saved);
        EXPECT_EQ(t.msgs.last(), QStringLiteral("数据库正被其它程序使用，没有恢复数据！"));
        // It waited as any save waits, saying so.
        EXPECT_EQ(status.lines,
                  (QStringList{QStringLiteral("正在等待其它程序用完数据库…… [忙]"), QString()}));
        EXPECT_EQ(digest(t.prog.dbPath()), before);
        EXPECT_EQ(other.exec("COMMIT"), SQLITE_OK);
        ASSERT_TRUE(pub().Conn && pub().Conn->isOpen());
        EXPECT_EQ(t.purposes(QStringLiteral("现有数据")), 1);
    }
    EXPECT_EQ(t.purposes(QStringLiteral("其间")), 1);

    // A journal another program left when it stopped midway is SQLite's own to play back onto the old
    // data before the restore takes the database; it stops nothing.
    writeFile(t.prog.dbPath() + QStringLiteral("-journal"), QByteArray(4096, '\x5a'));
    t.restoreFrom(saved);
    EXPECT_EQ(t.msgs.last(), QStringLiteral("恢复成功！"));
    EXPECT_EQ(contentOf(t.prog.dbPath()), contentOf(saved));
    EXPECT_EQ(purposes(other, "现有数据"), 0);
    EXPECT_EQ(filesIn(t.prog.dir() + QStringLiteral("/lib")), QStringList{QStringLiteral("zw2006.db")});
}

namespace {
// Counts the paints of a window's widgets.
struct Paints : QObject {
    explicit Paints(QWidget& window) : m_window(window) { qApp->installEventFilter(this); }
    ~Paints() override { qApp->removeEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType() &&
            static_cast<QWidget*>(o)->window() == &m_window)
            ++count;
        return false;
    }

  private:
    QWidget& m_window;
};
} // namespace

// While another program holds the database, a backup or a restore waits for it with the main window alive:
// its timers tick and it repaints, the busy pointer and the line show, and what she does on it meanwhile
// is refused with a word, not dropped: a click on 退出系统, the close box (as Alt+F4 asks it too), the
// backup's own key. None of it is done afterwards; the backup or the restore then ends as before: made
// once the other program lets go, told as kept from the database when it holds on past the bound.
TEST(Backup, WhileItWaitsForAnotherProgramTheWindowLivesAndRefusesWhatSheDoesWithAWord) {
    const QString backingUp = QStringLiteral("正在备份数据库，请等备份结束后再操作。");
    const QString restoring = QStringLiteral("正在恢复数据库，请等恢复结束后再操作。");
    const struct {
        const char* what;
        bool restore;
        bool letGo;
        QString refusal;
        QString outcome;
    } cases[] = {
        {"a backup, let go", false, true, backingUp, QStringLiteral("备份成功！")},
        {"a backup, held past the bound", false, false, backingUp,
         QStringLiteral("没有备份文件！数据库正被其它程序使用，请稍后再试。")},
        {"a restore, let go", true, true, restoring, QStringLiteral("恢复成功！")},
    };
    const int limit = setLockWaitLimit(2000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Backup t;
        t.main.show();
        QApplication::setActiveWindow(&t.main);
        const QString saved = c.restore ? t.backUpTo(QStringLiteral("saved.db")) : QString();
        OtherProgram other(t.prog.dbPath());
        // A writer in the midst of its write: the backup's read waits for it, and the restore's write.
        ASSERT_EQ(other.exec(c.restore ? "BEGIN IMMEDIATE; INSERT INTO purpose (用途) VALUES ('其间');"
                                       : "BEGIN EXCLUSIVE; INSERT INTO purpose (用途) VALUES ('其间');"),
                  SQLITE_OK);
        StatusLines status(t.main);
        Paints paints(t.main);
        QMenuBar* bar = t.main.menuBar();
        QAction* quit = t.main.findChild<QAction*>(QStringLiteral("MenuQuit"));
        ASSERT_TRUE(bar && quit);
        const int requests = int(t.dialogs.requests.size()) + 1;
        // Her acts, one a tick once the wait shows; then the other program lets go.
        int ticks = 0, step = 0, paintsBefore = 0;
        bool repainted = false, waitShown = false, closed = true;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            ++ticks;
            if (step == 0 &&
                (t.main.statusBar()->currentMessage().isEmpty() || !QApplication::overrideCursor()))
                return;
            switch (step++) {
            case 0:
                waitShown = QApplication::overrideCursor()->shape() == Qt::WaitCursor;
                paintsBefore = paints.count;
                t.main.update();
                break;
            case 1:
                repainted = paints.count > paintsBefore;
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(quit).center());
                break;
            case 2:
                closed = t.main.close();
                break;
            case 3:
                QTest::keyClick(&t.main, Qt::Key_J, Qt::ControlModifier);
                break;
            case 4:
                if (c.letGo) {
                    EXPECT_EQ(other.exec("COMMIT"), SQLITE_OK);
                }
                break;
            default:
                break;
            }
        });
        timer.start(50);
        if (c.restore)
            t.restoreFrom(saved);
        else
            t.backUpTo(QStringLiteral("周五.db"));
        timer.stop();
        EXPECT_TRUE(waitShown);
        EXPECT_TRUE(repainted) << "the window did not repaint while it waited";
        EXPECT_GE(step, 4) << "her acts did not all come within the wait";
        EXPECT_FALSE(closed);
        EXPECT_TRUE(t.main.isVisible());
        QStringList told{c.refusal, c.refusal, c.refusal, c.outcome};
        if (c.restore)
            told.prepend(t.msgs.texts().value(0));
        EXPECT_EQ(t.msgs.texts(), told);
        EXPECT_EQ(t.dialogs.requests.size(), requests) << "her key started another backup";
        EXPECT_EQ(status.lines.size(), 2) << status.lines.join(u'|').toStdString();
        EXPECT_TRUE(status.lines.value(0).endsWith(QStringLiteral("…… [忙]")));
        EXPECT_FALSE(QApplication::overrideCursor());
        if (!c.letGo) {
            EXPECT_EQ(other.exec("COMMIT"), SQLITE_OK);
        }
        // What the outcome says holds: the copy made, the data restored, or nothing written.
        if (c.restore) {
            EXPECT_EQ(contentOf(t.prog.dbPath()), contentOf(saved));
        } else {
            EXPECT_EQ(isProgramDatabase(t.file(QStringLiteral("周五.db"))), c.letGo);
            EXPECT_EQ(countIn(t.file(QStringLiteral("周五.db")),
                              "select count(*) from purpose where 用途 = '其间'"),
                      c.letGo ? 1 : -1);
        }
        EXPECT_EQ(filesIn(t.out.path()), c.letGo && !c.restore ? QStringList{QStringLiteral("周五.db")}
                                         : c.restore           ? QStringList{QStringLiteral("saved.db")}
                                                               : QStringList{});
    }
    setLockWaitLimit(limit);
}

// A database reached through a symbolic link, as when it is kept on another drive: the restore writes
// the file the link points to, with that file's mode, and the link stays a link; when that file has gone,
// the restore makes it again.
TEST(Restore, ADatabaseReachedThroughALinkIsRestoredWhereTheLinkPoints) {
    Backup t;
    t.addPurpose(QStringLiteral("备份中"));
    const QString saved = t.backUpTo(QStringLiteral("saved.db"));
    ASSERT_TRUE(QDir(t.out.path()).mkdir(QStringLiteral("drive")));
    const QString real = t.file(QStringLiteral("drive/zw2006.db"));
    pub().Conn.reset();
    ASSERT_TRUE(QFile::rename(t.prog.dbPath(), real));
    ASSERT_TRUE(QFile::link(real, t.prog.dbPath()));
    ASSERT_TRUE(QFile::setPermissions(real, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadGroup | QFileDevice::WriteGroup));
    const QFileDevice::Permissions mode = QFile::permissions(real);
    pub().Conn = openConnection();
    ASSERT_TRUE(pub().Conn);
    t.addPurpose(QStringLiteral("现有数据"));

    for (const bool gone : {false, true}) {
        SCOPED_TRACE(gone);
        if (gone) {
            ASSERT_TRUE(QFile::remove(real));
        }
        t.restoreFrom(saved);
        EXPECT_EQ(t.msgs.last(), QStringLiteral("恢复成功！"));
        EXPECT_EQ(QFileInfo(t.prog.dbPath()).symLinkTarget(), real);
        EXPECT_EQ(contentOf(real), contentOf(saved));
        if (!gone) {
            EXPECT_EQ(QFile::permissions(real), mode);
        }
        EXPECT_EQ(t.purposes(QStringLiteral("备份中")), 1);
        EXPECT_EQ(t.purposes(QStringLiteral("现有数据")), 0);
        EXPECT_EQ(filesIn(t.prog.dir() + QStringLiteral("/lib")), QStringList{QStringLiteral("zw2006.db")});
        EXPECT_EQ(filesIn(t.file(QStringLiteral("drive"))), QStringList{QStringLiteral("zw2006.db")});
    }
}

namespace {
// The name of a file made from the template as the program makes its temporary files, left behind.
QString leftBehind(const QString& templ) {
    QTemporaryFile killed(templ);
    EXPECT_TRUE(killed.open());
    killed.setAutoRemove(false);
    return QFileInfo(killed.fileName()).fileName();
}
} // namespace

// What an interrupted restore left beside the database goes at the next start, whatever it holds, once
// the database in use is intact; files of other names stay, the names a cashier may give a backup among
// them.
TEST(Leftovers, AnInterruptedRestoreIsClearedAtTheNextStart) {
    for (const bool intact : {true, false}) {
        SCOPED_TRACE(intact);
        TempProgram prog;
        ui::ScopedScriptedMessages msgs;
        print::ScopedRecordingPrinter printers;
        const QString lib = prog.dir() + QStringLiteral("/lib");
        // Named as a restore names its copy, and left as a killed restore leaves it.
        const QString copy = leftBehind(restoreCopyTemplate());
        const QStringList ours{copy,
                               copy + QStringLiteral("-journal"),
                               copy + QStringLiteral("-wal"),
                               copy + QStringLiteral("-shm"),
                               QStringLiteral("zw2006.db.kestrova-restore-QwErTy"),
                               QStringLiteral("zw2006.db.kestrova-restore-HalfCp")};
        const QStringList others{QStringLiteral("zw2006.db.backup"), // a cashier's own copies
                                 QStringLiteral("zw2006.db.restore-before"),
                                 QStringLiteral("zw2006.db.restore-backup"),
                                 QStringLiteral("zw2006.db.restore-old"),
                                 QStringLiteral("zw2006.db.restore-AbCdEf"),
                                 QStringLiteral("zw2006.db.restore-AbCdEf-journal"),
                                 QStringLiteral("zw2006.db.backup-Friday"),
                                 QStringLiteral("zw2006.db.kestrova-restore-AbCdE1"),  // not six letters
                                 QStringLiteral("zw2006.db.kestrova-restore-AbCdEfG"), // seven
                                 QStringLiteral("zw2006.db.kestrova-restore-old1"),
                                 QStringLiteral("other.db.kestrova-restore-old"),
                                 QStringLiteral("zw2006.db.kestrova-restore-Notes")};
        for (const QString& f : ours)
            writeCopyStart(lib + QLatin1Char('/') + f);
        writeFile(lib + QStringLiteral("/zw2006.db.kestrova-restore-QwErTy"), ""); // the copy had not begun
        // Killed while copying a chosen file that is no database: the program's copy all the same.
        writeFile(lib + QStringLiteral("/zw2006.db.kestrova-restore-HalfCp"), "PK\x03\x04 a spreadsheet");
        for (const QString& f : others)
            writeCopyStart(lib + QLatin1Char('/') + f);
        writeFile(lib + QStringLiteral("/zw2006.db.kestrova-restore-Notes"), "我的笔记");
        // A restore under way in another copy, its copy half written while the cashier is asked: its note
        // is locked.
        std::unique_ptr<QTemporaryFile> running = noteUnderWay(restoreCopyTemplate());
        ASSERT_TRUE(running);
        const QString making = leftBehind(restoreCopyTemplate());
        noteFileMade(running.get(), lib + QLatin1Char('/') + making);
        writeFile(lib + QLatin1Char('/') + making, "SQLite format 3");
        if (!intact) {
            pub().Conn.reset();
            QFile db(prog.dbPath());
            ASSERT_TRUE(db.resize(db.size() - 1));
        }
        FrmEnter w;
        QStringList expected = others + QStringList{QStringLiteral("zw2006.db"), making,
                                                    QFileInfo(running->fileName()).fileName()};
        if (!intact)
            expected += ours;
        expected.sort();
        EXPECT_EQ(filesIn(lib).join(u',').toStdString(), expected.join(u',').toStdString());

        // Killed: the next start removes its copy, once the database is intact, and its note.
        running->setAutoRemove(false);
        expected.removeAll(QFileInfo(running->fileName()).fileName());
        running.reset();
        if (intact)
            expected.removeAll(making);
        FrmEnter again;
        EXPECT_EQ(filesIn(lib).join(u',').toStdString(), expected.join(u',').toStdString());
    }
}

// What an interrupted backup left beside its target goes at the next backup to that folder, and at the
// next start, which finds the folder by the note the backup left beside the database: whatever the
// copy holds (killed before SQLite wrote its first page, it holds nothing that looks like a database
// yet). Files of other names stay, the names a cashier may give a backup among them, and so do the parts
// other copies of the program are making that moment, whether SQLite holds them or only their backup's
// locked note, with the notes that lead to them; once those copies are gone, the next start removes them.
TEST(Leftovers, AnInterruptedBackupIsClearedAtTheNextBackupToItsFolderAndAtTheNextStart) {
    for (const bool atStart : {false, true}) {
        SCOPED_TRACE(atStart ? "the next start" : "the next backup");
        Backup t;
        const QString lib = t.prog.dir() + QStringLiteral("/lib");
        // Named as a backup names its part, and left as a killed backup leaves it.
        const QString part = leftBehind(backupPartTemplate(t.file(QStringLiteral("周一.db"))));
        const QStringList ours{part,
                               part + QStringLiteral("-journal"),
                               part + QStringLiteral("-wal"),
                               part + QStringLiteral("-shm"),
                               QStringLiteral("x.kestrova-part-QwErTy"),
                               QStringLiteral("report.kestrova-part-Notess")};
        const QStringList others{QStringLiteral("周一.db"),
                                 QStringLiteral("周一.db.backup"),
                                 QStringLiteral("周一.db.backup-AbCdEf"),
                                 QStringLiteral("周一.db.backup-AbCdEf-journal"),
                                 QStringLiteral("x.backup-QwErTy"),
                                 QStringLiteral("账本.backup-latest"),
                                 QStringLiteral("zw2006.db.backup-Friday"),
                                 QStringLiteral("zw2006.db.backup-before"),
                                 QStringLiteral("zw2006.db.restore-before"),
                                 QStringLiteral("周一.db.kestrova-part-AbCdE1"),
                                 QStringLiteral("周一.db.kestrova-part-AbCdEfG"),
                                 QStringLiteral("周一.db.kestrova-partAbCdEf"),
                                 QStringLiteral("周一.db.AbCdEf")};
        for (const QString& f : ours + others)
            writeCopyStart(t.file(f));
        writeFile(t.file(part), QByteArray(8192, '\0'));
        writeFile(t.file(part + QStringLiteral("-journal")), QByteArray(512, '\x5a'));
        writeFile(t.file(QStringLiteral("report.kestrova-part-Notess")), "我的笔记");
        // A part another copy of the program is writing this moment, in SQLite's hands.
        const QString writing = QStringLiteral("周三.db.kestrova-part-WrItIn");
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(t.file(writing).toUtf8().constData(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "CREATE TABLE a (x); BEGIN EXCLUSIVE; INSERT INTO a VALUES (1);",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        // A part a backup under way in another copy has just made, before SQLite's first step: its note
        // is locked.
        std::unique_ptr<QTemporaryFile> running =
            noteUnderWay(backupPartTemplate(t.file(QStringLiteral("周四.db"))));
        ASSERT_TRUE(running);
        const QString making = QStringLiteral("周四.db.kestrova-part-MaKiNg");
        writeFile(t.file(making), "");
        noteFileMade(running.get(), t.file(making));
        QStringList notes{QFileInfo(running->fileName()).fileName(), QStringLiteral("zw2006.db")};
        QStringList expected = others + QStringList{writing, writing + QStringLiteral("-journal"), making};
        if (atStart) {
            // Killed midway: the note of its folder stays beside the database, and one of a folder on a
            // drive that is not there today. Both stay: the part still written is looked at again.
            for (const QString& folder : {t.out.path(), t.file(QStringLiteral("拔出的U盘"))}) {
                std::unique_ptr<QTemporaryFile> note =
                    noteUnderWay(backupPartTemplate(QDir(folder).filePath(QStringLiteral("周一.db"))));
                ASSERT_TRUE(note);
                note->setAutoRemove(false);
                notes << QFileInfo(note->fileName()).fileName();
            }
            FrmEnter w;
        } else {
            t.dialogs.answers = {t.file(QStringLiteral("周二.db"))};
            t.trigger("MENU_Backdata");
            EXPECT_EQ(t.msgs.texts(), QStringList{QStringLiteral("备份成功！")});
            expected << QStringLiteral("周二.db");
        }
        notes.sort();
        EXPECT_EQ(filesIn(lib), notes);
        expected.sort();
        EXPECT_EQ(filesIn(t.out.path()).join(u',').toStdString(), expected.join(u',').toStdString());

        // Once the other copies are gone, the one writing done and the one making killed, their parts go
        // at the next start, which their notes lead there; the note of the absent drive stays.
        sqlite3_close(other);
        running->setAutoRemove(false);
        running.reset();
        FrmEnter again;
        for (const QString& gone : {writing, writing + QStringLiteral("-journal"), making})
            expected.removeAll(gone);
        EXPECT_EQ(filesIn(lib).size(), atStart ? 2 : 1) << filesIn(lib).join(u' ').toStdString();
        EXPECT_EQ(filesIn(t.out.path()).join(u',').toStdString(), expected.join(u',').toStdString());
    }
}

namespace {
// Another copy of the program, with a connection of its own, for as long as `act` runs.
void inAnotherCopy(const std::function<void()>& act) {
    std::unique_ptr<db::Connection> ours = std::move(pub().Conn);
    pub().Conn = openConnection();
    act();
    pub().Conn = std::move(ours);
}

// Runs in each backup of its lifetime while the part stands without SQLite's lock.
struct WhileThePartIsUnlocked {
    explicit WhileThePartIsUnlocked(std::function<void()> meanwhile) {
        setBackupPartHook(std::move(meanwhile));
    }
    ~WhileThePartIsUnlocked() { setBackupPartHook({}); }
};

QStringList named(const QString& folder, const QString& start) {
    return filesIn(folder).filter(
        QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(start)));
}
} // namespace

// Another copy of the program starts, or backs up to the same folder, at the moments a backup's part
// stands without SQLite's lock: once it is made, before SQLite's first step, and once it is closed,
// through its check until its rename. What a killed backup left there goes; the running backup's part
// and note stay, and both backups are made whole.
TEST(Leftovers, ABackupUnderWayKeepsItsPartAndNoteWhileAnotherCopyClearsUp) {
    const struct {
        const char* what;
        std::function<void(Backup&)> meanwhile;
        bool start; // a start removes the killed backup's note as well; a backup leaves notes to the start
    } others[] = {
        {"another copy starts", [](Backup&) { inAnotherCopy([] { FrmEnter w; }); }, true},
        {"another copy backs up to the same folder",
         [](Backup& t) {
             inAnotherCopy([&t] {
                 const QString theirs = t.file(QStringLiteral("周五.db"));
                 QFile::remove(theirs);
                 EXPECT_TRUE(backupDatabase(theirs));
                 EXPECT_TRUE(isProgramDatabase(theirs));
             });
         },
         false},
    };
    for (const auto& o : others) {
        SCOPED_TRACE(o.what);
        Backup t;
        const QString lib = t.prog.dir() + QStringLiteral("/lib");
        t.addPurpose(QStringLiteral("备份中"));
        // Killed midway: its part and its note.
        const QString killed = leftBehind(backupPartTemplate(t.file(QStringLiteral("周一.db"))));
        QString killedNote;
        {
            std::unique_ptr<QTemporaryFile> note =
                noteUnderWay(backupPartTemplate(t.file(QStringLiteral("周一.db"))));
            ASSERT_TRUE(note);
            note->setAutoRemove(false);
            killedNote = QFileInfo(note->fileName()).fileName();
        }
        const QString notes = QStringLiteral("zw2006.db.kestrova-backup-");
        const QString parts = QStringLiteral("周二.db.kestrova-part-");
        int windows = 0;
        bool nested = false;
        WhileThePartIsUnlocked during([&] {
            if (nested) // the other copy's own backup
                return;
            nested = true;
            ++windows;
            const QStringList part = named(t.out.path(), parts);
            QStringList note = named(lib, notes);
            note.removeAll(killedNote);
            ASSERT_EQ(part.size(), 1);
            ASSERT_EQ(note.size(), 1);
            o.meanwhile(t);
            EXPECT_EQ(named(t.out.path(), parts), part);
            EXPECT_TRUE(named(lib, notes).contains(note[0]));
            EXPECT_FALSE(QFileInfo::exists(t.file(killed)));
            nested = false;
        });
        const QString saved = t.backUpTo(QStringLiteral("周二.db"));
        EXPECT_EQ(windows, 2);
        EXPECT_EQ(t.msgs.last(), QStringLiteral("备份成功！"));
        EXPECT_TRUE(isProgramDatabase(saved));
        EXPECT_EQ(countIn(saved, "select count(*) from purpose where 用途 = '备份中'"), 1);
        EXPECT_TRUE(named(t.out.path(), parts).isEmpty());
        EXPECT_EQ(named(lib, notes), o.start ? QStringList{} : QStringList{killedNote});
    }
}

namespace {
// Another copy of the program in a process of its own, started from the program folder given, for as
// long as the object lives.
class AnotherCopy {
  public:
    explicit AnotherCopy(const QString& programFolder) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(anotherCopyProgram(), {programFolder});
        EXPECT_TRUE(m_process.waitForStarted()) << anotherCopyProgram().toStdString();
    }
    ~AnotherCopy() {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }
    // Runs a command there (see tests/support/another_copy.cpp) and returns its answer.
    QString run(const QString& command) {
        m_process.write(command.toUtf8() + '\n');
        while (!m_process.canReadLine() && m_process.waitForReadyRead(30000)) {
        }
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }

  private:
    QProcess m_process;
};
} // namespace

// Another copy of the program, a process of its own started from a second program folder, starts and
// backs up to the same folder at the moments a backup's part stands without SQLite's lock; its start is
// led to the folder by a backup killed there in that copy. What the killed backup left goes, the running
// backup's part stays, and every backup is made whole: sixty in a row.
TEST(Leftovers, BackupsStayWholeWhileACopyFromAnotherProgramFolderClearsUpTheirFolder) {
    Backup t;
    t.addPurpose(QStringLiteral("备份中"));
    QTemporaryDir second;
    makeProgramFolder(second.path());
    AnotherCopy other(second.path());
    const QString parts = QStringLiteral("周二.db.kestrova-part-");
    const QString killed = QStringLiteral("周一.db.kestrova-part-");
    const QString theirs = t.file(QStringLiteral("周五.db"));
    int windows = 0;
    WhileThePartIsUnlocked during([&] {
        ++windows;
        const QStringList part = named(t.out.path(), parts);
        ASSERT_EQ(part.size(), 1);
        for (const QString& command :
             {QStringLiteral("start ") + t.out.path(), QStringLiteral("backup ") + theirs}) {
            SCOPED_TRACE(command.toStdString());
            EXPECT_EQ(other.run(command).toStdString(), "ok");
            EXPECT_EQ(named(t.out.path(), parts).join(u',').toStdString(), part[0].toStdString());
            EXPECT_TRUE(named(t.out.path(), killed).isEmpty());
        }
    });
    int whole = 0;
    for (int i = 0; i < 60; ++i) {
        t.msgs.clear();
        const QString saved = t.backUpTo(QStringLiteral("周二.db"));
        if (t.msgs.texts() == QStringList{QStringLiteral("备份成功！")} && isProgramDatabase(saved) &&
            countIn(saved, "select count(*) from purpose where 用途 = '备份中'") == 1)
            ++whole;
        else
            ADD_FAILURE() << "backup " << i + 1 << ": " << t.msgs.texts().join(u' ').toStdString();
    }
    EXPECT_EQ(windows, 120);
    EXPECT_EQ(whole, 60);
    EXPECT_TRUE(isProgramDatabase(theirs));
    EXPECT_EQ(filesIn(t.out.path()), (QStringList{QStringLiteral("周二.db"), QStringLiteral("周五.db")}));
    EXPECT_EQ(filesIn(t.prog.dir() + QStringLiteral("/lib")), QStringList{QStringLiteral("zw2006.db")});
    EXPECT_EQ(filesIn(second.filePath(QStringLiteral("lib"))), QStringList{QStringLiteral("zw2006.db")});
}

// A restore's copy beside the database, made and checked there before the cashier is asked, stays while
// another copy of the program, a process of its own from the same program folder, starts meanwhile; the
// restore then brings the data back and leaves nothing behind.
TEST(Leftovers, ARestoresCopyStaysWhileAnotherCopyStartsAsTheCashierIsAsked) {
    Backup t;
    t.addPurpose(QStringLiteral("备份前"));
    const QString saved = t.backUpTo(QStringLiteral("周一.db"));
    t.prog.exec(QStringLiteral("delete from purpose"));
    AnotherCopy other(t.prog.dir());
    const QString lib = t.prog.dir() + QStringLiteral("/lib");
    const QString copies = QStringLiteral("zw2006.db.kestrova-restore-");
    // Runs the other copy's start as the question is asked, then answers it.
    struct Asking : ui::ScriptedMessages {
        std::function<void()> meanwhile;
        ui::Answer show(const QString& text, const QString& caption, ui::Buttons buttons,
                        ui::Icon icon) override {
            if (buttons == ui::Buttons::YesNoDefaultNo)
                meanwhile();
            return ScriptedMessages::show(text, caption, buttons, icon);
        }
    } asking;
    int asked = 0;
    asking.meanwhile = [&] {
        ++asked;
        const QStringList copy = named(lib, copies);
        ASSERT_EQ(copy.size(), 1);
        EXPECT_EQ(other.run(QStringLiteral("start ") + t.out.path()).toStdString(), "ok");
        EXPECT_EQ(named(lib, copies).join(u',').toStdString(), copy[0].toStdString());
    };
    asking.answers = {ui::Answer::Yes};
    ui::setMessages(&asking);
    const bool restored = restoreDatabase(saved);
    ui::setMessages(&t.msgs);
    EXPECT_TRUE(restored) << asking.texts().join(u' ').toStdString();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(t.purposes(QStringLiteral("备份前")), 1);
    EXPECT_EQ(filesIn(lib), QStringList{QStringLiteral("zw2006.db")});
}

namespace {
// Another program takes the lock of each file made with `infix` in its name before its maker does, from
// a descriptor of its own: the file is named at once, as a file system without unnamed temporary files
// names it. The lock is let go after `forMs`, or kept while the object lives (forMs < 0). The maker waits
// a second at most meanwhile.
struct HeldAsMade {
    HeldAsMade(const QString& infix, int forMs) : m_limit(setLockWaitLimit(1000)) {
        setBeforeLockHook([this, infix, forMs](QTemporaryFile& made) {
            const QString name = made.fileName();
            if (!name.contains(infix))
                return;
            auto other = std::make_unique<QFile>(name);
            if (!other->open(QIODevice::ReadOnly) || ::flock(other->handle(), LOCK_EX | LOCK_NB) != 0) {
                ADD_FAILURE() << name.toStdString();
                return;
            }
            ++times;
            if (forMs >= 0)
                m_letGo.emplace_back([held = other.get(), forMs] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(forMs));
                    ::flock(held->handle(), LOCK_UN);
                });
            m_held.push_back(std::move(other));
        });
    }
    ~HeldAsMade() {
        for (std::thread& t : m_letGo)
            t.join();
        setBeforeLockHook({});
        setLockWaitLimit(m_limit);
    }
    int times = 0;

  private:
    int m_limit;
    std::vector<std::unique_ptr<QFile>> m_held;
    std::vector<std::thread> m_letGo;
};
} // namespace

// A backup's part, or its note, made where the system names a file as it makes it, is taken up by another
// program before the backup locks it. A lock let go in time is waited for and the backup goes on; a part
// held longer stops the backup with a message that says why, and nothing is lost: the earlier backup of
// that name stays as it was, no file is left behind, and the next backup is made whole. A note held
// longer is done without, as a note that cannot be written.
TEST(Leftovers, ABackupWaitsForALockAnotherHoldsOnlySoLong) {
    const QString held = QStringLiteral("没有备份文件！") + heldByAnotherMessage();
    const struct {
        const char* what;
        const char* infix;
        int forMs;
        QString told;
    } cases[] = {
        {"the part, let go", ".kestrova-part-", 50, QStringLiteral("备份成功！")},
        {"the part, kept", ".kestrova-part-", -1, held},
        {"the note, let go", ".kestrova-backup-", 50, QStringLiteral("备份成功！")},
        {"the note, kept", ".kestrova-backup-", -1, QStringLiteral("备份成功！")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Backup t;
        const QString earlier = t.backUpTo(QStringLiteral("周三.db"));
        const QByteArray before = digest(earlier);
        t.addPurpose(QStringLiteral("备份中"));
        t.msgs.clear();
        {
            HeldAsMade other(QString::fromLatin1(c.infix), c.forMs);
            t.backUpTo(QStringLiteral("周三.db"));
            EXPECT_EQ(other.times, 1);
        }
        EXPECT_EQ(t.msgs.texts(), QStringList{c.told});
        const bool done = c.told == QStringLiteral("备份成功！");
        EXPECT_EQ(digest(earlier) == before, !done);
        EXPECT_EQ(countIn(earlier, "select count(*) from purpose where 用途 = '备份中'"), done ? 1 : 0);
        EXPECT_EQ(filesIn(t.out.path()), QStringList{QStringLiteral("周三.db")});
        EXPECT_EQ(filesIn(t.prog.dir() + QStringLiteral("/lib")), QStringList{QStringLiteral("zw2006.db")});
        t.msgs.clear();
        t.backUpTo(QStringLiteral("周三.db"));
        EXPECT_EQ(t.msgs.texts(), QStringList{QStringLiteral("备份成功！")});
        EXPECT_EQ(countIn(earlier, "select count(*) from purpose where 用途 = '备份中'"), 1);
    }
}

// The same for a restore's copy of the chosen file: a lock let go in time is waited for and the data
// comes back; one held longer stops the restore before anything is asked or replaced, saying why.
TEST(Leftovers, ARestoreWaitsForALockAnotherHoldsOnlySoLong) {
    for (const int forMs : {50, -1}) {
        SCOPED_TRACE(forMs);
        Backup t;
        t.addPurpose(QStringLiteral("备份前"));
        const QString saved = t.backUpTo(QStringLiteral("周一.db"));
        t.prog.exec(QStringLiteral("delete from purpose"));
        t.addPurpose(QStringLiteral("备份后"));
        {
            HeldAsMade other(QStringLiteral(".kestrova-restore-"), forMs);
            t.restoreFrom(saved);
            EXPECT_EQ(other.times, 1);
        }
        const bool done = forMs >= 0;
        EXPECT_EQ(t.msgs.texts().last(), done ? QStringLiteral("恢复成功！")
                                              : QStringLiteral("没有恢复数据！") + heldByAnotherMessage());
        EXPECT_EQ(t.msgs.shown.size(), done ? 2 : 1); // the question comes only once the copy is checked
        EXPECT_EQ(t.purposes(QStringLiteral("备份前")), done ? 1 : 0);
        EXPECT_EQ(t.purposes(QStringLiteral("备份后")), done ? 0 : 1);
        EXPECT_EQ(filesIn(t.prog.dir() + QStringLiteral("/lib")), QStringList{QStringLiteral("zw2006.db")});
    }
}

// A backup or a restore that waits for a lock another program holds shows it as it waits: the busy
// pointer, and a line in the main window's status bar saying what it waits for; both go once the wait is
// over, whether the lock came in time or not. All the waits of one backup share one bound: with both its
// note and its part held past it, it waits that long once, never once for each.
TEST(Leftovers, AWaitForALockShowsTheBusyPointerAndWhatItWaitsFor) {
    const struct {
        const char* what;
        const char* infix;
        int forMs;
        bool restore;
        const char* folder; // of the files waited for: "lib" or the backup's
        bool done;
    } cases[] = {
        {"a backup's part, let go", ".kestrova-part-", 300, false, "out", true},
        {"a backup's note and part, kept", ".kestrova-", -1, false, "lib", false},
        {"a restore's copy, let go", ".kestrova-restore-", 300, true, "lib", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Backup t;
        const QString saved = t.backUpTo(QStringLiteral("周四.db"));
        StatusLines status(t.main);
        t.msgs.clear();
        QElapsedTimer took;
        {
            HeldAsMade other(QString::fromLatin1(c.infix), c.forMs);
            took.start();
            if (c.restore)
                t.restoreFrom(saved);
            else
                t.backUpTo(QStringLiteral("周五.db"));
            EXPECT_EQ(other.times, c.forMs < 0 ? 2 : 1);
        }
        const QString folder = QDir::toNativeSeparators(QLatin1String(c.folder) == QLatin1String("lib")
                                                            ? t.prog.dir() + QStringLiteral("/lib")
                                                            : t.out.path());
        EXPECT_EQ(status.lines,
                  (QStringList{QStringLiteral("正在等待其它程序放开临时文件（%1）…… [忙]").arg(folder),
                               QString()}));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(t.main.statusBar()->currentMessage().isEmpty());
        EXPECT_EQ(t.msgs.texts().last(),
                  c.done ? (c.restore ? QStringLiteral("恢复成功！") : QStringLiteral("备份成功！"))
                         : QStringLiteral("没有备份文件！") + heldByAnotherMessage());
        if (c.forMs < 0) {
            EXPECT_LT(took.elapsed(), 1800) << "the note's wait and the part's were not one";
        }
    }
}

// The program folder on a disk that has filled up: a restore cannot copy the chosen file beside the
// database and says so in Chinese, naming the folder, with the system's own words after it; a backup onto
// the full disk says so of the file it could not write. Nothing is replaced or left behind, and once there
// is room the same restore goes through.
TEST(Restore, IntoAFullProgramFolderSaysTheDiskIsFullAndReplacesNothing) {
    SmallDisk disk(QStringLiteral("4m"));
    if (!disk.mounted())
        GTEST_SKIP() << "no small file system can be mounted here";
    Backup t;
    t.addPurpose(QStringLiteral("备份前"));
    const QString saved = t.backUpTo(QStringLiteral("周一.db"));
    // The program now runs from a folder on the small disk, holding other data.
    makeProgramFolder(disk.path());
    setProgramDir(disk.path());
    pub().Conn = openConnection();
    ASSERT_TRUE(pub().Conn);
    t.addPurpose(QStringLiteral("现有数据"));
    {
        QFile filler(disk.filePath(QStringLiteral("filler")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        for (int size = 64 * 1024; size >= 1; size /= 2)
            while (filler.write(QByteArray(size, 'x')) == size && filler.flush()) {
            }
    }
    const QString lib = disk.path() + QStringLiteral("/lib");

    t.restoreFrom(saved);
    EXPECT_EQ(t.msgs.texts().join(u'|').toStdString(),
              QStringLiteral("没有恢复数据！磁盘空间不足，无法写入：%1（No space left on device）")
                  .arg(QDir::toNativeSeparators(lib))
                  .toStdString());
    EXPECT_EQ(t.purposes(QStringLiteral("现有数据")), 1);
    EXPECT_EQ(t.purposes(QStringLiteral("备份前")), 0);
    EXPECT_EQ(filesIn(lib), QStringList{QStringLiteral("zw2006.db")});

    t.msgs.clear();
    const QString onDisk = disk.filePath(QStringLiteral("周二.db"));
    t.dialogs.answers = {onDisk};
    t.trigger("MENU_Backdata");
    EXPECT_EQ(t.msgs.texts().join(u'|').toStdString(),
              QStringLiteral("没有备份文件！磁盘空间不足，无法写入数据文件：%1（database or disk is full）。")
                  .arg(QDir::toNativeSeparators(onDisk))
                  .toStdString());
    EXPECT_EQ(filesIn(disk.path()), QStringList{QStringLiteral("filler")});
    EXPECT_EQ(filesIn(lib), QStringList{QStringLiteral("zw2006.db")});

    ASSERT_TRUE(QFile::remove(disk.filePath(QStringLiteral("filler"))));
    t.restoreFrom(saved);
    EXPECT_EQ(t.msgs.texts().last(), QStringLiteral("恢复成功！"));
    EXPECT_EQ(t.purposes(QStringLiteral("备份前")), 1);
    EXPECT_EQ(t.purposes(QStringLiteral("现有数据")), 0);
}

// A backup whose writing fails is told as a write that failed, naming the file it was to be, with the
// system's own words: past the file size limit the program runs under (the write refused, the program
// not ended), and onto a full disk other than the program folder's. An earlier backup of that name stays
// as it was, nothing else is left in its folder, and the database stays in use.
TEST(Backup, AWriteThatFailsIsToldAsOneNamingTheFile) {
    Backup t;
    t.addPurpose(QStringLiteral("备份前"));
    const QString target = t.file(QStringLiteral("周三.db"));
    writeFile(target, "an earlier backup");
    const QByteArray earlier = digest(target);
    {
        // Past the limit a write fails with EFBIG instead of ending the program, as the program asks.
        struct Limit {
            rlimit before{};
            Limit() {
                getrlimit(RLIMIT_FSIZE, &before);
                rlimit small = before;
                small.rlim_cur = 256 * 1024;
                setrlimit(RLIMIT_FSIZE, &small);
            }
            ~Limit() { setrlimit(RLIMIT_FSIZE, &before); }
        } limit;
        t.backUpTo(QStringLiteral("周三.db"));
    }
    EXPECT_EQ(t.msgs.texts().join(u'|').toStdString(),
              QStringLiteral("没有备份文件！文件超过了系统允许的大小，无法写入：%1（%2）。")
                  .arg(QDir::toNativeSeparators(target), QString::fromLocal8Bit(std::strerror(EFBIG)))
                  .toStdString());
    EXPECT_EQ(digest(target), earlier);
    EXPECT_EQ(filesIn(t.out.path()), QStringList{QStringLiteral("周三.db")});
    ASSERT_TRUE(pub().Conn && pub().Conn->isOpen());
    EXPECT_EQ(t.purposes(QStringLiteral("备份前")), 1);

    SmallDisk disk(QStringLiteral("512k"));
    if (!disk.mounted())
        GTEST_SKIP() << "no small file system can be mounted here";
    t.msgs.clear();
    const QString onDisk = disk.filePath(QStringLiteral("周四.db"));
    t.dialogs.answers = {onDisk};
    t.trigger("MENU_Backdata");
    EXPECT_EQ(t.msgs.texts().join(u'|').toStdString(),
              QStringLiteral("没有备份文件！磁盘空间不足，无法写入数据文件：%1（database or disk is full）。")
                  .arg(QDir::toNativeSeparators(onDisk))
                  .toStdString());
    EXPECT_EQ(filesIn(disk.path()), QStringList());
    EXPECT_EQ(t.purposes(QStringLiteral("备份前")), 1);
}

// A restore whose write into the database in use is refused past the file size limit the program runs
// under says so of the database, in the system's own words, and leaves the data in use as it was; once
// the limit is gone the same restore goes through.
TEST(Restore, PastTheFileSizeLimitSaysSoAndReplacesNothing) {
    Backup t;
    // A backup much larger than the data in use, which the restore must grow the database to hold.
    const QString wide(400, u'宽');
    for (int i = 0; i < 1500; ++i)
        t.addPurpose(QStringLiteral("备份前%1").arg(i) + wide);
    const QString saved = t.backUpTo(QStringLiteral("周五.db"));
    t.prog.exec(QStringLiteral("delete from purpose where 用途 like '备份前%'"));
    t.prog.exec(QStringLiteral("VACUUM"));
    t.addPurpose(QStringLiteral("现有数据"));
    const qint64 inUse = QFileInfo(t.prog.dbPath()).size();
    const qint64 restored = QFileInfo(saved).size();
    ASSERT_LT(inUse + 1024 * 1024, restored);
    {
        // Set once the chosen file is copied beside the database and checked, as the restore writes.
        std::optional<FileSizeLimit> limit;
        const WhileHeld held([&] { limit.emplace(rlim_t((inUse + restored) / 2)); });
        t.restoreFrom(saved);
    }
    EXPECT_EQ(
        t.msgs.texts().last().toStdString(),
        QStringLiteral("没有恢复数据！文件超过了系统允许的大小，无法写入数据文件：%1（%2）")
            .arg(QDir::toNativeSeparators(t.prog.dbPath()), QString::fromLocal8Bit(std::strerror(EFBIG)))
            .toStdString());
    EXPECT_EQ(t.purposes(QStringLiteral("现有数据")), 1);
    EXPECT_EQ(t.prog.count(QStringLiteral("purpose"), QStringLiteral("用途 like '备份前%'")), 0);

    t.restoreFrom(saved);
    EXPECT_EQ(t.msgs.texts().last(), QStringLiteral("恢复成功！"));
    EXPECT_EQ(t.prog.count(QStringLiteral("purpose"), QStringLiteral("用途 like '备份前%'")), 1500);
    EXPECT_EQ(t.purposes(QStringLiteral("现有数据")), 0);
}
