// Another copy of the program, a process of its own started from its own program folder, for the tests
// of what two copies do at once. Usage: another_copy <program folder>. It reads one command a line and
// answers each with one line once it is done: "ok", or "failed:" and the messages shown.
//   start <folder>   leaves in the folder what a backup there killed in this copy leaves (its part, and
//                    the note beside the database that leads a start to it), then starts as the program
//                    starts: the login window's load, with its clean-up;
//   backup <file>    backs the database up to the file, as the menu does.

#include "app/DataFileLeftovers.h"
#include "app/DatabaseBackup.h"
#include "app/FrmEnter.h"
#include "app/ModulePubvar.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QTemporaryFile>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

// The note and the part of a backup to the folder killed midway, made as the backup makes them: their
// locks gone with it. False when they cannot be made.
bool leaveKilledBackup(const QString& folder) {
    const QString templ = backupPartTemplate(QDir(folder).filePath(QStringLiteral("周一.db")));
    const auto note = noteUnderWay(templ);
    const auto part = madeUnderLock(templ);
    if (!note || !part)
        return false;
    noteFileMade(note.get(), part->fileName());
    note->setAutoRemove(false);
    part->setAutoRemove(false);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    TestApplication app(argc, argv);
    if (app.arguments().size() < 2) {
        std::fprintf(stderr, "usage: another_copy <program folder>\n");
        return 2;
    }
    setProgramDir(app.arguments()[1]);
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printers;
    for (std::string line; std::getline(std::cin, line);) {
        const QString command = QString::fromStdString(line);
        const QString what = command.section(QLatin1Char(' '), 0, 0);
        const QString path = command.section(QLatin1Char(' '), 1);
        msgs.clear();
        bool ok = false;
        if (what == QLatin1String("start")) {
            if (leaveKilledBackup(path)) {
                FrmEnter w;
                ok = pub().Conn != nullptr && msgs.shown.isEmpty();
            }
        } else if (what == QLatin1String("backup")) {
            ok = backupDatabase(path);
        }
        const QString answer =
            ok ? QStringLiteral("ok") : QStringLiteral("failed: ") + msgs.texts().join(QLatin1Char(' '));
        std::cout << answer.toStdString() << std::endl;
    }
    return 0;
}
