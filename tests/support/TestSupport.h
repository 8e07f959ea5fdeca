#pragma once

#include "app/ModulePubvar.h"
#include "app/WindowRegistry.h"
#include "tests/support/ScriptedMessages.h"

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <ostream>

class FrmEnter;

// A text as the test's failure shows it: readable, not as its code units.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

// What the test application's start sets in the environment: the offscreen platform where none is chosen,
// and the tests' input method.
void prepareTestEnvironment();

// The Qt application of a test program, set up as the program sets up its own (in Chinese, with the
// program's fonts and the caption of its messages): offscreen where no platform is chosen.
class TestApplication : public QApplication {
  public:
    TestApplication(int& argc, char** argv);
};

// Her time. Each wait below that stands for the cashier (the gaps between her keys, the pointer's travel, a
// stop of hers: sheWaits) is given in milliseconds as she takes it on the desktop, whose typing pause is its
// keyboard input interval, and lasts in the proportion of the pause the program is set to
// (ui::setTypingPause): on a shorter pause she types, moves and stops as much quicker, so each wait stays as
// far under or over the pause as on the desktop. At the desktop's own pause her time is the clock's.
int herMs(int ms);
// She does nothing for `ms` of her time (herMs), the event loop turning. A wait shorter than the typing
// pause is a gap within her pace, counted from her last act as the program heard it and taken before her
// next act (typeAtPace, pointerTravels, clickAt, pressKey), which is done from a timer at its end: however
// loaded the machine, the program hears her act before it could take her for stopped. A longer one is a
// stop of hers.
void sheWaits(int ms);
// The typing pause the program keeps while the object lives, in milliseconds (negative: the desktop's), and
// in the same proportion to the desktop's typing pause the desktop's double-click interval, as the second
// click of hers that a double click waits for comes as much quicker, and a message's first half second
// (ui::readingStart), as she reads as much quicker; the desktop's again once it is gone.
class ScopedTypingPause {
  public:
    explicit ScopedTypingPause(int ms);
    ~ScopedTypingPause();
    ScopedTypingPause(const ScopedTypingPause&) = delete;
    ScopedTypingPause& operator=(const ScopedTypingPause&) = delete;

  private:
    // The pause from now on (negative: the desktop's).
    void set(int ms);
    int m_doubleClick; // the desktop's double-click interval
};

// The cashier stops typing and lets the program finish what follows the events sent so far, as a desktop's
// event loop does once she pauses: a box's refusal is told (the typing pause is over), and a window that a
// message made inactive is active again after it. Keys typed at a cashier's pace: typeAtPace.
void afterEvents();
// Types `text` into what holds the focus a key at a time, `ms` of her time apart (herMs), the event loop
// turning meanwhile as on a desktop: a refusal waits until she has stopped typing for the typing pause, so
// keys closer together than that keep it back.
void typeAtPace(const QString& text, int ms = 80);
// A key (with `held`) pressed and let go as the platform hands a key over: to the input method first
// (testime::takes), and what it does not take to the window with the focus, as the platform tells it.
void pressKey(Qt::Key key, Qt::KeyboardModifiers held = {});
// The cashier's edit of a line box ends as Enter ends it, and she stops (afterEvents): what was still
// being typed is judged now.
void endEdit(QWidget* box);

// The pointer moves from the middle of `from` to `at` of `to` at a hand's speed, a third of a second of her
// time on the way (herMs), as the platform tells the window.
void pointerTravels(QWidget* from, QWidget* to, QPoint at);
// Runs `act` on the message box about to open (the application's modal window) `afterMs` after it is up
// on the screen (exposed), however long a loaded machine takes to bring it up: a key `ui::readingStart()` or
// more after it is one she typed once she could have read it.
void whenMessageIsUp(int afterMs, std::function<void(QWidget* message)> act);
// A click at `at` of `on`, pressed and released as the platform hands it to the window.
void clickAt(QWidget* on, QPoint at);
// The pointer moves over `button` from just beside it, as a hand's on its way, the platform telling the
// window: no click.
void pointerCrosses(QWidget* button);

// One notch of the mouse wheel (`notches` of them, away from the cashier where positive) turned with the
// pointer at `at` of `over`, as the platform hands it to the widget under the pointer there.
void turnWheel(QWidget* over, QPoint at, int notches = 1);

