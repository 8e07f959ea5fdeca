#include "app/DatabaseBackup.h"

#include "app/ModulePubvar.h"
#include "platform/ui/Messages.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>
#include <QSet>
#include <sqlite3.h>

namespace {

using Schema = QMap<QString, QSet<QString>>; // table -> columns, both lower-case

// The tables and columns of a database file, read without writing to it; false when the file is not
// an intact SQLite database.
bool readSchema(const QString& path, Schema* schema, QString* why) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        if (why)
            *why = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("无法打开文件");
        sqlite3_close(db);
        return false;
    }
    bool ok = true;
    auto fail = [&] {
        if (why)
            *why = QString::fromUtf8(sqlite3_errmsg(db));
        ok = false;
    };
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK) {
        fail();
    } else {
        const int rc = sqlite3_step(st);
        if (rc != SQLITE_ROW)
            fail();
        else if (qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok") != 0) {
            if (why)
                *why = QStringLiteral("文件已损坏");
            ok = false;
        }
    }
    sqlite3_finalize(st);
    st = nullptr;
    if (ok && sqlite3_prepare_v2(db,
                                 "SELECT m.name, p.name FROM sqlite_master m, pragma_table_info(m.name) p "
                                 "WHERE m.type = 'table'",
                                 -1, &st, nullptr) != SQLITE_OK)
        fail();
    while (ok && st) {
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW) {
            fail();
            break;
        }
        const QString table =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))).toLower();
        (*schema)[table].insert(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))).toLower());
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return ok;
}

Schema coreSchema() {
    return {
        {QStringLiteral("bank"),
         {QStringLiteral("code"), QStringLiteral("bank"), QStringLiteral("ening"),
          QStringLiteral("orderid")}},
        {QStringLiteral("tree"),
         {QStringLiteral("pname"), QStringLiteral("ccode"), QStringLiteral("cname"), QStringLiteral("ening"),
          QStringLiteral("orderid")}},
        {QStringLiteral("usermin"), {QStringLiteral("用户名"), QStringLiteral("密码")}},
    };
}

// Copies a file through a temporary file beside the target, renamed over it only when complete.
bool copyAtomically(const QString& from, const QString& to, QString* why) {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        *why = in.errorString();
        return false;
    }
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly)) {
        *why = out.errorString();
        return false;
    }
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError) {
            *why = in.errorString();
            out.cancelWriting();
            return false;
        }
        if (out.write(chunk) != chunk.size()) {
            *why = out.errorString();
            out.cancelWriting();
            return false;
        }
    }
    if (!out.commit()) {
        *why = out.errorString();
        return false;
    }
    return true;
}

void closeConnection() {
    if (pub().Conn && pub().Conn->isOpen())
        pub().Conn->close();
    pub().Conn.reset();
}

bool reopenConnection() {
    if (pub().Conn && pub().Conn->isOpen())
        return true;
    pub().Conn = openConnection();
    return pub().Conn != nullptr;
}

void say(const QString& text) {
    ui::messages().show(text, MessageTitle, ui::Buttons::Ok, ui::Icon::None);
}

} // namespace

bool isProgramDatabase(const QString& path, QString* why) {
    Schema have;
    if (!QFileInfo(path).isFile()) {
        if (why)
            *why = QStringLiteral("文件不存在");
        return false;
    }
    if (!readSchema(path, &have, why))
        return false;
    Schema need = coreSchema();
    Schema inUse;
    if (QFileInfo(path).canonicalFilePath() != QFileInfo(databasePath()).canonicalFilePath() &&
        readSchema(databasePath(), &inUse, nullptr)) {
        for (auto it = inUse.cbegin(); it != inUse.cend(); ++it)
            if (!it.key().startsWith(QLatin1String("sqlite_")))
                need[it.key()].unite(it.value());
    }
    for (auto it = need.cbegin(); it != need.cend(); ++it) {
        const auto t = have.constFind(it.key());
        if (t == have.cend() || !t->contains(it.value())) {
            if (why)
                *why = QStringLiteral("缺少数据表 %1").arg(it.key());
            return false;
        }
    }
    return true;
}

bool backupDatabase(const QString& target) {
    closeConnection();
    QString why;
    const bool copied = copyAtomically(databasePath(), target, &why);
    const bool reopened = reopenConnection();
    if (!copied) {
        say(QStringLiteral("没有备份文件！"));
        return false;
    }
    say(QStringLiteral("备份成功！"));
    if (!reopened)
        say(QStringLiteral("初始化数据失败！"));
    return true;
}

bool restoreDatabase(const QString& source) {
    QString why;
    if (!QFileInfo(source).isFile()) {
        say(QStringLiteral("没有恢复数据！"));
        return false;
    }
    if (!isProgramDatabase(source, &why)) {
        say(QStringLiteral("所选文件不是本软件的数据文件，没有恢复数据！"));
        return false;
    }
    const QString db = databasePath();
    const QString saved = db + QStringLiteral(".restore-old");
    closeConnection();
    // The old database is kept until the restored one opens, so a failure can put it back.
    const bool hadOld = QFileInfo(db).isFile();
    if (hadOld && !copyAtomically(db, saved, &why)) {
        reopenConnection();
        say(QStringLiteral("没有恢复数据！"));
        return false;
    }
    if (!copyAtomically(source, db, &why)) {
        QFile::remove(saved);
        reopenConnection();
        say(QStringLiteral("没有恢复数据！"));
        return false;
    }
    if (!reopenConnection()) {
        if (hadOld)
            copyAtomically(saved, db, &why);
        QFile::remove(saved);
        reopenConnection();
        say(QStringLiteral("没有恢复数据！"));
        return false;
    }
    QFile::remove(saved);
    say(QStringLiteral("恢复成功！"));
    return true;
}
