#include "tests/support/TestSupport.h"

#include "app/DatabaseBuilder.h"
#include "app/FrmEnter.h"
#include "app/NodeKeyTable.h"
#include "app/Startup.h"
#include "platform/ui/boxes/Refusals.h"
#include "platform/ui/keyboard/Keyboard.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/InputContext.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <QtPlugin>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <utility>

// The tests' input method (tests/support/InputContext.h), whatever the desktop's is.
Q_IMPORT_PLUGIN(TestInputContextPlugin)

namespace {
// The off-paper question, whether it names the paper, the printable area or both.
const QString kOffPaper = QStringLiteral("打印出来会不完整");
const QString kOverOthers = QStringLiteral("会压住别的项目");

// Chooses the offscreen platform where none is chosen, and the tests' input method, before the
// application starts; passes argc on.
int& offscreenUnlessChosen(int& argc) {
    prepareTestEnvironment();
    return argc;
}
} // namespace

void prepareTestEnvironment() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_IM_MODULES");
    qputenv("QT_IM_MODULE", "kestrova-test");
}

TestApplication::TestApplication(int& argc, char** argv) : QApplication(offscreenUnlessChosen(argc), argv) {
    setUpApplication(*this);
    // A box's refusal is told once the cashier has stopped typing for the desktop's own pause (its
    // keyboard input interval), as on a desktop: keys typed closer together than that keep it back.
}

int herMs(int ms) {
    const int desktop = QGuiApplication::styleHints()->keyboardInputInterval(), pause = ui::typingPause();
    if (ms <= 0 || desktop <= 0 || pause == desktop)
        return ms;
    return std::max(1, int((qint64(ms) * pause + desktop / 2) / desktop));
}

