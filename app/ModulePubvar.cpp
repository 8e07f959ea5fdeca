#include "app/ModulePubvar.h"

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

const QStringList& unitWordTable() {
    static const QStringList words{QString(),
                                   QString(),
                                   QStringLiteral("拾"),
                                   QStringLiteral("佰"),
                                   QStringLiteral("仟"),
                                   QStringLiteral("万"),
                                   QStringLiteral("拾"),
                                   QStringLiteral("佰"),
                                   QStringLiteral("仟"),
                                   QStringLiteral("亿")};
    return words;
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

bool valueExists(const QString& value, db::Recordset& rs, const QString& field) {
    bool found = false;
    while (!rs.isEOF()) {
        const QVariant v = rs.value(field);
        if (v.isValid() && !v.isNull() && v.toString() == value)
            found = true;
        rs.moveNext();
    }
    return found;
}

QString digitToCapital(const QString& digit) {
    static const QString caps = QStringLiteral("零壹贰叁肆伍陆柒捌玖");
    if (digit.size() != 1)
        return {};
    const QChar c = digit.at(0);
    if (c < QLatin1Char('0') || c > QLatin1Char('9'))
        return {};
    return caps.mid(c.unicode() - '0', 1);
}

QString padTwoDigits(const QString& text) {
    if (text.size() == 1)
        return QStringLiteral("0") + text;
    return text;
}

QString yearToCapital(const QString& year) {
    if (year.size() != 4)
        return {}; // the date's boxes say why (yearLengthMessage)
    QString r;
    for (int i = 0; i < 4; ++i)
        r += digitToCapital(year.mid(i, 1));
    return r;
}

QString monthDayToCapital(const QString& monthOrDay) {
    // An emptied box shows nothing in capitals rather than a lone 拾.
    if (monthOrDay.isEmpty())
        return {};
    if (monthOrDay.size() > 2)
        return {}; // the date's boxes say why (monthDayLengthMessage)
    QString r;
    if (monthOrDay.size() == 1) {
        r = QStringLiteral("零") + digitToCapital(monthOrDay);
    } else {
        const QString a = digitToCapital(monthOrDay.mid(0, 1));
        const QString b = digitToCapital(monthOrDay.mid(1, 1));
        if (monthOrDay == QLatin1String("10"))
            r = QStringLiteral("壹拾");
        else if (monthOrDay.startsWith(QLatin1Char('0')))
            r = a + b;
        else if (monthOrDay.mid(1, 1) == QLatin1String("0"))
            r = a + QStringLiteral("拾");
        else
            r = a + QStringLiteral("拾") + b;
    }
    if (r == QStringLiteral("壹拾"))
        return QStringLiteral("零壹拾");
    if (r == QStringLiteral("贰拾"))
        return QStringLiteral("零贰拾");
    if (r == QStringLiteral("叁拾"))
        return QStringLiteral("零叁拾");
    return r;
}
