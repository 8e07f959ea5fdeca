#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>

// Captions of the message boxes.
inline const QString MessageTitle = QStringLiteral("Kestrova票据打印");
inline const QString ChequeMessageTitle =
    QStringLiteral("Kestrova支票打印"); // no-printer and cheque amount messages
inline const QString LoginMessageTitle = QStringLiteral("登录");
inline const QString ProgramTitle = QStringLiteral("Kestrova票据打印软件"); // windows, and runSql's failure

// What every window shares for the whole run.
struct SharedValues {
    QString CurrentUser;
    QString CurrentBank;
    QString PrinterName;
    QStringList UnitWords; // positions 2 to 9 are used: 拾 佰 仟 万 拾 佰 仟 亿
    std::unique_ptr<db::Connection> Conn;
    int ReckoningFromCheck = 0;
    int ReckonFromCheck = 0;
    int CheckSource = 0;
};

SharedValues& pub();
// Back to the start-of-run state (texts empty, numbers 0, no connection). For tests.
void resetSharedValues();
// Fills UnitWords as the main window's load does.
void fillUnitWords();

// The program folder: the folder of the executable, or the one set for tests.
QString programDir();
void setProgramDir(const QString& dir);
QString databasePath(); // lib/zw2006.db of the program folder

// Opens the program's database; null with *error when it cannot be opened.
std::unique_ptr<db::Connection> openConnection(QString* error = nullptr);

// Runs one statement over Conn. A statement whose first blank-separated word is "select" (any case)
// returns its rows; any other statement is executed and returns null. Every value is a bound
// parameter. A failure shows "查询错误：" with the database's text and returns null.
std::unique_ptr<db::Recordset> runSql(const QString& statement, const QVariantList& params = {});

// Prepares a query over Conn to be read a row at a time (every value a bound parameter). A failure
// shows "查询错误：" with the database's text and returns null; so does a failure while reading, through
// showSqlError.
std::unique_ptr<db::Cursor> openCursor(const QString& statement, const QVariantList& params = {});
void showSqlError(const QString& error);
// What a window says instead of writing or deleting when the row it showed is no longer in the table as
// it showed it (another program changed or deleted it, or a restore put other data there); it then reads
// the table again.
QString rowChangedMessage(bool deleted);
