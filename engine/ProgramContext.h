#pragma once

// What the engine needs of the program that runs it, given by the program once at its start
// (`setProgramContext`, from setUpApplication), so that the engine stands below the program and knows
// nothing of it. Every value is the program's own, asked for each time it is needed: the bank the tree
// opened the window for, the printer she chose and the database (opened anew after a restore) are read
// as they stand at that moment. The caption of the engine's messages is the program's caption, which it
// gives the boxes at start too (`ui::messageCaption`).

#include <QIcon>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>

class QDialog;
class QWidget;

namespace db {
class Connection;
class Cursor;
class Recordset;
} // namespace db

namespace engine {

enum class DepositSlip;

struct ProgramContext {
    // The program folder, whose images/ hold the feed pictures.
    std::function<QString()> programDir;
    // The program's open database (null when none is open), and the program's way of reading and
    // writing it: a failure is told by the program ("查询错误：") and gives null.
    std::function<db::Connection*()> connection;
    std::function<std::unique_ptr<db::Recordset>(const QString& statement, const QVariantList& params)>
        runSql;
    std::function<std::unique_ptr<db::Cursor>(const QString& statement, const QVariantList& params)>
        openCursor;
    std::function<void(const QString& error)> showSqlError;
    // Who logged in, the bank whose window is open, the printer chosen.
    std::function<QString()> user, bank, printer;
    // A deposit slip about to open from a cheque window: the program keeps the slip's flag (which the
    // slip's load clears as it takes the hand-over) and the cheque's kind (1 cash cheque, 2 transfer
    // cheque, 3 real-time payment voucher).
    std::function<void(DepositSlip slip, int source)> slipFromCheque;
    // A new, loaded instance of the window of that name, or null where the program holds none.
    std::function<QDialog*(const QString& name, QWidget* parent)> createWindow;
    // The picture of the print button.
    std::function<QIcon()> printPicture;
    // The room a voucher window has where the tree opens it: pixels from its left edge to the right edge
    // of the screen the windows are laid out for, the desktop's frame on both sides taken off.
    int windowRoom = 0;
};

void setProgramContext(ProgramContext context);
const ProgramContext& program();

} // namespace engine