// The login window on the screen, the event loop turning until it has taken the printers as it takes them
// once it shows (read them, told what it found): whether it did within `ms`, she having stopped meanwhile.
bool showLoginWithItsPrinters(FrmEnter& login, int ms = 60000);

// Makes the folder a program folder as the build's is: a copy of the shipped database, the images and the
// help.
void makeProgramFolder(const QString& dir);

// A program folder in a temporary directory holding a copy of the shipped database (and the built
// images and help), with Conn open on it. Shared values are reset on entry and on exit.
class TempProgram {
  public:
    TempProgram();
    ~TempProgram();
    QString dir() const { return m_dir.path(); }
    QString dbPath() const;
    // Runs a statement directly, failing the test on an error.
    void exec(const QString& sql, const QVariantList& params = {});
    // The first column of the first row of a query, as text.
    QString scalar(const QString& sql, const QVariantList& params = {});
    int count(const QString& table, const QString& where = {}, const QVariantList& params = {});

  private:
    QTemporaryDir m_dir;
};

struct sqlite3;

// Another program with the database open, as a second copy of this one has it: a connection of its own
// that does not wait for locks.
class OtherProgram {
  public:
    explicit OtherProgram(const QString& path);
    ~OtherProgram();
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    // Runs statements, the values bound as texts; SQLite's result code.
    int exec(const QString& sql, const QStringList& params = {});
    // The first column of the first row of a query, as text.
    QString scalar(const QString& sql, const QStringList& params = {});
    sqlite3* handle() const { return m_db; }

  private:
    sqlite3* m_db = nullptr;
};

// The question a print asks before the record question when a text would run off the paper or past what
// the printer can print: answered Yes wherever it is asked (the page prints as its row lays it out), for
// tests about where texts land.
void printEvenOffPaper(ui::ScriptedMessages& msgs);
// Whether a message is that question.
bool isOffPaperQuestion(const QString& text);
// The same question where a text would print over another's: answered Yes wherever it is asked, for
// tests about where texts land whose row puts texts over each other (a set that puts two items at one
// place, or texts longer than their places); and whether a message is that question. Where a page has
// texts of both kinds the one question asks of both.
void printEvenOverOthers(ui::ScriptedMessages& msgs);
bool isOverOthersQuestion(const QString& text);

// The program folder the build made.
QString builtProgramDir();
// The program that stands for another copy of this one in a process of its own (tests/support/another_copy).
QString anotherCopyProgram();
// The program that prints one window in a process of its own (tests/support/print_as_cashier).
QString printAsCashierProgram();
QString sourceDir();

// The bank a window is opened for as the main window's tree opens it: the bank of its first node, or
// `otherwise` for a window that no node opens.
QString treeBankOf(const QString& window, const QString& otherwise = QStringLiteral("中国工商银行"));

// Runs `open`, which shows the window `name` modal, and `shown` on that window once it is on the screen
// (polled, so a window whose load runs events of its own is still caught), then closes it; a modal window
// it opened above itself is closed on the way. Whether the window showed.
bool whenShownModal(const QString& name, const std::function<void()>& open,
                    const std::function<void(QWidget*)>& shown);

// Opens the window `name` under a main window that is deleted (as the desktop's session takes it) while she
// reads the first message of the window's load: true when the main window went and no window came of it.
bool notOpenedWhenTheMainWindowGoesAtItsLoad(const QString& name, ui::ScriptedMessages& msgs);

// Puts a stand-in under a window's name for the lifetime of the object; the module's own factory (or
// none) comes back afterwards, so later tests open the real window.
class ScopedWindowFactory {
  public:
    ScopedWindowFactory(const QString& name, WindowFactory factory)
        : m_name(name), m_saved(windowFactory(name)) {
        registerWindow(name, std::move(factory));
    }
    ~ScopedWindowFactory() {
        if (m_saved)
            registerWindow(m_name, m_saved);
        else
            unregisterWindow(m_name);
    }
    ScopedWindowFactory(const ScopedWindowFactory&) = delete;
    ScopedWindowFactory& operator=(const ScopedWindowFactory&) = delete;

  private:
    QString m_name;
    WindowFactory m_saved;
};
