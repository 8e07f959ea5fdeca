// Renders every window of the program offscreen into PNG files, so what a cashier sees can be looked at
// after each change: the login and main windows, then every registered window, a voucher window with the
// bank of its first tree node. Usage: screens [program folder] [output folder]; by default the folder of
// this tool's parent and its screens/ folder. Works on a copy of the database, so nothing is changed.

#include "app/FrmEnter.h"
#include "app/FrmMain.h"
#include "app/ModulePubvar.h"
#include "app/NodeKeyTable.h"
#include "app/Startup.h"
#include "app/WindowRegistry.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/messages/Messages.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// No message is shown: a question is answered to go on (OK, Yes), one whose safe answer is No with No, a
// retry is not taken, and a question for a line of text is given the next of `textAnswers`, cancelled once
// they are used up.
class SilentMessages : public ui::Messages {
  public:
    QStringList textAnswers;
    ui::Answer show(const QString&, const QString&, ui::Buttons buttons, ui::Icon) override {
        const ui::OpenMessage open;
        switch (buttons) {
        case ui::Buttons::Ok:
        case ui::Buttons::OkCancel:
            return ui::Answer::Ok;
        case ui::Buttons::YesNo:
        case ui::Buttons::YesNoCancel:
            return ui::Answer::Yes;
        case ui::Buttons::YesNoDefaultNo:
            return ui::Answer::No;
        case ui::Buttons::RetryCancel:
            return ui::Answer::Cancel;
        }
        return ui::Answer::Cancel;
    }
    void beep() override {}
    bool askText(const QString&, const QString&, bool, int, QString* text) override {
        const ui::OpenMessage open;
        if (textAnswers.isEmpty())
            return false;
        const QString t = textAnswers.takeFirst();
        if (text)
            *text = t;
        return true;
    }
};

void copyTree(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(f));
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(f, target);
    }
}

bool save(QWidget* w, const QString& dir, const QString& name) {
    w->show();
    QApplication::processEvents();
    const QString file = QDir(dir).filePath(name + QStringLiteral(".png"));
    const bool ok = w->grab().save(file);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(file));
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpApplication(app);
    const QStringList args = app.arguments();
    // Absolute: copyTree names each file relative to its folder, which QDir does only for absolute names
    // (from a relative folder the copies would land under its relative name, where nothing finds them).
    const QString program =
        QDir(args.value(1, QCoreApplication::applicationDirPath() + QStringLiteral("/.."))).absolutePath();
    const QString out = args.value(2, QDir(program).filePath(QStringLiteral("screens")));
    QDir().mkpath(out);

    QTemporaryDir copy;
    for (const char* sub : {"lib", "images", "help"})
        copyTree(QDir(program).filePath(QString::fromLatin1(sub)), copy.filePath(QString::fromLatin1(sub)));
    setProgramDir(copy.path());
    QString error;
    pub().Conn = openConnection(&error);
    if (!pub().Conn) {
        std::fprintf(stderr, "cannot open the database: %s\n", qPrintable(error));
        return 1;
    }
    pub().CurrentUser = QStringLiteral("admin");
    SilentMessages messages;
    ui::setMessages(&messages);
    print::RecordingPrinterSystem printers;
    print::setPrinters(&printers);

    bool ok = true;
    {
        FrmEnter login;
        ok &= save(&login, out, QStringLiteral("FrmEnter"));
        FrmMain main;
        main.resize(1280, 800);
        ok &= save(&main, out, QStringLiteral("FrmMain"));
    }
    for (const QString& name : registeredWindows()) {
        pub().CurrentBank = QStringLiteral("中国工商银行");
        for (const NodeKeyEntry& e : nodeKeyTable())
            if (e.window == name) {
                pub().CurrentBank = e.bank;
                break;
            }
        messages.textAnswers = {QString()}; // the user editor asks for admin's (empty) password
        QDialog* w = createWindow(name);
        if (!w) {
            std::printf("skipped %s (opens nothing here)\n", qPrintable(name));
            continue;
        }
        ok &= save(w, out, name);
        w->close();
        delete w;
    }
    ui::setMessages(nullptr);
    print::setPrinters(nullptr);
    pub().Conn.reset();
    return ok ? 0 : 1;
}