namespace {

// The gap she leaves before her next act, in the program's milliseconds, counted from the act the program
// last heard (ui::sinceSheActed); -1: none pending. Her acts within her pace (typeAtPace, pointerTravels,
// clickAt, pressKey, a short sheWaits) are done from a timer due at the end of the gap, never after a wait
// of the clock alone: on a machine too loaded to run the program meanwhile, the timer of her act is due
// before the program's own timer of her pause, and the event loop hands her act over first, so the
// program never sees her stop where she did not.
int g_nextGap = -1;

void herTurn(const std::function<void()>& act) {
    const int gap = std::exchange(g_nextGap, -1);
    const qint64 since = ui::sinceSheActed();
    const qint64 left = gap < 0 || since < 0 ? 0 : gap - since;
    if (left <= 0) {
        act();
        return;
    }
    bool done = false;
    QObject turn;
    QTimer::singleShot(int(left), Qt::PreciseTimer, &turn, [&] {
        act();
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Her next act comes `ms` (the program's) after her last.
void nextActIn(int ms) {
    g_nextGap = std::max(g_nextGap, ms);
}

} // namespace

void sheWaits(int ms) {
    // A wait shorter than her pause is a gap within her pace, taken before her next act; a longer one is
    // a stop, which the clock measures.
    if (herMs(ms) < ui::typingPause()) {
        QCoreApplication::processEvents();
        nextActIn(herMs(ms));
        return;
    }
    g_nextGap = -1;
    QTest::qWait(herMs(ms));
}

ScopedTypingPause::ScopedTypingPause(int ms)
    : m_doubleClick(QGuiApplication::styleHints()->mouseDoubleClickInterval()) {
    set(ms);
}

ScopedTypingPause::~ScopedTypingPause() {
    set(-1);
}

void ScopedTypingPause::set(int ms) {
    ui::setTypingPause(ms);
    ui::setReadingStart(ms < 0 ? -1 : herMs(ui::kReadingStartMs));
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(herMs(m_doubleClick));
}

void afterEvents() {
    g_nextGap = -1;
    QCoreApplication::processEvents();
    // The cashier stops here: what a box refused is told, each refusal in its turn (the window made active
    // again after a message is no act of hers).
    ui::typingStopped();
    for (int turn = 0; turn < 20 && ui::refusalDue(); ++turn) {
        QCoreApplication::processEvents();
        ui::typingStopped();
    }
    QCoreApplication::processEvents();
}

bool showLoginWithItsPrinters(FrmEnter& login, int ms) {
    login.show();
    return QTest::qWaitFor(
        [&login] {
            ui::sheStopped();
            return login.printersTaken();
        },
        ms);
}

namespace {
// One character typed into what holds the focus, as the platform hands a key over: to the input method
// first (testime::takes), which takes it where it composes, else to the widget.
void typeKey(QChar c) {
    QWidget* at = QApplication::focusWidget();
    if (!at)
        return;
    const bool ascii = c.unicode() > 0x20 && c.unicode() < 0x7f;
    const int key = ascii       ? int(QTest::asciiToKey(char(c.unicode())))
                    : c == u' ' ? int(Qt::Key_Space)
                                : int(Qt::Key_unknown);
    const Qt::KeyboardModifiers held = ascii && c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
    QKeyEvent press(QEvent::KeyPress, key, held, QString(c));
    if (testime::takes(&press)) {
        QKeyEvent release(QEvent::KeyRelease, key, held, QString(c));
        testime::takes(&release);
        return;
    }
    if (ascii) {
        QTest::keyClicks(at, QString(c)); // with the key a keyboard gives it
    } else {
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(at, &press);
        QApplication::sendEvent(at, &release);
    }
}
} // namespace

void pressKey(Qt::Key key, Qt::KeyboardModifiers held) {
    herTurn([key, held] {
        QWidget* at = QApplication::focusWidget();
        QWindow* window = at ? at->window()->windowHandle() : nullptr;
        if (!window)
            return;
        const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
        for (const bool down : {true, false}) {
            QKeyEvent e(down ? QEvent::KeyPress : QEvent::KeyRelease, key, held, text);
            if (!testime::takes(&e))
                QTest::simulateEvent(window, down, key, held, text, false);
        }
    });
}

void typeAtPace(const QString& text, int ms) {
    // Each key `ms` after the one before as the program heard it, from a timer, whatever holds the event
    // loop meanwhile: a message that opens under her fingers (its own event loop) takes the keys that come
    // while it is open, as on a desktop.
    ms = herMs(ms);
    if (text.isEmpty())
        return;
    qsizetype typed = 0;
    QObject pace;
    // A key whose gap has passed already (the last one took that long) is typed at once: a timer due now
    // could come after the program's own.
    std::function<void()> next = [&] {
        for (;;) {
            typeKey(text[typed]);
            if (++typed == text.size())
                return;
            const qint64 since = ui::sinceSheActed();
            if (const qint64 left = since < 0 ? ms : ms - since; left > 0) {
                QTimer::singleShot(int(left), Qt::PreciseTimer, &pace, next);
                return;
            }
        }
    };
    herTurn(next);
    while (typed < text.size())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    nextActIn(ms);
}

void pointerTravels(QWidget* from, QWidget* to, QPoint at) {
    QWidget* window = to->window();
    const QPoint start = from->mapTo(window, from->rect().center()), end = to->mapTo(window, at);
    for (int step = 1; step <= 6; ++step) {
        herTurn([&] { QTest::mouseMove(window->windowHandle(), start + (end - start) * step / 6); });
        nextActIn(herMs(60));
    }
}

namespace {

void lookForMessage(int afterMs, const std::function<void(QWidget*)>& act, int triesLeft) {
    // Up: the platform has told its window that it is on the screen.
    if (QWidget* message = QApplication::activeModalWidget();
        message && message->windowHandle() && message->windowHandle()->isExposed()) {
        QTimer::singleShot(afterMs, message, [message, act] { act(message); });
        return;
    }
    if (triesLeft == 0) {
        ADD_FAILURE() << "no message opened";
        return;
    }
    QTimer::singleShot(5, [afterMs, act, triesLeft] { lookForMessage(afterMs, act, triesLeft - 1); });
}

} // namespace

void whenMessageIsUp(int afterMs, std::function<void(QWidget* message)> act) {
    QTimer::singleShot(0, [afterMs, act = std::move(act)] { lookForMessage(afterMs, act, 1000); });
}

void pointerCrosses(QWidget* button) {
    QWidget* window = button->window();
    QTest::mouseMove(window, window->mapFromGlobal(button->mapToGlobal(QPoint(-3, -3))));
    QTest::mouseMove(button, QPoint(4, 4));
    QTest::mouseMove(button);
}

void clickAt(QWidget* on, QPoint at) {
    herTurn([on, at] {
        QTest::mouseClick(on->window()->windowHandle(), Qt::LeftButton, {}, on->mapTo(on->window(), at));
    });
}

void turnWheel(QWidget* over, QPoint at, int notches) {
    QWidget* window = over->window();
    const QPoint inWindow = over->mapTo(window, at);
    QWidget* under = window->childAt(inWindow);
    if (!under)
        under = window;
    const QPoint local = under->mapFrom(window, inWindow);
    QWheelEvent turn(local, under->mapToGlobal(local), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    // From the platform: Qt gives the focus by the wheel and hands the turn on to the parents.
    QSpontaneKeyEvent::setSpontaneous(&turn);
    QApplication::instance()->notify(under, &turn);
}

void endEdit(QWidget* box) {
    QTest::keyClick(box, Qt::Key_Return);
    afterEvents();
}

void printEvenOffPaper(ui::ScriptedMessages& msgs) {
    msgs.standingAnswers.append({kOffPaper, ui::Answer::Yes});
}

bool isOffPaperQuestion(const QString& text) {
    return text.contains(kOffPaper);
}

void printEvenOverOthers(ui::ScriptedMessages& msgs) {
    msgs.standingAnswers.append({kOverOthers, ui::Answer::Yes});
}

bool isOverOthersQuestion(const QString& text) {
    return text.contains(kOverOthers);
}

QString builtProgramDir() {
    return QStringLiteral(KESTROVA_PROGRAM_DIR);
}
QString anotherCopyProgram() {
    return QStringLiteral(KESTROVA_ANOTHER_COPY);
}
QString printAsCashierProgram() {
    return QStringLiteral(KESTROVA_PRINT_AS_CASHIER);
}
QString sourceDir() {
    return QStringLiteral(KESTROVA_SOURCE_DIR);
}

QString treeBankOf(const QString& window, const QString& otherwise) {
    for (const NodeKeyEntry& e : nodeKeyTable())
        if (e.window == window)
            return e.bank;
    return otherwise;
}

bool whenShownModal(const QString& name, const std::function<void()>& open,
                    const std::function<void(QWidget*)>& shown) {
    bool seen = false;
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        if (w->objectName() != name) {
            w->close(); // something the window opened above itself
            return;
        }
        closer.stop();
        seen = true;
        shown(w);
        w->close();
    });
    closer.start();
    open();
    return seen;
}

bool notOpenedWhenTheMainWindowGoesAtItsLoad(const QString& name, ui::ScriptedMessages& msgs) {
    auto* main = new QWidget;
    const QPointer<QWidget> alive(main);
    msgs.whileOpen = [&] { delete alive.data(); };
    const QDialog* window = createWindow(name, main);
    msgs.whileOpen = nullptr;
    const bool gone = !alive;
    delete alive.data();
    return gone && !window;
}

namespace {
void copyTree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString rel = QDir(from).relativeFilePath(f);
        QDir().mkpath(QFileInfo(QDir(to).filePath(rel)).absolutePath());
        QFile::copy(f, QDir(to).filePath(rel));
    }
}
} // namespace

void makeProgramFolder(const QString& dir) {
    QDir().mkpath(QDir(dir).filePath(QStringLiteral("lib")));
    // Built afresh for the tests, never the program folder's own, which holds what was typed when the
    // program ran from the build.
    const QString src = QStringLiteral(KESTROVA_FRESH_DATABASE);
    if (!QFile::copy(src, QDir(dir).filePath(QStringLiteral("lib/zw2006.db"))))
        ADD_FAILURE() << "cannot copy " << src.toStdString();
    for (const char* sub : {"images", "help"}) {
        const QString s = QDir(builtProgramDir()).filePath(QString::fromLatin1(sub));
        if (QDir(s).exists())
            copyTree(s, QDir(dir).filePath(QString::fromLatin1(sub)));
    }
}

TempProgram::TempProgram() {
    resetSharedValues();
    makeProgramFolder(m_dir.path());
    setProgramDir(m_dir.path());
    QString error;
    pub().Conn = openConnection(&error);
    if (!pub().Conn)
        ADD_FAILURE() << "cannot open database: " << error.toStdString();
}

TempProgram::~TempProgram() {
    resetSharedValues();
    setProgramDir(QString());
}

QString TempProgram::dbPath() const {
    return m_dir.filePath(QStringLiteral("lib/zw2006.db"));
}

OtherProgram::OtherProgram(const QString& path) {
    sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
}

OtherProgram::~OtherProgram() {
    sqlite3_close(m_db);
}

int OtherProgram::exec(const QString& sql, const QStringList& params) {
    if (params.isEmpty())
        return sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &s, nullptr);
    for (int i = 0; rc == SQLITE_OK && i < params.size(); ++i) {
        const QByteArray p = params[i].toUtf8();
        rc = sqlite3_bind_text(s, i + 1, p.constData(), int(p.size()), SQLITE_TRANSIENT);
    }
    if (rc == SQLITE_OK)
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        }
    sqlite3_finalize(s);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

QString OtherProgram::scalar(const QString& sql, const QStringList& params) {
    const QList<QStringList> rows = sqliteRows(m_db, sql, params);
    return rows.isEmpty() || rows[0].isEmpty() ? QString() : rows[0][0];
}

void TempProgram::exec(const QString& sql, const QVariantList& params) {
    QString error;
    if (!pub().Conn->execute(sql, params, &error))
        ADD_FAILURE() << error.toStdString() << " in " << sql.toStdString();
}

QString TempProgram::scalar(const QString& sql, const QVariantList& params) {
    QString error;
    auto rs = pub().Conn->query(sql, params, &error);
    if (!rs) {
        ADD_FAILURE() << error.toStdString();
        return {};
    }
    return rs->isEOF() ? QString() : rs->value(0).toString();
}

int TempProgram::count(const QString& table, const QString& where, const QVariantList& params) {
    return scalar(QStringLiteral("SELECT count(*) FROM %1%2")
                      .arg(table, where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
                  params)
        .toInt();
}
