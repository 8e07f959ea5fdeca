#include "app/ModulePubvar.h"

#include "engine/Capitals.h"
#include "platform/ui/messages/Messages.h"

#include <QCoreApplication>
#include <QDir>

namespace {
SharedValues g_shared;
QString g_programDir;
} // namespace

SharedValues& pub() {
    return g_shared;
}

void resetSharedValues() {
    g_shared.CurrentUser.clear();
    g_shared.CurrentBank.clear();
    g_shared.PrinterName.clear();
    g_shared.UnitWords.clear();
    g_shared.Conn.reset();
    g_shared.ReckoningFromCheck = 0;
    g_shared.ReckonFromCheck = 0;
    g_shared.CheckSource = 0;
}

void fillUnitWords() {
    g_shared.UnitWords = unitWordTable();
}

QString programDir() {
    if (!g_programDir.isEmpty())
        return g_programDir;
    return QCoreApplication::applicationDirPath();
}

void setProgramDir(const QString& dir) {
    g_programDir = dir;
}

QString databasePath() {
    return QDir(programDir()).filePath(QStringLiteral("lib/zw2006.db"));
}

std::unique_ptr<db::Connection> openConnection(QString* error) {
    auto c = std::make_unique<db::Connection>();
    if (!c->open(databasePath(), error))
        return nullptr;
    return c;
}

void showSqlError(const QString& error) {
    ui::messages().show(QStringLiteral("查询错误：") + error, ProgramTitle, ui::Buttons::Ok, ui::Icon::None);
}

QString rowChangedMessage(bool deleted) {
    return deleted ? QStringLiteral("该记录已被其它程序删除，已重新读入！")
                   : QStringLiteral("该记录已被其它程序修改，已重新读入，请重新编辑！");
}

std::unique_ptr<db::Cursor> openCursor(const QString& statement, const QVariantList& params) {
    QString error = QStringLiteral("数据库没有打开");
    std::unique_ptr<db::Cursor> c;
    if (g_shared.Conn && g_shared.Conn->isOpen())
        c = g_shared.Conn->cursor(statement, params, &error);
    if (!c)
        showSqlError(error);
    return c;
}

std::unique_ptr<db::Recordset> runSql(const QString& statement, const QVariantList& params) {
    QString error;
    auto fail = [&]() -> std::unique_ptr<db::Recordset> {
        showSqlError(error);
        return nullptr;
    };
    if (statement.isEmpty()) {
        error = QStringLiteral("语句为空");
        return fail();
    }
    if (!g_shared.Conn || !g_shared.Conn->isOpen()) {
        error = QStringLiteral("数据库没有打开");
        return fail();
    }
    // Only the blank separates the first word: "select*", a tab or a line break after it, or a
    // leading blank, make the text a statement to execute.
    const QString first = statement.section(QLatin1Char(' '), 0, 0);
    if (first.compare(QLatin1String("select"), Qt::CaseInsensitive) == 0) {
        QString text = statement;
        while (text.startsWith(QLatin1Char(' ')))
            text.remove(0, 1);
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        auto rs = g_shared.Conn->query(text, params, &error);
        if (!rs)
            return fail();
        return rs;
    }
    if (!g_shared.Conn->execute(statement, params, &error))
        return fail();
    return nullptr;
}
