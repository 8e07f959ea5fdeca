// A print counts only when the print service says it has the job, and the page is laid out in the area
// the driver gives. Through a print service of the test's own with a relay in front of it, which ends a
// connection after the document with no answer, cancels or forgets the job the service has just answered
// for, goes away, or breaks off the reading of the queue's driver or media: the cheque, the wire transfer
// and the two-part slip printed as the cashier prints them, as root and as another user, with the
// temporary folder full; what she is told, that no job is left waiting, that nothing printed and no row is
// kept, and that the same print goes through once the cause is gone.

#include "app/FrmEnter.h"
#include "app/FrmPrint.h"
#include "app/ModulePubvar.h"
#include "engine/VoucherDesign.h"
#include "engine/VoucherForm.h"
#include "platform/print/QtPrinterSystem.h"
#include "platform/print/ServiceWait.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/EveryWindowFills.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/PrintQueue.h"
#include "tests/support/PrintRelay.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <QAbstractButton>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <pwd.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Who prints: the test's own user (root), or another one in a process of its own.
enum class Cashier { Root, OtherUser };

// A user other than root that the machine has (nobody), for a print made in a process of its own.
struct OtherUser {
    uid_t uid = 0;
    gid_t gid = 0;
    bool found(QString* why) const {
        if (::geteuid() != 0) {
            *why = u"only root can print as another user"_s;
            return false;
        }
        if (uid == 0) {
            *why = u"no user nobody on this machine"_s;
            return false;
        }
        return true;
    }
    static OtherUser nobody() {
        const passwd* p = ::getpwnam("nobody");
        return p ? OtherUser{p->pw_uid, p->pw_gid} : OtherUser{};
    }
    // Gives the user the program folder's database and its folder (the history row is written there).
    bool own(const QString& programDir) const {
        if (::chmod(QFile::encodeName(programDir).constData(), 0755) != 0)
            return false;
        for (const QString& path : {programDir + u"/lib"_s, programDir + u"/lib/zw2006.db"_s})
            if (::chown(QFile::encodeName(path).constData(), uid, gid) != 0)
                return false;
        return true;
    }
};

// Whether a message's reason is its failure's own: not the words of an error number something unrelated
// left (each print leaves EDOM's), nor the system's words for no error at all.
bool ownReason(const QString& told) {
    return !told.contains(QString::fromLocal8Bit(std::strerror(EDOM))) &&
           !told.contains(u"（"_s + QString::fromLocal8Bit(std::strerror(0)) + u"）"_s);
}

// What became of one print as the cashier saw it.
struct Outcome {
    bool printed = false;
    QStringList told; // the messages, but the question whether to print texts past the printer's margins
    // When she clicked, and how long the print took from there (where it ran in this process).
    std::chrono::steady_clock::time_point clicked;
    qint64 tookMs = 0;
};

// How much longer than the bound a print may take in all, for what the program does itself meanwhile (the
// window, the page drawn, its threads started on a loaded machine): the exchange is bounded, not those.
constexpr int kLate = 400;

// The seconds a message names as waited for the print service ("打印服务2秒内没有回答"), or -1 where it names
// none.
int namedSeconds(const QString& told) {
    static const QRegularExpression waited(u"打印服务(?:回答太慢，)?(\\d+)秒内没有"_s);
    const QRegularExpressionMatch m = waited.match(told);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Whether the seconds named are whole ones the print really waited: never more than the `tookMs` it took (a
// wait shorter than a second named as one), and no fewer but for what the program does itself after the
// wait; never the bound where it waited less.
bool namesTheWait(const QString& told, qint64 tookMs) {
    const int seconds = namedSeconds(told);
    return seconds >= 1 && (seconds == 1 || seconds * 1000 <= tookMs) &&
           (seconds + 1) * 1000 > tookMs - kLate;
}

std::string printAnswerWindowName(const ::testing::TestParamInfo<std::tuple<QString, Cashier>>& info) {
    return (std::get<0>(info.param) + (std::get<1>(info.param) == Cashier::Root ? u"_root"_s : u"_other"_s))
        .toStdString();
}

// The windows printed, each with the boxes the every-window print fills.
const everywindow::WindowCase& caseOf(const QString& window) {
    for (const everywindow::WindowCase& c : everywindow::cases())
        if (c.window == window)
            return c;
    ADD_FAILURE() << "no case for " << window.toStdString();
    return everywindow::cases().first();
}

// One print of a window as a cashier makes it, on the printer named: with nothing in its way, or, once
// ready(), with libcups's temporary folder and the program's on a full disk, in this process as root or as
// another user in a process of its own that reaches the same print service.
class CashierPrint {
  public:
    CashierPrint(TempProgram& tp, ui::ScriptedMessages& msgs) : m_tp(tp), m_msgs(msgs) {}

    // False, with *why, where it cannot be set up here.
    bool ready(Cashier who, QString* why) {
        m_who = who;
        m_full.emplace();
        if (!m_full->made()) {
            *why = u"no small file system can be mounted here"_s;
            return false;
        }
        if (who == Cashier::Root)
            return true;
        m_user = OtherUser::nobody();
        if (!m_user.found(why))
            return false;
        if (!m_user.own(m_tp.dir())) {
            *why = u"the program folder cannot be given to nobody"_s;
            return false;
        }
        // The program and the folder are where that user can reach them (no folder on the way closed).
        QProcess p;
        start(p, {m_tp.dir()}, {});
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            *why = u"nobody cannot print from %1 with %2: %3 %4"_s.arg(
                m_tp.dir(), printAsCashierProgram(), QString::fromLocal8Bit(p.readAllStandardOutput()),
                QString::fromLocal8Bit(p.readAllStandardError()));
            return false;
        }
        return true;
    }

    // Prints `window`, its first box ending in `marker`, on `printer` of the print service at `server`
    // (empty: the machine's).
    Outcome print(const QString& window, const QString& printer, const QString& marker,
                  const QString& server) {
        // An error number left by something unrelated must never be told as this print's reason.
        errno = EDOM;
        return m_who == Cashier::Root ? here(window, printer, marker)
                                      : apart(window, printer, marker, server);
    }

  private:
    Outcome here(const QString& window, const QString& printer, const QString& marker) {
        pub().PrinterName = printer;
        const std::unique_ptr<engine::VoucherForm> w = openVoucherWindow(window, everywindow::bankOf(window));
        everywindow::Fill fill = caseOf(window).fill;
        fill[0].second += marker;
        for (const auto& [name, text] : fill)
            EXPECT_TRUE(everywindow::fillBox(w.get(), name, text)) << name.toStdString();
        m_msgs.clear();
        Outcome o;
        o.clicked = std::chrono::steady_clock::now();
        QElapsedTimer took;
        took.start();
        o.printed = w->printVoucher();
        o.tookMs = took.elapsed();
        o.told = m_msgs.texts();
        o.told.removeIf(isOffPaperQuestion);
        o.told.removeIf(isOverOthersQuestion);
        return o;
    }
    // Starts the print program as the other user, with the full temporary folder and the print service at
    // `server` (empty: the machine's).
    void start(QProcess& p, const QStringList& args, const QString& server) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"TMPDIR"_s, m_full->path());
        env.insert(u"HOME"_s, m_full->path());
        env.remove(u"XDG_RUNTIME_DIR"_s);
        if (!server.isEmpty())
            env.insert(u"CUPS_SERVER"_s, server);
        else
            env.remove(u"CUPS_SERVER"_s);
        env.insert(u"KESTROVA_SERVICE_WAIT_MS"_s, QString::number(print::serviceWaitLimit()));
        p.setProcessEnvironment(env);
        const OtherUser user = m_user;
        p.setChildProcessModifier([user] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(user.gid) != 0 || ::setuid(user.uid) != 0)
                ::_exit(3);
        });
        p.start(printAsCashierProgram(), args);
    }
    Outcome apart(const QString& window, const QString& printer, const QString& marker,
                  const QString& server) {
        QProcess p;
        start(p, {m_tp.dir(), window, marker, printer}, server);
        Outcome o;
        if (!p.waitForFinished(120000) || p.exitCode() != 0) {
            ADD_FAILURE() << "the print as another user did not finish: "
                          << QString::fromLocal8Bit(p.readAllStandardError()).toStdString();
            return o;
        }
        QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        o.printed = lines.value(0) == u"printed"_s;
        for (const QString& l : lines.mid(1))
            if (const QString message = QString(l).replace(u"\\n"_s, u"\n"_s);
                !isOffPaperQuestion(message) && !isOverOthersQuestion(message))
                o.told << message;
        return o;
    }

    TempProgram& m_tp;
    ui::ScriptedMessages& m_msgs;
    std::optional<FullTemporaryFolder> m_full; // from ready() on
    Cashier m_who = Cashier::Root;
    OtherUser m_user;
};

// The program as the cashier prints with it: a program folder of its own, the messages answered as she
// answers them (the record question yes, a text past the printer's margins or over another printed: the job's
// mark makes the first name long enough to reach the next item on some sets), the print system's own
// printers.
class PrintingProgram {
  protected:
    TempProgram tp;
    ui::ScopedScriptedMessages msgs;
    print::QtPrinterSystem sys;

    PrintingProgram() {
        pub().CurrentUser = u"admin"_s;
        fillUnitWords();
        msgs.defaultAnswer = ui::Answer::Ok;
        printEvenOffPaper(msgs);
        printEvenOverOthers(msgs);
        print::setPrinters(&sys);
    }
    ~PrintingProgram() { print::setPrinters(nullptr); }
};

// A window printed on the queue of a print service of the test's own, reached through a relay.
class ServiceAnswer : public ::testing::TestWithParam<std::tuple<QString, Cashier>>,
                      protected PrintingProgram {
  protected:
    std::unique_ptr<PrivateScheduler> scheduler;
    std::unique_ptr<PrintRelay> relay;
    std::optional<ScopedPrintServer> server;
    CashierPrint cashier{tp, msgs};
    QString window = std::get<0>(GetParam());

    void SetUp() override {
        QString why;
        scheduler = std::make_unique<PrivateScheduler>();
        if (!scheduler->started(&why))
            GTEST_SKIP() << why.toStdString();
        relay = std::make_unique<PrintRelay>(scheduler->server());
        if (!relay->started(&why))
            GTEST_SKIP() << why.toStdString();
        if (!cashier.ready(std::get<1>(GetParam()), &why))
            GTEST_SKIP() << why.toStdString();
        server.emplace(relay->server());
    }

    Outcome print(const QString& marker) {
        return cashier.print(window, PrivateScheduler::queue(), marker, relay->server());
    }
    int records() {
        const std::unique_ptr<engine::VoucherForm> w = openVoucherWindow(window, everywindow::bankOf(window));
        return tp.count(w->design().history.table);
    }
    static QString queue() { return PrivateScheduler::queue(); }
    // The print goes through (once the cause is gone, the same print): it counts, its record is kept and
    // its page prints.
    void expectThePrintGoesThrough(int kept) {
        const QString marker = uniqueJobMark();
        const Outcome o = print(marker);
        EXPECT_TRUE(o.printed) << o.told.join(u" | "_s).toStdString();
        EXPECT_EQ(o.told, QStringList{u"是否保存记录"_s});
        EXPECT_EQ(records(), kept + 1);
        EXPECT_FALSE(scheduler->waitForNewJob({}, marker).isEmpty()) << "the page did not print";
    }
};

} // namespace

// The document reaches the service whole and the answer never comes (the connection ends after its last
// byte), or comes as the service's error while the queue holds the job, or the service answers for it and
// then the job is cancelled there before it is asked: no print.
// She is told what happened, naming the printer, with the break's own words or the service's (a job
// cancelled at the service as cancelled); no job is left waiting there and nothing prints; no row is kept.
// Each time the same print goes through once the cause is gone.
TEST_P(ServiceAnswer, APageTheServiceDidNotAnswerForOrDroppedIsNoPrint) {
    const QString unanswered =
        u"打印失败：打印服务收到给打印机“%1”的打印内容后没有回应，这个打印作业已取消，不会打印（"_s.arg(
            queue());
    const QString dropped =
        u"打印失败：打印服务收下了给打印机“%1”的打印作业，随后它在打印服务中被取消了，这个打印作业不会打印（"_s
            .arg(queue());
    const QString refused = u"打印失败：打印服务拒绝了给打印机“%1”的打印作业（"_s.arg(queue());
    const QString server = scheduler->server();
    const struct {
        const char* what;
        std::function<void()> arm;
        QString told; // how what she is told begins: the service's or the system's words end it
        bool paused;  // the queue holds the job, so the one the service cancels has not printed first
    } faults[] = {
        {"the connection ends after the document",
         [&] { relay->closeAtEndOf(PrintRelay::Request::Document); }, unanswered, false},
        {"the answer to the document is the service's error",
         [&] { relay->spoilAnswerTo(PrintRelay::Request::Document, PrintRelay::Spoil::InternalError); },
         refused, true},
        {"the job it answered for is cancelled there",
         [&] {
             relay->beforeAnswerTo(PrintRelay::Request::Document,
                                   [server] { EXPECT_TRUE(cancelEveryJob(server, queue(), false)); });
         },
         dropped, true},
    };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.what);
        const int kept = records();
        if (f.paused) {
            ASSERT_TRUE(scheduler->pause());
        }
        f.arm();
        const int documents = relay->seen(PrintRelay::Request::Document);
        const QString marker = uniqueJobMark();
        const Outcome o = print(marker);
        EXPECT_FALSE(o.printed);
        ASSERT_EQ(o.told.size(), 2) << o.told.join(u" | "_s).toStdString();
        EXPECT_EQ(o.told[0], u"是否保存记录"_s);
        // The reason in brackets is this failure's own.
        EXPECT_TRUE(o.told[1].startsWith(f.told) && o.told[1].endsWith(u"）"_s) &&
                    o.told[1].size() > f.told.size() + 1)
            << o.told[1].toStdString();
        EXPECT_TRUE(ownReason(o.told[1])) << o.told[1].toStdString();
        EXPECT_TRUE(unfinishedJobs(server, queue()).isEmpty()) << "a job was left waiting";
        EXPECT_EQ(relay->seen(PrintRelay::Request::Document), documents + 1) << "the document never went out";
        EXPECT_EQ(records(), kept);
        if (f.paused) {
            ASSERT_TRUE(scheduler->resume());
        }
        EXPECT_TRUE(scheduler->printsNoPageOf(marker)) << "a page told as lost printed";
        expectThePrintGoesThrough(kept);
    }
}

// The service takes the whole document and then cannot be reached to the end of the program's wait (it has
// gone, or its address takes every connection and closes it unanswered): nobody knows whether the page
// printed. She is told so, to look at the printer, naming it, and she says again, knowing it, whether the
// record is kept (here yes: it is). The job is left as it is at the service: the queue held it, and once the
// service is back and the queue resumed, the page prints. The next print goes through.
TEST_P(ServiceAnswer, APageTheServiceWentSilentOnIsLeftToHerJudgement) {
    const int bound = print::setServiceWaitLimit(1500);
    const QString unknown =
        u"打印服务收到给打印机“%1”的打印内容后没有回应，之后也一直没有说出这个打印作业怎样了，"
        u"程序无法知道凭证是否已经打印，请查看打印机（"_s.arg(queue());
    const QString gone = unknown + u"打印服务已停止或无法访问：%1）\n是否保存记录"_s.arg(relay->server());
    const QString server = scheduler->server();
    PrintRelay* r = relay.get();
    const struct {
        const char* what;
        PrintRelay::Then then;
        QString told; // the whole question, or how it begins where the system's words follow
    } faults[] = {
        {"the service goes after it answered for the document", PrintRelay::Then::Down, gone},
        {"its address takes every connection and closes it", PrintRelay::Then::Closing, unknown},
    };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.what);
        const int kept = records();
        ASSERT_TRUE(scheduler->pause());
        const PrintRelay::Then then = f.then;
        relay->spoilAnswerTo(PrintRelay::Request::Document, PrintRelay::Spoil::Lost, [r, then] {
            if (then == PrintRelay::Then::Down)
                r->down();
            else
                r->closeEvery();
        });
        const QString marker = uniqueJobMark();
        const Outcome o = print(marker);
        EXPECT_TRUE(o.printed);
        ASSERT_EQ(o.told.size(), 2) << o.told.join(u" | "_s).toStdString();
        EXPECT_EQ(o.told[0], u"是否保存记录"_s);
        if (f.then == PrintRelay::Then::Down) {
            EXPECT_EQ(o.told[1], f.told);
        } else {
            EXPECT_TRUE(o.told[1].startsWith(f.told) && o.told[1].endsWith(u"）\n是否保存记录"_s))
                << o.told[1].toStdString();
            EXPECT_TRUE(ownReason(o.told[1])) << o.told[1].toStdString();
        }
        EXPECT_EQ(records(), kept + 1);
        ASSERT_TRUE(relay->up());
        EXPECT_EQ(unfinishedJobs(server, queue()).size(), 1) << "the job was not left as it was";
        ASSERT_TRUE(scheduler->resume());
        EXPECT_FALSE(scheduler->waitForNewJob({}, marker).isEmpty())
            << "the page left at the service was lost";
        expectThePrintGoesThrough(kept + 1);
    }
    print::setServiceWaitLimit(bound);
}

// The service answers for the document and prints the page, but its answer never reaches the program (the
// connection ends first): asked, the service says the job is done, so the print counts, its record is kept
// and she is told nothing more.
TEST_P(ServiceAnswer, AnAnswerLostAfterThePagePrintedCountsAsPrinted) {
    const int kept = records();
    const QString server = scheduler->server();
    relay->spoilAnswerTo(PrintRelay::Request::Document, PrintRelay::Spoil::Lost, [server] {
        QElapsedTimer t;
        t.start();
        while (!unfinishedJobs(server, queue()).isEmpty() && t.elapsed() < 30000)
            QThread::msleep(50);
    });
    expectThePrintGoesThrough(kept);
}

// The answer to the document is lost while the queue holds the job, and the job prints in the moment
// between the program's question and its cancel: the service refuses to cancel a job that is done, and
// asked again says it is, so the print counts, its record is kept and she is told nothing more.
TEST_P(ServiceAnswer, AJobThatPrintsAsItIsCancelledCountsAsPrinted) {
    const int kept = records();
    const QString server = scheduler->server();
    ASSERT_TRUE(scheduler->pause());
    relay->spoilAnswerTo(PrintRelay::Request::Document, PrintRelay::Spoil::Lost);
    relay->beforeSending(PrintRelay::Request::Cancel, [server] {
        const QByteArray resume = "cupsenable -h " + server.toLocal8Bit() + ' ' + queue().toLocal8Bit();
        EXPECT_EQ(std::system(resume.constData()), 0);
        QElapsedTimer t;
        t.start();
        while (!unfinishedJobs(server, queue()).isEmpty() && t.elapsed() < 30000)
            QThread::msleep(50);
    });
    expectThePrintGoesThrough(kept);
    EXPECT_EQ(relay->seen(PrintRelay::Request::Cancel), 1) << "the job was never asked to be cancelled";
}

// Where the print service does not give the queue's driver or its media, whole, nothing prints: she is
// told so before anything is asked, naming the printer, no document goes out and no row is kept; the
// next print, given both, goes through.
TEST_P(ServiceAnswer, APrintableAreaThatCannotBeReadPrintsNothing) {
    const QString unread = u"打印失败：无法读取打印机“%1”的可打印区域（"_s.arg(queue());
    for (const auto& [what, request] :
         {std::pair{"the driver", PrintRelay::Request::Driver}, {"the media", PrintRelay::Request::Media}}) {
        SCOPED_TRACE(what);
        // A print system of its own: nothing read of the queue before.
        print::QtPrinterSystem fresh;
        print::setPrinters(&fresh);
        const int kept = records();
        const int documents = relay->seen(PrintRelay::Request::Document);
        relay->closeAtEndOf(request);
        const Outcome o = print(uniqueJobMark());
        EXPECT_FALSE(o.printed);
        ASSERT_EQ(o.told.size(), 1) << o.told.join(u" | "_s).toStdString();
        EXPECT_TRUE(o.told[0].startsWith(unread) && o.told[0].endsWith(u"）。"_s) &&
                    o.told[0].size() > unread.size() + 2)
            << o.told[0].toStdString();
        EXPECT_TRUE(ownReason(o.told[0])) << o.told[0].toStdString();
        EXPECT_EQ(relay->seen(PrintRelay::Request::Document), documents);
        EXPECT_EQ(records(), kept);
        expectThePrintGoesThrough(kept);
        print::setPrinters(&sys);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, ServiceAnswer,
                         ::testing::Combine(::testing::Values(u"FrmCheck"_s, u"FrmTeleCredence"_s,
                                                              u"FrmReckon"_s),
                                            ::testing::Values(Cashier::Root, Cashier::OtherUser)),
                         printAnswerWindowName);

namespace {

// The printers a page goes to: one that prints it the moment it has it, and one on a real driver that takes
// seconds over a page (its backend two, after the driver's filters).
enum class Printer { AtOnce, Slowly };

// The cheque printed as the cashier prints it, as root, on the queue of a print service of the test's own
// reached through a relay, the program's bound of a wait 1.5 s, so that an answer later than that is none.
class OneWindow : protected PrintingProgram {
  protected:
    std::unique_ptr<PrivateScheduler> scheduler;
    std::unique_ptr<PrintRelay> relay;
    std::optional<ScopedPrintServer> server;
    CashierPrint cashier{tp, msgs};
    const QString window = u"FrmCheck"_s;
    int bound = print::setServiceWaitLimit(1500);

    ~OneWindow() { print::setServiceWaitLimit(bound); }

    // False, with *why, where it cannot be set up here.
    bool ready(Printer printer, QString* why) {
        // Its print is held to the bound from outside, by the relay: it and its scheduler go ahead of the load.
        aheadOfTheLoad();
        scheduler = std::make_unique<PrivateScheduler>();
        if (!scheduler->started(why))
            return false;
        if (printer == Printer::Slowly && !scheduler->printThroughDriver(true)) {
            *why = u"no slow printer: run scripts/printqueue.sh as root"_s;
            return false;
        }
        relay = std::make_unique<PrintRelay>(scheduler->server());
        if (!relay->started(why))
            return false;
        server.emplace(relay->server());
        return true;
    }
    Outcome print(const QString& marker) {
        return cashier.print(window, PrivateScheduler::queue(), marker, relay->server());
    }
    int records() {
        const std::unique_ptr<engine::VoucherForm> w = openVoucherWindow(window, everywindow::bankOf(window));
        return tp.count(w->design().history.table);
    }
    QString unansweredPrefix() const {
        return u"打印失败：打印服务收到给打印机“%1”的打印内容后没有回应，这个打印作业已取消，不会打印（"_s
            .arg(PrivateScheduler::queue());
    }
    // The print counted, its record kept and nothing more said, and its page came out.
    void expectPrinted(const Outcome& o, int kept, const QString& marker) {
        EXPECT_TRUE(o.printed) << o.told.join(u" | "_s).toStdString();
        EXPECT_EQ(o.told, QStringList{u"是否保存记录"_s});
        EXPECT_EQ(records(), kept + 1);
        EXPECT_FALSE(scheduler->waitForNewJob({}, marker, 60000).isEmpty()) << "the page did not print";
    }
};

class SpoiltAnswer : public ::testing::TestWithParam<std::tuple<Printer, PrintRelay::Request>>,
                     protected OneWindow {
  protected:
    void SetUp() override {
        QString why;
        if (!ready(std::get<0>(GetParam()), &why))
            GTEST_SKIP() << why.toStdString();
    }
};

std::string spoiltAnswerName(const ::testing::TestParamInfo<std::tuple<Printer, PrintRelay::Request>>& info) {
    const PrintRelay::Request r = std::get<1>(info.param);
    return std::string(std::get<0>(info.param) == Printer::AtOnce ? "AtOnce_" : "Slowly_") +
           (r == PrintRelay::Request::Document        ? "Document"
            : r == PrintRelay::Request::JobAttributes ? "JobState"
                                                      : "Cancel");
}

} // namespace

// The service answers for the document (or its answer is lost) and then says it has no such job (it keeps no
// history of ended jobs, or lost its jobs), or names another job under its number (a service that lost its
// jobs and began its numbers again): the page may have printed before, or never. She is told so, in the words
// of what the service answered to the document, to look at the printer, naming it, and decides on the row
// knowing it (here yes: it is kept); nothing is cancelled, least of all the other job. Forgotten here once
// while the queue held the job, so that it never printed, and once after it printed; the other job stands
// waiting on the held queue.
TEST_P(ServiceAnswer, AJobTheServiceNoLongerKnowsIsLeftToHerJudgement) {
    const QString taken = u"打印服务收下了给打印机“%1”的打印作业"_s.arg(queue());
    const QString lost = u"打印服务收到给打印机“%1”的打印内容后没有回应"_s.arg(queue());
    const QString forgotten = u"，随后却说不再有这个打印作业，程序无法知道凭证是否已经打印，请查看打印机（"_s;
    const QString server = scheduler->server();
    enum class Fault { ForgottenWaiting, ForgottenPrinted, AnotherJob };
    const struct {
        const char* what;
        Fault fault;
    } faults[] = {{"forgotten before it printed", Fault::ForgottenWaiting},
                  {"forgotten once it printed", Fault::ForgottenPrinted},
                  {"another job under its number", Fault::AnotherJob}};
    for (const auto& f : faults) {
        SCOPED_TRACE(f.what);
        const int kept = records();
        const int cancels = relay->seen(PrintRelay::Request::Cancel);
        if (f.fault != Fault::ForgottenPrinted) {
            ASSERT_TRUE(scheduler->pause());
        }
        switch (f.fault) {
        case Fault::ForgottenWaiting:
            relay->beforeAnswerTo(PrintRelay::Request::Document,
                                  [server] { EXPECT_TRUE(cancelEveryJob(server, queue(), true)); });
            break;
        case Fault::ForgottenPrinted:
            relay->beforeAnswerTo(PrintRelay::Request::Document, [server] {
                QElapsedTimer t;
                t.start();
                while (!unfinishedJobs(server, queue()).isEmpty() && t.elapsed() < 30000)
                    QThread::msleep(50);
                EXPECT_TRUE(cancelEveryJob(server, queue(), true));
            });
            break;
        case Fault::AnotherJob:
            relay->spoilAnswerTo(PrintRelay::Request::Document, PrintRelay::Spoil::Lost);
            relay->spoilAnswerTo(PrintRelay::Request::JobAttributes, PrintRelay::Spoil::Stranger);
            break;
        }
        const QString marker = uniqueJobMark();
        const Outcome o = print(marker);
        EXPECT_TRUE(o.printed);
        ASSERT_EQ(o.told.size(), 2) << o.told.join(u" | "_s).toStdString();
        EXPECT_EQ(o.told[0], u"是否保存记录"_s);
        const QString told = (f.fault == Fault::AnotherJob ? lost : taken) + forgotten;
        EXPECT_TRUE(o.told[1].startsWith(told) && o.told[1].endsWith(u"）\n是否保存记录"_s))
            << o.told[1].toStdString();
        if (f.fault == Fault::AnotherJob) {
            EXPECT_TRUE(o.told[1].contains(u"已是另一个打印作业"_s)) << o.told[1].toStdString();
        }
        EXPECT_EQ(records(), kept + 1);
        EXPECT_EQ(relay->seen(PrintRelay::Request::Cancel), cancels) << "a job was cancelled unseen";
        if (f.fault == Fault::AnotherJob) {
            EXPECT_EQ(unfinishedJobs(server, queue()).size(), 1) << "the job under the number was not left";
            EXPECT_TRUE(cancelEveryJob(server, queue(), true));
        }
        if (f.fault == Fault::ForgottenPrinted) {
            EXPECT_FALSE(scheduler->waitForNewJob({}, marker).isEmpty()) << "the page did not print";
        } else {
            ASSERT_TRUE(scheduler->resume());
        }
        expectThePrintGoesThrough(kept + 1);
    }
}

// The answer to the document, to the question what became of the job, or to the cancel of a job not yet
// printing, is lost, comes later than the program waits, garbled or cut in half, or says an error (the
// service's internal error, a bad request, a cancel no longer possible) though the service did what was
// asked, on a printer that prints at once and on one that is still printing the page when the program asks:
// the program asks the service again, on a new connection. A page printing or printed counts, its record
// kept, and she is told nothing more; a job still waiting (on the paused queue, or behind a page that
// prints) is cancelled, and told as such once the service says it is: no page of it ever comes out, and no
// row is kept.
TEST_P(SpoiltAnswer, APageThatPrintsCountsAndOneCancelledNeverPrints) {
    const auto [printer, request] = GetParam();
    const struct {
        const char* what;
        PrintRelay::Spoil spoil;
    } spoils[] = {{"lost", PrintRelay::Spoil::Lost},
                  {"late", PrintRelay::Spoil::Late},
                  {"garbled", PrintRelay::Spoil::Garbled},
                  {"cut", PrintRelay::Spoil::Cut},
                  {"read well but without the job's state", PrintRelay::Spoil::Unstated},
                  {"a server's error in HTTP alone", PrintRelay::Spoil::ServerError},
                  {"the service's internal error in IPP", PrintRelay::Spoil::InternalError},
                  {"a bad request in IPP", PrintRelay::Spoil::BadRequest},
                  {"no longer possible in IPP", PrintRelay::Spoil::NotPossible}};
    const QString server = scheduler->server();
    for (const auto& spoil : spoils) {
        SCOPED_TRACE(spoil.what);
        int kept = records();
        const QString marker = uniqueJobMark();
        QString before; // the page printed first on the slow printer, which the cancelled one waits behind
        if (request == PrintRelay::Request::Cancel) {
            if (printer == Printer::AtOnce) {
                ASSERT_TRUE(scheduler->pause());
            } else {
                before = uniqueJobMark();
                const Outcome first = print(before);
                ASSERT_TRUE(first.printed) << first.told.join(u" | "_s).toStdString();
                ++kept;
            }
            relay->spoilAnswerTo(PrintRelay::Request::Document, PrintRelay::Spoil::Lost);
        }
        relay->spoilAnswerTo(request, spoil.spoil, {}, 2500);
        const int asked = relay->seen(request);
        const Outcome o = print(marker);
        EXPECT_GT(relay->seen(request), asked) << "the request was never made";
        if (request != PrintRelay::Request::Cancel) {
            expectPrinted(o, kept, marker);
            continue;
        }
        EXPECT_FALSE(o.printed);
        ASSERT_EQ(o.told.size(), 2) << o.told.join(u" | "_s).toStdString();
        EXPECT_EQ(o.told[0], u"是否保存记录"_s);
        EXPECT_TRUE(o.told[1].startsWith(unansweredPrefix()) && o.told[1].endsWith(u"）"_s))
            << o.told[1].toStdString();
        EXPECT_TRUE(ownReason(o.told[1])) << o.told[1].toStdString();
        EXPECT_EQ(records(), kept);
        if (printer == Printer::AtOnce) {
            ASSERT_TRUE(scheduler->resume());
        } else {
            EXPECT_FALSE(scheduler->waitForNewJob({}, before, 60000).isEmpty())
                << "the first page did not print";
        }
        // Once the first page's job has ended too.
        EXPECT_TRUE(scheduler->printsNoPageOf(marker)) << "a page told as cancelled printed";
        EXPECT_TRUE(unfinishedJobs(server, PrivateScheduler::queue()).isEmpty()) << "a job was left waiting";
    }
}

INSTANTIATE_TEST_SUITE_P(Printers, SpoiltAnswer,
                         ::testing::Combine(::testing::Values(Printer::AtOnce, Printer::Slowly),
                                            ::testing::Values(PrintRelay::Request::Document,
                                                              PrintRelay::Request::JobAttributes,
                                                              PrintRelay::Request::Cancel)),
                         spoiltAnswerName);

namespace {

// What the cashier is told of a print: the step whose failure is told, and how it failed, in its sentence.
enum class Told {
    Unreached,           // the service cannot be reached: nothing went out
    QuestionUnanswered,  // the printer's question: nothing came in time
    QuestionUnreadable,  // the printer's question: what came could not be read
    QuestionRefused,     // the printer's question refused
    Area,                // the driver's printable area could not be read: nothing went out
    CreationUnanswered,  // the job's creation: nothing came in time, or before the connection closed
    CreationUnreadable,  // the job's creation: what came could not be read
    Refused,             // the job, its creation or its whole document, refused: nothing prints
    Cancelled,           // its page went out, no answer came, and the job was cancelled: it does not print
    CancelledUnreadable, // its page went out, its answer could not be read, and the job was cancelled
    Unknown,             // its page went out, no answer came, and nobody knows: she looks at the printer
    UnknownTaken,        // the service took the page and then said nothing of the job: nobody knows
    Paused,              // it counts, and waits at the paused printer
};
// The words in the message's brackets: those of the verdict of what failed, and none where its sentence says
// it all (an answer that could not be read).
enum class Words { None, Silent, Closed, Stopped, Unreadable, ServerError, InternalError, Redirect };

// What the relay does at a step: its answer withheld (the connection left open), and nothing said from then
// on; lost (the connection closed as it comes back); the request taken and the connection closed, and from
// then on every connection closed at once, or none taken; the answer garbled, cut in half, of a status of no
// class, later than the bound, a server's error in HTTP alone, the service's internal error in IPP; or the
// request sent elsewhere in its place.
enum class Spoil {
    Withheld,
    SilentOn,
    Lost,
    ClosingOn,
    GoneOn,
    Garbled,
    Cut,
    Nameless,
    Late,
    Refused,
    InternalError,
    Redirected
};

struct Cell {
    Spoil spoil;
    Told told;
    Words words = Words::None;
    bool pagePrints = false; // its page comes out once the service answers again and the queue goes on
    bool jobMayStay = false; // the service dropped every connection to the end: a job without its whole
                             // document may stay there, where nobody could cancel it
};

const char* spoilName(Spoil spoil) {
    switch (spoil) {
    case Spoil::Withheld:
        return "withheld";
    case Spoil::SilentOn:
        return "withheld, and nothing said from then on";
    case Spoil::Lost:
        return "lost";
    case Spoil::ClosingOn:
        return "its connection closed, and every one from then on at once";
    case Spoil::GoneOn:
        return "its connection closed, and the service gone";
    case Spoil::Garbled:
        return "garbled";
    case Spoil::Cut:
        return "cut in half";
    case Spoil::Nameless:
        return "a status of no class";
    case Spoil::Late:
        return "later than the bound";
    case Spoil::Refused:
        return "a server's error in HTTP alone";
    case Spoil::InternalError:
        return "the service's internal error in IPP";
    case Spoil::Redirected:
        return "sent elsewhere in its place";
    }
    return "";
}

using Request = PrintRelay::Request;

// Arms the relay to spoil the next request `step` so.
void arm(PrintRelay* relay, Spoil spoil, Request step) {
    switch (spoil) {
    case Spoil::Withheld:
        return relay->spoilAnswerTo(step, PrintRelay::Spoil::Withheld);
    case Spoil::SilentOn:
        return relay->spoilAnswerTo(step, PrintRelay::Spoil::Withheld, [relay] { relay->answerNothing(); });
    case Spoil::Lost:
        return relay->spoilAnswerTo(step, PrintRelay::Spoil::Lost);
    case Spoil::ClosingOn:
        return relay->closeAtEndOf(step, PrintRelay::Then::Closing);
    case Spoil::GoneOn:
        return relay->closeAtEndOf(step, PrintRelay::Then::Down);
    case Spoil::Garbled:
        return relay->spoilAnswerTo(step, PrintRelay::Spoil::Garbled);
    case Spoil::Cut:
        return relay->spoilAnswerTo(step, PrintRelay::Spoil::Cut);
    case Spoil::Nameless:
        return relay->spoilAnswerTo(step, PrintRelay::Spoil::Nameless);
    case Spoil::Late:
        return relay->spoilAnswerTo(step, PrintRelay::Spoil::Late, {}, 2500);
    case Spoil::Refused:
        return relay->spoilAnswerTo(step, PrintRelay::Spoil::ServerError);
    case Spoil::InternalError:
        return relay->spoilAnswerTo(step, PrintRelay::Spoil::InternalError);
    case Spoil::Redirected:
        return relay->redirectInstead(step);
    }
}

// The words in a message's brackets for `w`; `told` is the message whose seconds a silence names.
QString wordsOf(Words w, const QString& told, const PrintRelay& relay) {
    switch (w) {
    case Words::None:
        return {};
    case Words::Silent:
        return u"打印服务%1秒内没有回答"_s.arg(namedSeconds(told));
    case Words::Closed:
        return u"打印服务没有回答就断开了连接"_s;
    case Words::Stopped:
        return u"打印服务已停止或无法访问：%1"_s.arg(relay.server());
    case Words::Unreadable:
        return u"打印服务的回答无法读取"_s;
    case Words::ServerError:
        return u"Internal Server Error"_s;
    case Words::InternalError:
        return u"server-error-internal-error"_s;
    case Words::Redirect:
        return u"Found"_s;
    }
    return {};
}

// Every spoil at each step of a print's exchange: the steps before the page (the queue's question, its
// driver, its media), the job's creation, its document, the question what became of it, and its cancel (its
// document's answer lost, the queue paused). Each is told as its step and its kind: the printer's question,
// the job's creation or its document, refused (with the status in words), silent, closed, unreadable or
// unreachable; never as another's.
std::vector<Cell> cellsAt(Request step) {
    using enum Spoil;
    switch (step) {
    case Request::PrinterAttributes:
        return {{Withheld, Told::QuestionUnanswered, Words::Silent},
                {SilentOn, Told::QuestionUnanswered, Words::Silent},
                {Lost, Told::Unreached, Words::Closed},
                {ClosingOn, Told::Unreached, Words::Closed},
                {GoneOn, Told::Unreached, Words::Closed},
                {Garbled, Told::QuestionUnreadable},
                {Cut, Told::QuestionUnreadable},
                {Nameless, Told::QuestionUnreadable},
                {Late, Told::QuestionUnanswered, Words::Silent},
                {Refused, Told::QuestionRefused, Words::ServerError},
                {InternalError, Told::QuestionRefused, Words::InternalError},
                {Redirected, Told::QuestionRefused, Words::Redirect}};
    case Request::Driver:
        // (None cut: the queue has no driver, and the service's "not found" is read before half its answer
        // is in.)
        return {{Withheld, Told::QuestionUnanswered, Words::Silent},
                {SilentOn, Told::QuestionUnanswered, Words::Silent},
                {Lost, Told::Area, Words::Closed},
                {ClosingOn, Told::Unreached, Words::Closed},
                {GoneOn, Told::Unreached, Words::Stopped},
                {Garbled, Told::QuestionUnreadable},
                {Late, Told::QuestionUnanswered, Words::Silent},
                {Refused, Told::Area, Words::ServerError},
                {Redirected, Told::Area, Words::Redirect}};
    case Request::Media:
        // libcups reads the media itself, and sends its request again where it was sent elsewhere.
        return {{Withheld, Told::QuestionUnanswered, Words::Silent},
                {SilentOn, Told::QuestionUnanswered, Words::Silent},
                {Lost, Told::Area, Words::Closed},
                {ClosingOn, Told::Unreached, Words::Closed},
                {GoneOn, Told::Unreached, Words::Stopped},
                {Garbled, Told::QuestionUnreadable},
                {Cut, Told::QuestionUnreadable},
                {Nameless, Told::Area, Words::Unreadable},
                {Late, Told::QuestionUnanswered, Words::Silent},
                {Refused, Told::Area, Words::ServerError},
                {InternalError, Told::Area, Words::InternalError}};
    case Request::CreateJob:
        return {{Withheld, Told::CreationUnanswered, Words::Silent},
                {SilentOn, Told::CreationUnanswered, Words::Silent, false, true},
                {Lost, Told::CreationUnanswered, Words::Closed},
                {ClosingOn, Told::Unreached, Words::Closed},
                {GoneOn, Told::Unreached, Words::Stopped},
                {Garbled, Told::CreationUnreadable},
                {Cut, Told::CreationUnreadable},
                {Nameless, Told::CreationUnreadable},
                {Late, Told::CreationUnanswered, Words::Silent},
                {Refused, Told::Refused, Words::ServerError},
                {InternalError, Told::Refused, Words::InternalError},
                {Redirected, Told::Refused, Words::Redirect}};
    case Request::Document:
        return {{Withheld, Told::Cancelled, Words::Silent},
                {SilentOn, Told::Unknown, Words::Silent, true},
                {Lost, Told::Cancelled, Words::Closed},
                {ClosingOn, Told::Unknown, Words::Closed, false, true},
                {GoneOn, Told::Unknown, Words::Stopped, false, true},
                {Garbled, Told::CancelledUnreadable},
                {Cut, Told::CancelledUnreadable},
                {Nameless, Told::CancelledUnreadable},
                {Late, Told::Cancelled, Words::Silent},
                {Refused, Told::Refused, Words::ServerError},
                {InternalError, Told::Refused, Words::InternalError},
                {Redirected, Told::Refused, Words::Redirect}};
    case Request::JobAttributes:
        // The service took the page: a question about it that comes to nothing is asked again.
        return {{Withheld, Told::Paused, Words::None, true},
                {SilentOn, Told::UnknownTaken, Words::Silent, true},
                {Lost, Told::Paused, Words::None, true},
                {ClosingOn, Told::UnknownTaken, Words::Closed, true},
                {GoneOn, Told::UnknownTaken, Words::Stopped, true},
                {Garbled, Told::Paused, Words::None, true},
                {Cut, Told::Paused, Words::None, true},
                {Nameless, Told::Paused, Words::None, true},
                {Late, Told::Paused, Words::None, true},
                {Refused, Told::Paused, Words::None, true},
                {InternalError, Told::Paused, Words::None, true},
                {Redirected, Told::Paused, Words::None, true}};
    case Request::Cancel:
        // The cancel's own answer spoilt, the words are those of the document's lost answer; where the
        // cancel itself never reached the service whole, the page prints once the queue goes on.
        return {
            {Withheld, Told::Cancelled, Words::Closed},      {SilentOn, Told::Unknown, Words::Silent},
            {Lost, Told::Cancelled, Words::Closed},          {ClosingOn, Told::Unknown, Words::Closed, true},
            {GoneOn, Told::Unknown, Words::Stopped, true},   {Garbled, Told::Cancelled, Words::Closed},
            {Cut, Told::Cancelled, Words::Closed},           {Nameless, Told::Cancelled, Words::Closed},
            {Late, Told::Cancelled, Words::Closed},          {Refused, Told::Cancelled, Words::Closed},
            {InternalError, Told::Cancelled, Words::Closed}, {Redirected, Told::Cancelled, Words::Closed}};
    default:
        return {};
    }
}

class SpoilAtEveryStep : public ::testing::TestWithParam<Request>, protected OneWindow {
  protected:
    void SetUp() override {
        QString why;
        if (!ready(Printer::AtOnce, &why))
            GTEST_SKIP() << why.toStdString();
    }
    // What she is told, in order: the step's sentence with the words of its kind (`why`) in its brackets.
    static QStringList expected(Told told, bool afterRecord, const QString& why) {
        QString said;
        switch (told) {
        case Told::Unreached:
            said = u"打印失败：连接不上打印服务，给打印机“%1”的打印作业没有送出（%2）。"_s;
            break;
        case Told::QuestionUnanswered:
            said = u"打印失败：打印服务没有回答打印机“%1”的情况，给它的打印作业没有送出（%2）。"_s;
            break;
        case Told::QuestionUnreadable:
            said = u"打印失败：打印服务关于打印机“%1”情况的回答无法读取，给它的打印作业没有送出。"_s;
            break;
        case Told::QuestionRefused:
            said = u"打印失败：打印服务拒绝回答打印机“%1”的情况，给它的打印作业没有送出（%2）。"_s;
            break;
        case Told::Area:
            said = u"打印失败：无法读取打印机“%1”的可打印区域（%2）。"_s;
            break;
        case Told::CreationUnanswered:
            said = u"打印失败：打印服务没有回答给打印机“%1”的打印作业，凭证没有送出，不会打印（%2）。"_s;
            break;
        case Told::CreationUnreadable:
            said = u"打印失败：打印服务关于给打印机“%1”的打印作业的回答无法读取，凭证没有送出，不会打印。"_s;
            break;
        case Told::Refused:
            said = u"打印失败：打印服务拒绝了给打印机“%1”的打印作业（%2）"_s;
            break;
        case Told::Cancelled:
            said =
                u"打印失败：打印服务收到给打印机“%1”的打印内容后没有回应，这个打印作业已取消，不会打印（%2）"_s;
            break;
        case Told::CancelledUnreadable:
            said =
                u"打印失败：打印服务收到给打印机“%1”的打印内容后的回答无法读取，这个打印作业已取消，不会打印"_s;
            break;
        case Told::Unknown:
            said = u"打印服务收到给打印机“%1”的打印内容后没有回应，之后也一直没有说出这个打印作业怎样了，"
                   u"程序无法知道凭证是否已经打印，请查看打印机（%2）\n是否保存记录"_s;
            break;
        case Told::UnknownTaken:
            said = u"打印服务收下了给打印机“%1”的打印作业，之后也一直没有说出这个打印作业怎样了，"
                   u"程序无法知道凭证是否已经打印，请查看打印机（%2）\n是否保存记录"_s;
            break;
        case Told::Paused:
            said = u"打印机“%1”已暂停，凭证将在打印机恢复后打印。"_s;
            break;
        }
        said = said.arg(PrivateScheduler::queue());
        if (said.contains(u"%2"_s))
            said = said.arg(why);
        return afterRecord ? QStringList{u"是否保存记录"_s, said} : QStringList{said};
    }
};

std::string stepName(const ::testing::TestParamInfo<Request>& info) {
    switch (info.param) {
    case Request::PrinterAttributes:
        return "QueueQuestion";
    case Request::Driver:
        return "Driver";
    case Request::Media:
        return "Media";
    case Request::CreateJob:
        return "Creation";
    case Request::Document:
        return "Document";
    case Request::JobAttributes:
        return "JobState";
    case Request::Cancel:
        return "Cancel";
    default:
        return "Other";
    }
}

} // namespace

// Every spoil at every step of a print, on a printer that prints at once (the queue paused where the job is
// to wait): the print's whole exchange ends within the program's bound from the click, no request going out
// after it; she is told what the verdict of what failed was, in the sentence of the step that failed and of
// its kind, the verdict's own words in its brackets (a silence naming the whole seconds the print really
// waited); where she is told it does not print, no page of it ever comes out and no job is left at the
// service (but where the service dropped every connection to the end, so that nobody could cancel it);
// where it counts, its row is kept and its page comes out; where nobody knows, she is told so, keeps the row,
// and the page comes out only where the service had it whole.
TEST_P(SpoilAtEveryStep, EndsWithinTheBoundToldAsWhatHappened) {
    const Request step = GetParam();
    const QString server = scheduler->server();
    const bool waits = step == Request::Document || step == Request::JobAttributes || step == Request::Cancel;
    const bool beforeThePage =
        step == Request::PrinterAttributes || step == Request::Driver || step == Request::Media;
    for (const Cell& cell : cellsAt(step)) {
        SCOPED_TRACE(spoilName(cell.spoil));
        // A print system of its own where the driver is to be read: nothing read of the queue before.
        std::optional<print::QtPrinterSystem> fresh;
        if (step == Request::Driver || step == Request::Media) {
            fresh.emplace();
            print::setPrinters(&*fresh);
        }
        const int kept = records();
        if (waits) {
            ASSERT_TRUE(scheduler->pause());
        }
        if (step == Request::Cancel)
            relay->spoilAnswerTo(Request::Document, PrintRelay::Spoil::Lost);
        arm(relay.get(), cell.spoil, step);
        const int asked = relay->seen(step);
        const QString marker = uniqueJobMark();
        const Outcome o = print(marker);
        print::setPrinters(&sys);
        EXPECT_GT(relay->seen(step), asked) << "the step was never reached";
        EXPECT_LE(o.tookMs, print::serviceWaitLimit() + kLate) << "the print outlasted its bound";
        EXPECT_LE(relay->lastRequestAt() - o.clicked, std::chrono::milliseconds(print::serviceWaitLimit()))
            << "a request went out after the print's bound";
        ASSERT_FALSE(o.told.isEmpty());
        const QString last = o.told.last();
        if (cell.words == Words::Silent) {
            EXPECT_TRUE(namesTheWait(last, o.tookMs)) << last.toStdString() << " after " << o.tookMs << " ms";
        }
        // The port of a relay gone may be taken meanwhile by a listener of another test run side by side,
        // which closes what it does not know: the service looked for there closed the connection.
        if (cell.words != Words::Stopped ||
            o.told != expected(cell.told, !beforeThePage, wordsOf(Words::Closed, last, *relay))) {
            EXPECT_EQ(o.told, expected(cell.told, !beforeThePage, wordsOf(cell.words, last, *relay)));
        }
        const bool counts =
            cell.told == Told::Unknown || cell.told == Told::UnknownTaken || cell.told == Told::Paused;
        EXPECT_EQ(o.printed, counts);
        EXPECT_EQ(records(), kept + (counts ? 1 : 0));

        ASSERT_TRUE(relay->up());
        if (waits) {
            ASSERT_TRUE(scheduler->resume());
        }
        if (cell.pagePrints) {
            EXPECT_FALSE(scheduler->waitForNewJob({}, marker).isEmpty())
                << "the page left at the service was lost";
            continue;
        }
        if (cell.jobMayStay) {
            EXPECT_TRUE(cancelEveryJob(server, PrivateScheduler::queue(), true));
        }
        EXPECT_TRUE(scheduler->printsNoPageOf(marker)) << "a page told as not printed printed";
        EXPECT_TRUE(unfinishedJobs(server, PrivateScheduler::queue()).isEmpty())
            << "a job was left at the service";
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, SpoilAtEveryStep,
                         ::testing::Values(Request::PrinterAttributes, Request::Driver, Request::Media,
                                           Request::CreateJob, Request::Document, Request::JobAttributes,
                                           Request::Cancel),
                         stepName);

namespace {

class ServiceOnOneWindow : public ::testing::Test, protected OneWindow {
  protected:
    void SetUp() override {
        QString why;
        if (!ready(Printer::AtOnce, &why))
            GTEST_SKIP() << why.toStdString();
    }
    // The window opened and filled as the every-window table fills it, its first box ending in `marker`.
    std::unique_ptr<engine::VoucherForm> openMarked(const QString& marker) {
        std::unique_ptr<engine::VoucherForm> w = openVoucherWindow(window, everywindow::bankOf(window));
        everywindow::Fill fill = caseOf(window).fill;
        fill[0].second += marker;
        for (const auto& [name, text] : fill)
            EXPECT_TRUE(everywindow::fillBox(w.get(), name, text)) << name.toStdString();
        return w;
    }
    // Prints on the service's queue, whose answer to the document comes two seconds late, within the
    // program's bound; the lines saying that the program waits go to `lines`.
    void answerTheDocumentLate(QStringList* lines) {
        print::setServiceWaitLimit(bound);
        print::setWaitLine([lines](const QString& line) { *lines << line; });
        relay->spoilAnswerTo(PrintRelay::Request::Document, PrintRelay::Spoil::Late, {}, 2000);
        pub().PrinterName = PrivateScheduler::queue();
    }
};

} // namespace

// While the print waits for the print service (its answer to the document comes two seconds late, within
// the program's bound), the window's event loop turns: a timer ticks, the busy pointer and the line saying
// that the program waits for the print service show, the window refuses to close, and what she types into
// the amount or clicks on 打印 meanwhile is not taken: no second print, the page and the row as they were
// when she printed. Once the answer is in, the print counts and the pointer and the line go.
TEST_F(ServiceOnOneWindow, TheWindowLivesWhileThePrintWaits) {
    QStringList lines;
    answerTheDocumentLate(&lines);
    const QString marker = uniqueJobMark();
    const std::unique_ptr<engine::VoucherForm> w = openMarked(marker);
    w->show();
    auto* amount = w->findChild<QLineEdit*>(w->design().amount.typedBox);
    auto* printButton = w->findChild<QAbstractButton*>(w->design().print.printButton);
    ASSERT_TRUE(amount && printButton);
    const int kept = records();
    const int documents = relay->seen(PrintRelay::Request::Document);

    int ticks = 0;
    bool waitShown = false, closed = true;
    QString typed;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (++ticks != 10)
            return;
        // A second into the wait.
        typed = amount->text();
        waitShown = QGuiApplication::overrideCursor() &&
                    QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor && !lines.isEmpty() &&
                    !lines.last().isEmpty();
        closed = w->close();
        amount->setFocus();
        QTest::keyClick(amount, Qt::Key_9);
        QTest::mouseClick(printButton, Qt::LeftButton);
    });
    timer.start(100);
    msgs.clear();
    QElapsedTimer took;
    took.start();
    const bool printed = w->printVoucher();
    timer.stop();
    EXPECT_TRUE(printed) << msgs.texts().join(u" | "_s).toStdString();
    EXPECT_GE(took.elapsed(), 2000);
    EXPECT_GE(ticks, 10) << "the event loop stood still while the print waited";
    EXPECT_TRUE(waitShown) << lines.join(u" | "_s).toStdString();
    EXPECT_FALSE(closed) << "the window closed during its print";
    EXPECT_TRUE(lines.last().isEmpty()) << "the line stayed";
    EXPECT_FALSE(QGuiApplication::overrideCursor()) << "the busy pointer stayed";
    EXPECT_EQ(amount->text(), typed);
    EXPECT_EQ(msgs.texts(), QStringList{u"是否保存记录"_s});
    EXPECT_EQ(relay->seen(PrintRelay::Request::Document), documents + 1);
    EXPECT_EQ(records(), kept + 1);
    EXPECT_FALSE(scheduler->waitForNewJob({}, marker).isEmpty()) << "the page did not print";
    print::setWaitLine(nullptr);
}

// The window deleted while its print waits for the print service (a close is refused then, but the main
// window takes it along as it goes, with the desktop's session): the page it handed over prints, the record
// she asked for is kept from the boxes as they were when the page was drawn, and nothing of the window is
// touched once the service has answered; the pointer and the line go as ever.
TEST_F(ServiceOnOneWindow, AWindowGoneWhileItsPrintWaitsKeepsTheRecordOfItsPage) {
    QStringList lines;
    answerTheDocumentLate(&lines);
    const QString marker = uniqueJobMark();
    std::unique_ptr<engine::VoucherForm> w = openMarked(marker);
    w->show();
    const QString payee = w->textOf(caseOf(window).fill[0].first);
    const int kept = records();
    const QPointer<engine::VoucherForm> watched(w.get());
    engine::VoucherForm* printing = w.get();
    bool waitShown = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // Once the wait shows.
        if (!w || !QGuiApplication::overrideCursor())
            return;
        waitShown = !lines.isEmpty() && !lines.last().isEmpty();
        w.reset();
    });
    timer.start(100);
    msgs.clear();
    const bool printed = printing->printVoucher();
    timer.stop();
    EXPECT_FALSE(watched) << "the window was not deleted while the print waited";
    EXPECT_TRUE(waitShown) << lines.join(u" | "_s).toStdString();
    EXPECT_TRUE(printed) << msgs.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(msgs.texts(), QStringList{u"是否保存记录"_s});
    EXPECT_TRUE(lines.last().isEmpty()) << "the line stayed";
    EXPECT_FALSE(QGuiApplication::overrideCursor()) << "the busy pointer stayed";
    EXPECT_EQ(records(), kept + 1);
    EXPECT_EQ(tp.count(u"checkinfo"_s, u"票面收款人 = ?"_s, {payee}), 1);
    EXPECT_FALSE(scheduler->waitForNewJob({}, marker).isEmpty()) << "the page did not print";
    print::setWaitLine(nullptr);
}

// A print on a queue with a real driver asks the service what the print needs, once: the queue's media with
// their margins and its driver at most once, the queue's state once, the job made and its page sent once,
// then what became of the job once; and so for a print made while the page before it still prints, on a
// printer that takes seconds over a page, whose job waits behind that page when the program asks.
TEST_F(ServiceOnOneWindow, APrintAsksTheServiceOnlyWhatItNeeds) {
    ASSERT_TRUE(scheduler->printThroughDriver(true));
    using Request = PrintRelay::Request;
    const auto asked = [this] {
        std::array<int, PrintRelay::kRequests> n{};
        for (int r = 0; r < PrintRelay::kRequests; ++r)
            n[r] = relay->seen(Request(r));
        return n;
    };
    const int kept = records();
    QStringList markers;
    for (const char* which : {"first print", "a print while the page before it prints"}) {
        SCOPED_TRACE(which);
        markers << uniqueJobMark();
        const auto before = asked();
        const Outcome o = print(markers.last());
        EXPECT_TRUE(o.printed) << o.told.join(u" | "_s).toStdString();
        EXPECT_EQ(o.told, QStringList{u"是否保存记录"_s});
        const auto after = asked();
        const auto made = [&](Request r) { return after[int(r)] - before[int(r)]; };
        EXPECT_LE(made(Request::Media), 1);
        EXPECT_LE(made(Request::Driver), 1);
        EXPECT_EQ(made(Request::PrinterAttributes), 1);
        EXPECT_EQ(made(Request::CreateJob), 1);
        EXPECT_EQ(made(Request::Document), 1);
        EXPECT_EQ(made(Request::JobAttributes), 1);
        EXPECT_EQ(made(Request::Cancel), 0);
        EXPECT_EQ(made(Request::Jobs), 0);
    }
    EXPECT_EQ(records(), kept + 2);
    for (const QString& marker : markers)
        EXPECT_FALSE(scheduler->waitForNewJob({}, marker, 60000).isEmpty()) << "the page did not print";
}

// Where nobody knows whether the page printed (the service gone after it answered for the document), she
// decides on its row: having asked for no record, she is told so and nothing is kept; having asked for one,
// she looks at the printer and answers the question again, here No, and nothing is kept. The job is left as
// it is and its page comes out once the service is back and the queue resumed.
TEST_F(ServiceOnOneWindow, WhereNobodyKnowsSheDecidesOnTheRow) {
    const QString unknown =
        u"打印服务收到给打印机“%1”的打印内容后没有回应，之后也一直没有说出这个打印作业怎样了，"
        u"程序无法知道凭证是否已经打印，请查看打印机（打印服务已停止或无法访问：%2）"_s.arg(
            PrivateScheduler::queue(), relay->server());
    const struct {
        const char* what;
        QPair<QString, ui::Answer> answer;
        QStringList told;
    } cases[] = {
        {"no record asked for", {u"是否保存记录"_s, ui::Answer::No}, {u"是否保存记录"_s, unknown}},
        {"the record given up at the printer",
         {u"无法知道凭证是否已经打印"_s, ui::Answer::Cancel},
         {u"是否保存记录"_s, unknown + u"\n是否保存记录"_s}},
    };
    PrintRelay* r = relay.get();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int kept = records();
        ASSERT_TRUE(scheduler->pause());
        relay->spoilAnswerTo(PrintRelay::Request::Document, PrintRelay::Spoil::Lost, [r] { r->down(); });
        msgs.standingAnswers.prepend(c.answer);
        const QString marker = uniqueJobMark();
        const Outcome o = print(marker);
        msgs.standingAnswers.removeAll(c.answer);
        EXPECT_FALSE(o.printed);
        EXPECT_EQ(o.told, c.told);
        EXPECT_EQ(records(), kept);
        ASSERT_TRUE(relay->up());
        ASSERT_TRUE(scheduler->resume());
        EXPECT_FALSE(scheduler->waitForNewJob({}, marker).isEmpty())
            << "the page left at the service was lost";
    }
}

// A queue that holds every job until someone releases it: she is told so in the record question, the
// print counts and its row is kept, nothing more is said, and the page comes out once the job is released.
// A queue that begins to hold its jobs while the record question is open holds this one too: it counts,
// and she is told after the row, as of a paused printer.
TEST_F(ServiceOnOneWindow, AQueueThatHoldsItsJobsIsTold) {
    const QString server = scheduler->server();
    const QString held = u"打印机“%1”设置为暂扣打印作业，凭证要等有人在打印服务中放行后才会打印。"_s.arg(
        PrivateScheduler::queue());
    ASSERT_TRUE(scheduler->holdJobs(u"indefinite"_s));
    int kept = records();
    QString marker = uniqueJobMark();
    Outcome o = print(marker);
    EXPECT_TRUE(o.printed);
    EXPECT_EQ(o.told, QStringList{held + u"\n是否保存记录"_s});
    EXPECT_EQ(records(), kept + 1);
    EXPECT_TRUE(scheduler->printsNoPageOf(marker)) << "a held page printed";
    ASSERT_TRUE(releaseEveryJob(server, PrivateScheduler::queue()));
    EXPECT_FALSE(scheduler->waitForNewJob({}, marker).isEmpty()) << "the released page did not print";

    ASSERT_TRUE(scheduler->holdJobs(u"no-hold"_s));
    bool holding = false;
    msgs.whileOpen = [&] {
        if (!holding && msgs.shown.last().text == u"是否保存记录"_s)
            holding = scheduler->holdJobs(u"indefinite"_s);
    };
    kept = records();
    marker = uniqueJobMark();
    o = print(marker);
    msgs.whileOpen = {};
    ASSERT_TRUE(holding);
    EXPECT_TRUE(o.printed);
    EXPECT_EQ(o.told, (QStringList{u"是否保存记录"_s, held}));
    EXPECT_EQ(records(), kept + 1);
    EXPECT_TRUE(scheduler->printsNoPageOf(marker)) << "a held page printed";
    ASSERT_TRUE(releaseEveryJob(server, PrivateScheduler::queue()));
    EXPECT_FALSE(scheduler->waitForNewJob({}, marker).isEmpty()) << "the released page did not print";
}

// The print service goes as the job is created (gone, or its address closing every connection unanswered):
// she is told the service cannot be reached (where it was looked for, or that it closed the connection), not
// that her printer is missing; nothing is kept. Once it is back the same print goes through.
TEST_F(ServiceOnOneWindow, AServiceGoneAtTheJobIsToldAsTheService) {
    const QString told = u"打印失败：连接不上打印服务，给打印机“%1”的打印作业没有送出（%2）。"_s;
    for (const auto& [then, why] :
         {std::pair{PrintRelay::Then::Down, u"打印服务已停止或无法访问：%1"_s.arg(relay->server())},
          {PrintRelay::Then::Closing, u"打印服务没有回答就断开了连接"_s}}) {
        SCOPED_TRACE(then == PrintRelay::Then::Down ? "gone" : "closing");
        const int kept = records();
        relay->closeAtEndOf(PrintRelay::Request::CreateJob, then);
        const Outcome o = print(uniqueJobMark());
        EXPECT_FALSE(o.printed);
        EXPECT_EQ(o.told, (QStringList{u"是否保存记录"_s, told.arg(PrivateScheduler::queue(), why)}));
        EXPECT_EQ(records(), kept);
        ASSERT_TRUE(relay->up());
        const QString marker = uniqueJobMark();
        expectPrinted(print(marker), kept, marker);
    }
}

// The answer to the job's creation is lost, later than the program waits, garbled, cut or a server's error in
// HTTP alone: no page went out. She is told that the service did not answer the job, that its answer could
// not be read, or that it refused it (with its status in words), each as it was, never another; nothing
// prints or is kept, and the job the service may have made is not left there waiting for a document that
// never comes. The next print goes through.
TEST_F(ServiceOnOneWindow, AJobWhoseCreationCameToNothingIsToldAsItWas) {
    const QString queue = PrivateScheduler::queue();
    const QString unanswered =
        u"打印失败：打印服务没有回答给打印机“%1”的打印作业，凭证没有送出，不会打印（"_s.arg(queue);
    const QString unreadable =
        u"打印失败：打印服务关于给打印机“%1”的打印作业的回答无法读取，凭证没有送出，不会打印。"_s.arg(queue);
    const QString refused = u"打印失败：打印服务拒绝了给打印机“%1”的打印作业（"_s.arg(queue);
    const QString server = scheduler->server();
    const struct {
        const char* what;
        PrintRelay::Spoil spoil;
        QString told; // how what she is told begins, or all of it
    } cases[] = {{"lost", PrintRelay::Spoil::Lost, unanswered},
                 {"late", PrintRelay::Spoil::Late, unanswered},
                 {"garbled", PrintRelay::Spoil::Garbled, unreadable},
                 {"cut", PrintRelay::Spoil::Cut, unreadable},
                 {"a server's error in HTTP alone", PrintRelay::Spoil::ServerError,
                  refused + u"Internal Server Error）"_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int kept = records();
        const int documents = relay->seen(PrintRelay::Request::Document);
        relay->spoilAnswerTo(PrintRelay::Request::CreateJob, c.spoil, {}, 2500);
        const Outcome o = print(uniqueJobMark());
        EXPECT_FALSE(o.printed);
        ASSERT_EQ(o.told.size(), 2) << o.told.join(u" | "_s).toStdString();
        EXPECT_EQ(o.told[0], u"是否保存记录"_s);
        if (c.told == unanswered) {
            EXPECT_TRUE(o.told[1].startsWith(c.told) && o.told[1].endsWith(u"）。"_s))
                << o.told[1].toStdString();
        } else {
            EXPECT_EQ(o.told[1], c.told);
        }
        EXPECT_TRUE(ownReason(o.told[1])) << o.told[1].toStdString();
        EXPECT_EQ(relay->seen(PrintRelay::Request::Document), documents);
        EXPECT_EQ(records(), kept);
        EXPECT_TRUE(unfinishedJobs(server, queue).isEmpty())
            << "the job the service made was left waiting for its document";
        EXPECT_TRUE(cancelEveryJob(server, queue, true));
        const QString marker = uniqueJobMark();
        expectPrinted(print(marker), kept, marker);
    }
}

// A print service that takes every connection and from some request on says nothing (the program's bound
// 1.5 s): the print's whole exchange, every request and every asking after together, ends within that bound
// from the click, no request going out after it, and she is told that the service did not answer, naming the
// whole seconds the print waited, 1 s, never that it cannot be reached. Silent from the answer to the
// document on, nobody knows whether the page printed: she decides on the row (here she keeps it), and the
// job, held by the paused queue, is left as it is and prints once the service answers and the queue goes on.
// Silent from the answer to the job's creation on, or from the question to the queue, nothing went out and
// nothing is kept.
TEST_F(ServiceOnOneWindow, AServiceThatSaysNothingIsToldWithinTheBoundFromTheClick) {
    const QString queue = PrivateScheduler::queue();
    const QString server = scheduler->server();
    const QString waited = u"打印服务%1秒内没有回答"_s;
    PrintRelay* r = relay.get();
    const struct {
        const char* what;
        std::optional<PrintRelay::Request> from; // none: from the first question on
        bool printed;
        QStringList told;
    } cases[] = {
        {"silent from the answer to the document on",
         PrintRelay::Request::Document,
         true,
         {u"是否保存记录"_s,
          u"打印服务收到给打印机“%1”的打印内容后没有回应，之后也一直没有说出这个打印作业怎样了，"
          u"程序无法知道凭证是否已经打印，请查看打印机（%2）\n是否保存记录"_s.arg(queue, waited)}},
        {"silent from the answer to the job's creation on",
         PrintRelay::Request::CreateJob,
         false,
         {u"是否保存记录"_s,
          u"打印失败：打印服务没有回答给打印机“%1”的打印作业，凭证没有送出，不会打印（%2）。"_s.arg(queue,
                                                                                                    waited)}},
        {"silent from the question to the queue on",
         std::nullopt,
         false,
         {u"打印失败：打印服务没有回答打印机“%1”的情况，给它的打印作业没有送出（%2）。"_s.arg(queue,
                                                                                              waited)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int kept = records();
        ASSERT_TRUE(scheduler->pause());
        if (c.from) {
            relay->spoilAnswerTo(*c.from, PrintRelay::Spoil::Withheld, [r] { r->answerNothing(); });
        } else {
            relay->answerNothing();
        }
        const QString marker = uniqueJobMark();
        const Outcome o = print(marker);
        EXPECT_LE(relay->lastRequestAt() - o.clicked, std::chrono::milliseconds(print::serviceWaitLimit()))
            << "a request went out after the print's bound";
        EXPECT_LE(o.tookMs, print::serviceWaitLimit() + kLate) << "the print outlasted its bound";
        EXPECT_EQ(o.printed, c.printed);
        ASSERT_FALSE(o.told.isEmpty());
        EXPECT_TRUE(namesTheWait(o.told.last(), o.tookMs))
            << o.told.last().toStdString() << " after " << o.tookMs;
        QStringList told = c.told;
        told.last() = told.last().arg(namedSeconds(o.told.last()));
        EXPECT_EQ(o.told, told);
        EXPECT_EQ(records(), kept + (c.printed ? 1 : 0));
        ASSERT_TRUE(relay->up());
        if (c.printed) {
            ASSERT_TRUE(scheduler->resume());
            EXPECT_FALSE(scheduler->waitForNewJob({}, marker).isEmpty())
                << "the page left at the service was lost";
        } else {
            EXPECT_TRUE(cancelEveryJob(server, queue, true));
            ASSERT_TRUE(scheduler->resume());
            EXPECT_TRUE(scheduler->printsNoPageOf(marker)) << "a page told as not sent printed";
        }
    }
}

// The answer to the document is lost, or refuses it (the service's internal error, though it has the job),
// while the job waits behind a page the printer is still printing, and the service refuses to cancel it, as
// no longer possible or as not hers to cancel (the refusal the relay's own, the cancel never reaching the
// service): asked once more, the job still waits, so the service keeps it and it prints from there. So too
// where it turns down, busy, every cancel tried to the end of the wait, saying each time that the job waits.
// It counts as printed, its row kept at her word, and she is told it waits at the service and will print, in
// the words of what became of the document's answer (none came, or it refused it, with its status) and of
// the cancel's refusal; it does. Kept so on a paused printer, she is told the printer is paused, as of any
// page waiting there, however the asking after ended.
TEST_F(ServiceOnOneWindow, AJobTheServiceWillNotCancelCountsAsPrinted) {
    ASSERT_TRUE(scheduler->printThroughDriver(true));
    const QString queue = PrivateScheduler::queue();
    const QString kept = u"打印服务收到给打印机“%1”的打印内容后%2，之后又不肯取消这个打印作业（%3）："
                         u"凭证正在打印服务中等候，将会打印。"_s;
    const QString lost = u"没有回应"_s;
    const QString refused = u"拒绝了它（server-error-internal-error）"_s;
    // Busy to the end: every cancel tried again is turned down too (armed last, so that no refusal left over
    // meets another case).
    const struct {
        const char* what;
        PrintRelay::Spoil document;
        ipp_status_t refusal;
        bool everyTime;
        bool paused; // the printer paused, not printing a page before
        QString told;
    } cases[] = {
        {"not possible", PrintRelay::Spoil::Lost, IPP_STATUS_ERROR_NOT_POSSIBLE, false, false,
         kept.arg(queue, lost, u"client-error-not-possible"_s)},
        {"not hers", PrintRelay::Spoil::Lost, IPP_STATUS_ERROR_FORBIDDEN, false, false,
         kept.arg(queue, lost, u"client-error-forbidden"_s)},
        {"not possible, the document refused", PrintRelay::Spoil::InternalError,
         IPP_STATUS_ERROR_NOT_POSSIBLE, false, false,
         kept.arg(queue, refused, u"client-error-not-possible"_s)},
        {"busy to the end", PrintRelay::Spoil::Lost, IPP_STATUS_ERROR_BUSY, true, false,
         kept.arg(queue, lost, u"server-error-busy"_s)},
        {"busy to the end on a paused printer", PrintRelay::Spoil::Lost, IPP_STATUS_ERROR_BUSY, true, true,
         u"打印机“%1”已暂停，凭证将在打印机恢复后打印。"_s.arg(queue)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int rows = records();
        const QString before = uniqueJobMark();
        if (c.paused) {
            ASSERT_TRUE(scheduler->pause());
        } else {
            ASSERT_TRUE(print(before).printed);
        }
        relay->spoilAnswerTo(PrintRelay::Request::Document, c.document);
        for (int i = 0; i < (c.everyTime ? 100 : 1); ++i)
            relay->refuseInstead(PrintRelay::Request::Cancel, c.refusal);
        const int cancels = relay->seen(PrintRelay::Request::Cancel);
        const QString marker = uniqueJobMark();
        const Outcome o = print(marker);
        // Busy, it is tried again as often as the bound lets it, which a loaded machine may not.
        if (c.everyTime) {
            EXPECT_GE(relay->seen(PrintRelay::Request::Cancel), cancels + 1);
        } else {
            EXPECT_EQ(relay->seen(PrintRelay::Request::Cancel), cancels + 1);
        }
        EXPECT_TRUE(o.printed);
        EXPECT_EQ(o.told, (QStringList{u"是否保存记录"_s, c.told}));
        EXPECT_LE(o.tookMs, print::serviceWaitLimit() + kLate) << "the print outlasted its bound";
        EXPECT_EQ(records(), rows + (c.paused ? 1 : 2));
        if (c.paused) {
            ASSERT_TRUE(scheduler->resume());
        } else {
            EXPECT_FALSE(scheduler->waitForNewJob({}, before, 60000).isEmpty())
                << "the first page did not print";
        }
        EXPECT_FALSE(scheduler->waitForNewJob({}, marker, 60000).isEmpty()) << "the kept page did not print";
    }
}

// The service answers the question about the printer's queue so slowly (0.7 s, the bound 1.5 s) that no
// answer of its could come in what is left of the bound's main part: the next step is not asked at all (the
// driver where it is not known yet, the job where it is), and she is told the service answered too slowly,
// naming the time waited; nothing is made at the service and nothing prints. With the bound 0.45 s, an
// answer to the job's creation withheld leaves the bound's reserve for finding the job and cancelling it.
TEST_F(ServiceOnOneWindow, AStepNoAnswerCouldComeInTimeForIsNotAsked) {
    const QString queue = PrivateScheduler::queue();
    const QString server = scheduler->server();
    // The driver known: read once the queue's settings are a second old, so that they stand as read (a
    // change in the second the service answers in could follow unseen).
    QThread::msleep(1100);
    ASSERT_TRUE(print(uniqueJobMark()).printed);
    const struct {
        const char* what;
        bool driverKnown;
        Request unasked;
        QStringList told;
    } cases[] = {
        {"the driver",
         false,
         Request::Driver,
         {u"打印失败：打印服务没有回答打印机“%1”的情况，给它的打印作业没有送出（打印服务回答太慢，%2秒内没有答完）。"_s}},
        {"the job",
         true,
         Request::CreateJob,
         {u"是否保存记录"_s,
          u"打印失败：打印服务没有回答给打印机“%1”的打印作业，凭证没有送出，不会打印（打印服务回答太慢，%2秒内没有答完）。"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<print::QtPrinterSystem> fresh;
        if (!c.driverKnown) {
            fresh.emplace();
            print::setPrinters(&*fresh);
        }
        const int kept = records();
        const int asked = relay->seen(c.unasked);
        relay->spoilAnswerTo(Request::PrinterAttributes, PrintRelay::Spoil::Late, {}, 700);
        const QString marker = uniqueJobMark();
        const Outcome o = print(marker);
        print::setPrinters(&sys);
        EXPECT_FALSE(o.printed);
        EXPECT_EQ(relay->seen(c.unasked), asked) << "a step no answer could come in time for was asked";
        ASSERT_FALSE(o.told.isEmpty());
        EXPECT_TRUE(namesTheWait(o.told.last(), o.tookMs)) << o.told.last().toStdString();
        QStringList told = c.told;
        told.last() = told.last().arg(queue).arg(namedSeconds(o.told.last()));
        EXPECT_EQ(o.told, told);
        EXPECT_EQ(records(), kept);
        EXPECT_TRUE(unfinishedJobs(server, queue).isEmpty()) << "a job was made";
        EXPECT_TRUE(scheduler->printsNoPageOf(marker));
    }

    print::setServiceWaitLimit(450);
    relay->spoilAnswerTo(Request::CreateJob, PrintRelay::Spoil::Withheld);
    const int kept = records();
    const QString marker = uniqueJobMark();
    const Outcome o = print(marker);
    EXPECT_FALSE(o.printed);
    EXPECT_LE(o.tookMs, 450 + kLate);
    EXPECT_LE(relay->lastRequestAt() - o.clicked, std::chrono::milliseconds(450));
    EXPECT_EQ(
        o.told,
        (QStringList{
            u"是否保存记录"_s,
            u"打印失败：打印服务没有回答给打印机“%1”的打印作业，凭证没有送出，不会打印（打印服务1秒内没有回答）。"_s
                .arg(queue)}));
    EXPECT_EQ(records(), kept);
    EXPECT_TRUE(unfinishedJobs(server, queue).isEmpty()) << "the job made without its document was left";
    EXPECT_TRUE(scheduler->printsNoPageOf(marker));
}

// The question to the printer's queue before the print is answered with nothing that can be read (garbled,
// cut): nothing prints or is kept, and she is told that the service's answer about the printer could not be
// read, not that it gave none, nor that it cannot be reached. The next print goes through.
TEST_F(ServiceOnOneWindow, AQueueQuestionAnsweredUnreadablyPrintsNothing) {
    const QString told =
        u"打印失败：打印服务关于打印机“%1”情况的回答无法读取，给它的打印作业没有送出。"_s.arg(
            PrivateScheduler::queue());
    for (const PrintRelay::Spoil spoil : {PrintRelay::Spoil::Garbled, PrintRelay::Spoil::Cut}) {
        SCOPED_TRACE(spoil == PrintRelay::Spoil::Garbled ? "garbled" : "cut");
        const int kept = records();
        const int documents = relay->seen(PrintRelay::Request::Document);
        relay->spoilAnswerTo(PrintRelay::Request::PrinterAttributes, spoil);
        const Outcome o = print(uniqueJobMark());
        EXPECT_FALSE(o.printed);
        EXPECT_EQ(o.told, QStringList{told});
        EXPECT_EQ(relay->seen(PrintRelay::Request::Document), documents);
        EXPECT_EQ(records(), kept);
        const QString marker = uniqueJobMark();
        expectPrinted(print(marker), kept, marker);
    }
}

namespace {

// The printers a window lists, where it lists them.
QStringList listedIn(QWidget* w) {
    QStringList names;
    if (auto* list = w->findChild<ui::ComboBox*>(u"Combo1"_s))
        for (int i = 0; i < list->count(); ++i)
            names << list->itemText(i);
    return names;
}

// Whether the busy pointer shows.
bool busyPointer() {
    return QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
}

// What she is told of a print service that took the connection and gave no answer for the list of printers:
// that it did not answer (the bracket says how long it was waited for), not that it cannot be reached.
bool toldNotAnswering(const QString& told) {
    return told.startsWith(u"打印服务没有回答，无法列出打印机（"_s) && told.endsWith(u"）。"_s);
}

} // namespace

// A print service that takes every connection and never answers, as 选择打印机 opens: the window's event loop
// turns while it waits for the list of printers (a timer ticks, the busy pointer and the line saying that the
// program waits for the print service show), the wait ends at the program's bound, not at the library's
// minute, and she is told once that the service did not answer. Once the service answers again, 选择打印机
// lists its queue and nothing is said.
TEST_F(ServiceOnOneWindow, ThePrinterListWaitsNoLongerThanTheBoundOnAServiceThatSaysNothing) {
    constexpr int kBound = 3000;
    print::setServiceWaitLimit(kBound);
    QStringList lines;
    print::setWaitLine([&lines](const QString& line) { lines << line; });
    pub().PrinterName = PrivateScheduler::queue();
    relay->answerNothing();
    int ticks = 0;
    bool waitShown = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // A second into the wait.
        if (++ticks == 10)
            waitShown = busyPointer() && !lines.isEmpty() && !lines.last().isEmpty();
    });
    timer.start(100);
    msgs.clear();
    QElapsedTimer took;
    took.start();
    const std::unique_ptr<FrmPrint> w = std::make_unique<FrmPrint>();
    const qint64 waited = took.elapsed();
    timer.stop();
    EXPECT_GE(ticks, 10) << "the event loop stood still while the list was waited for";
    EXPECT_TRUE(waitShown) << lines.join(u" | "_s).toStdString();
    EXPECT_LT(waited, kBound + 2000) << "the wait outlasted the program's bound";
    EXPECT_FALSE(QGuiApplication::overrideCursor()) << "the busy pointer stayed";
    EXPECT_TRUE(!lines.isEmpty() && lines.last().isEmpty()) << "the line stayed";
    ASSERT_EQ(msgs.texts().size(), 1) << msgs.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(toldNotAnswering(msgs.texts()[0])) << msgs.texts()[0].toStdString();
    EXPECT_EQ(listedIn(w.get()), QStringList{PrivateScheduler::queue()});

    ASSERT_TRUE(relay->up());
    msgs.clear();
    const std::unique_ptr<FrmPrint> again = std::make_unique<FrmPrint>();
    EXPECT_TRUE(listedIn(again.get()).contains(PrivateScheduler::queue()))
        << listedIn(again.get()).join(u", "_s).toStdString();
    EXPECT_EQ(msgs.texts(), QStringList{});
    print::setWaitLine(nullptr);
}

// The program starts while the print service takes every connection and never answers: the login is on the
// screen at once, before the printers are in, and reads them while it shows, the busy pointer and the line
// saying that the program waits for the print service in it. Her keys meanwhile are hers: the name she types
// lands in its box, and her Enter logs in once the wait has ended at the program's bound, with the name she
// typed. She is told once that the service did not answer, and the printer in use stays the one chosen.
// With the service answering again, the next start logs in at once, and nothing is said.
TEST_F(ServiceOnOneWindow, TheLoginShowsAtOnceAndHerEnterLogsInOnceThePrintersAreIn) {
    constexpr int kBound = 3000;
    print::setServiceWaitLimit(kBound);
    pub().PrinterName = PrivateScheduler::queue();
    relay->answerNothing();
    msgs.clear();
    FrmEnter login;
    login.show();
    QApplication::setActiveWindow(&login);
    EXPECT_TRUE(login.isVisible());
    EXPECT_FALSE(login.printersTaken()) << "the login waited for the printers before it showed";
    auto* name = login.findChild<QLineEdit*>(u"Txt_User"_s);
    auto* line = login.findChild<QLabel*>(u"Lbl_Waiting"_s);
    ASSERT_TRUE(name && line);

    // Once the wait shows, she types her name and presses Enter.
    bool waitShown = false, typed = false, waitedWithHer = false;
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        if (typed || !busyPointer() || line->text().isEmpty())
            return;
        waitShown = line->text() == u"正在等待打印服务回答……"_s;
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, u"ADMIN"_s);
        QTest::keyClick(name, Qt::Key_Return);
        typed = true;
        waitedWithHer = !login.mainWindow() && name->text() == u"ADMIN"_s;
    });
    timer.start(50);
    EXPECT_TRUE(QTest::qWaitFor([&] { return login.mainWindow() != nullptr; }, kBound + 10000));
    timer.stop();
    EXPECT_TRUE(waitShown) << line->text().toStdString();
    EXPECT_TRUE(typed) << "the wait never showed";
    EXPECT_TRUE(waitedWithHer) << "her keys were not hers, or the login did not wait for the printers";
    ASSERT_TRUE(login.mainWindow()) << msgs.texts().join(u" | "_s).toStdString();
    EXPECT_FALSE(login.isVisible());
    EXPECT_GT(ticks, 10) << "the event loop stood still";
    EXPECT_EQ(pub().CurrentUser, u"ADMIN"_s);
    ASSERT_EQ(msgs.texts().size(), 1) << msgs.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(toldNotAnswering(msgs.texts()[0])) << msgs.texts()[0].toStdString();
    EXPECT_EQ(pub().PrinterName, PrivateScheduler::queue());
    EXPECT_FALSE(QGuiApplication::overrideCursor()) << "the busy pointer stayed";
    EXPECT_TRUE(line->text().isEmpty()) << "the line stayed";
    delete login.mainWindow();

    ASSERT_TRUE(relay->up());
    msgs.clear();
    FrmEnter again;
    ASSERT_TRUE(showLoginWithItsPrinters(again));
    QTest::mouseClick(again.findChild<QLabel*>(u"Lbl_Login"_s), Qt::LeftButton);
    ASSERT_TRUE(again.mainWindow());
    EXPECT_EQ(msgs.texts(), QStringList{});
    delete again.mainWindow();
}

// The login's Enter asked while the printers are read counts only while she types nothing after it: she
// presses Enter in her name and types on into her password; once the wait has ended she is told once that
// the service did not answer, no login has gone ahead under her fingers, and every key she typed is in its
// box.
TEST_F(ServiceOnOneWindow, TheLoginsKeptEnterIsDroppedOnceSheTypesOn) {
    pub().PrinterName = PrivateScheduler::queue();
    relay->answerNothing();
    msgs.clear();
    FrmEnter login;
    login.show();
    QApplication::setActiveWindow(&login);
    auto* name = login.findChild<QLineEdit*>(u"Txt_User"_s);
    auto* password = login.findChild<QLineEdit*>(u"Txt_Password"_s);
    ASSERT_TRUE(name && password);
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, u"ADMIN"_s);
    QTest::keyClick(name, Qt::Key_Return);
    password->setFocus();
    QTest::keyClicks(password, u"x9"_s);
    EXPECT_FALSE(login.printersTaken()) << "the printers were in before she typed";
    EXPECT_TRUE(QTest::qWaitFor([&] { return login.printersTaken(); }, print::serviceWaitLimit() + 10000));
    QTest::qWait(50);
    EXPECT_FALSE(login.mainWindow()) << "a login asked before she typed on went ahead";
    EXPECT_TRUE(login.isVisible());
    EXPECT_EQ(name->text(), u"ADMIN"_s);
    EXPECT_EQ(password->text(), u"x9"_s);
    ASSERT_EQ(msgs.texts().size(), 1) << msgs.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(toldNotAnswering(msgs.texts()[0])) << msgs.texts()[0].toStdString();
}

// The login closed while the printers are read goes at once, window and all, the reading left to end by
// itself: no further request goes out for it, and nothing of it is told afterwards.
TEST_F(ServiceOnOneWindow, TheLoginClosedWhileThePrintersAreReadGoesAtOnce) {
    relay->answerNothing();
    msgs.clear();
    auto* login = new FrmEnter;
    login->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<FrmEnter> alive(login);
    login->show();
    auto* line = login->findChild<QLabel*>(u"Lbl_Waiting"_s);
    ASSERT_TRUE(line);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !line->text().isEmpty(); }, 5000)) << "the wait never showed";
    const int lists = relay->seen(Request::Printers);
    QElapsedTimer took;
    took.start();
    login->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 1000)) << "the closed login stayed";
    EXPECT_LT(took.elapsed(), 500) << "the closed login waited for the printers";
    // Past the reading's bound: it has ended by itself meanwhile.
    QTest::qWait(print::serviceWaitLimit() + 300);
    EXPECT_EQ(relay->seen(Request::Printers), lists) << "the reading went on asking after the window went";
    EXPECT_EQ(msgs.texts(), QStringList{});
    EXPECT_FALSE(QGuiApplication::overrideCursor()) << "the busy pointer stayed";
}

// The program quit while the printers are read (its login, its one window, closed) ends at once: its run
// is over without waiting for the reading, which goes with the program.
TEST_F(ServiceOnOneWindow, TheProgramQuitWhileThePrintersAreReadEndsAtOnce) {
    relay->answerNothing();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"CUPS_SERVER"_s, relay->server());
    env.insert(u"KESTROVA_SERVICE_WAIT_MS"_s, u"20000"_s);
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    p.setProcessEnvironment(env);
    p.start(QFileInfo(printAsCashierProgram()).absolutePath() + u"/login_and_leave"_s, {tp.dir()});
    ASSERT_TRUE(p.waitForFinished(15000)) << "the program did not end";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit)
        << QString::fromLocal8Bit(p.readAllStandardError()).toStdString();
    EXPECT_EQ(p.exitCode(), 0);
    bool read = false;
    const int ended = QString::fromUtf8(p.readAllStandardOutput()).trimmed().toInt(&read);
    ASSERT_TRUE(read);
    EXPECT_GE(ended, 0) << "the login never showed";
    EXPECT_LT(ended, 1000) << "the run waited for the printers after the login closed";
}

namespace {

// Where the printers are read: 选择打印机, the login, and a print on the service's default printer.
enum class Lister { Choice, Login, DefaultPrint };

// What a look at the printers is told: the service cannot be reached, did not answer, or refused.
enum class Listed { Unreached, Unanswered, Unreadable, Refused };

struct ListCell {
    Request step;
    Spoil spoil;
    Listed told;
    Words words;
};

class ListingSpoil : public ::testing::TestWithParam<Lister>, protected OneWindow {
  protected:
    void SetUp() override {
        QString why;
        if (!ready(Printer::AtOnce, &why))
            GTEST_SKIP() << why.toStdString();
        ASSERT_TRUE(scheduler->makeDefault());
    }
    // What a look made where `lister` makes it tells, and how long it took.
    QStringList look(Lister lister, qint64* tookMs, std::chrono::steady_clock::time_point* began) {
        msgs.clear();
        QElapsedTimer took;
        *began = std::chrono::steady_clock::now();
        took.start();
        switch (lister) {
        case Lister::Choice: {
            const FrmPrint choice;
            *tookMs = took.elapsed();
            break;
        }
        case Lister::Login: {
            FrmEnter login;
            login.show();
            EXPECT_TRUE(QTest::qWaitFor([&] { return login.printersTaken(); }, 15000));
            *tookMs = took.elapsed();
            break;
        }
        case Lister::DefaultPrint: {
            const Outcome o = cashier.print(window, {}, uniqueJobMark(), relay->server());
            *tookMs = o.tookMs;
            *began = o.clicked;
            return o.told;
        }
        }
        return msgs.texts();
    }
};

} // namespace

// Every spoil of the look at the printers (the service's default printer, which the program asks itself,
// then the list libcups reads), in 选择打印机, at the login and at a print on the default printer: the look
// ends within the program's bound, no request going out after it, and she is told what its verdict was, in
// the sentence of its kind (refused, silent, closed, unreadable or unreachable) with its words (a silence
// naming the whole seconds really waited), as at a print; once the service answers again the printers are
// listed and nothing is said. (libcups takes the printers from a list whatever status it comes with, and
// sends its request again where it was sent elsewhere.)
TEST_P(ListingSpoil, EndsWithinTheBoundToldAsWhatHappened) {
    const Lister lister = GetParam();
    using enum Spoil;
    const ListCell cells[] = {
        {Request::DefaultPrinter, Withheld, Listed::Unanswered, Words::Silent},
        {Request::DefaultPrinter, SilentOn, Listed::Unanswered, Words::Silent},
        {Request::DefaultPrinter, Lost, Listed::Unreached, Words::Closed},
        {Request::DefaultPrinter, ClosingOn, Listed::Unreached, Words::Closed},
        {Request::DefaultPrinter, GoneOn, Listed::Unreached, Words::Closed},
        {Request::DefaultPrinter, Garbled, Listed::Unreadable, Words::None},
        {Request::DefaultPrinter, Cut, Listed::Unreadable, Words::None},
        {Request::DefaultPrinter, Nameless, Listed::Unreadable, Words::None},
        {Request::DefaultPrinter, Late, Listed::Unanswered, Words::Silent},
        {Request::DefaultPrinter, Refused, Listed::Refused, Words::ServerError},
        {Request::DefaultPrinter, InternalError, Listed::Refused, Words::InternalError},
        {Request::DefaultPrinter, Redirected, Listed::Refused, Words::Redirect},
        {Request::Printers, Withheld, Listed::Unanswered, Words::Silent},
        {Request::Printers, Lost, Listed::Unreached, Words::Closed},
        {Request::Printers, ClosingOn, Listed::Unreached, Words::Closed},
        {Request::Printers, Garbled, Listed::Unreadable, Words::None},
        {Request::Printers, Cut, Listed::Unreadable, Words::None},
        {Request::Printers, Late, Listed::Unanswered, Words::Silent},
        {Request::Printers, Refused, Listed::Refused, Words::ServerError},
    };
    for (const ListCell& cell : cells) {
        SCOPED_TRACE(
            (QString::fromLatin1(cell.step == Request::DefaultPrinter ? "the default: " : "the list: ") +
             QString::fromLatin1(spoilName(cell.spoil)))
                .toStdString());
        arm(relay.get(), cell.spoil, cell.step);
        const int asked = relay->seen(cell.step);
        qint64 tookMs = 0;
        std::chrono::steady_clock::time_point began;
        const QStringList told = look(lister, &tookMs, &began);
        EXPECT_GT(relay->seen(cell.step), asked) << "the step was never reached";
        ASSERT_EQ(told.size(), 1) << told.join(u" | "_s).toStdString();
        QString said;
        switch (cell.told) {
        case Listed::Unreached:
            said = u"连接不上打印服务，无法列出打印机（%1）。"_s;
            break;
        case Listed::Unanswered:
            said = u"打印服务没有回答，无法列出打印机（%1）。"_s;
            break;
        case Listed::Unreadable:
            said = u"打印服务的回答无法读取，无法列出打印机。"_s;
            break;
        case Listed::Refused:
            said = u"打印服务拒绝列出打印机（%1）。"_s;
            break;
        }
        if (said.contains(u"%1"_s))
            said = said.arg(wordsOf(cell.words, told[0], *relay));
        if (lister == Lister::DefaultPrint)
            said = u"打印失败："_s + said;
        EXPECT_EQ(told[0], said);
        EXPECT_LE(tookMs, print::serviceWaitLimit() + kLate) << "the look outlasted its bound";
        EXPECT_LE(relay->lastRequestAt() - began, std::chrono::milliseconds(print::serviceWaitLimit()))
            << "a request went out after the look's bound";
        if (cell.words == Words::Silent) {
            EXPECT_TRUE(namesTheWait(told[0], tookMs)) << told[0].toStdString() << " after " << tookMs;
        }
        ASSERT_TRUE(relay->up());
    }
    qint64 tookMs = 0;
    std::chrono::steady_clock::time_point began;
    if (lister == Lister::DefaultPrint) {
        const QString marker = uniqueJobMark();
        const int kept = records();
        expectPrinted(cashier.print(window, {}, marker, relay->server()), kept, marker);
    } else {
        EXPECT_EQ(look(lister, &tookMs, &began), QStringList{});
    }
}

INSTANTIATE_TEST_SUITE_P(Listers, ListingSpoil,
                         ::testing::Values(Lister::Choice, Lister::Login, Lister::DefaultPrint),
                         [](const ::testing::TestParamInfo<Lister>& info) {
                             return std::string(info.param == Lister::Choice  ? "Choice"
                                                : info.param == Lister::Login ? "Login"
                                                                              : "DefaultPrint");
                         });

// The service's own words, 32,700 characters of them for a job cancelled there as it answered for it, are
// told cut to a length she can read.
TEST_F(ServiceOnOneWindow, TheServicesWordsAreCutToALengthSheCanRead) {
    const QString server = scheduler->server();
    const QString dropped =
        u"打印失败：打印服务收下了给打印机“%1”的打印作业，随后它在打印服务中被取消了，这个打印作业不会打印（"_s
            .arg(PrivateScheduler::queue());
    ASSERT_TRUE(scheduler->pause());
    relay->beforeAnswerTo(PrintRelay::Request::Document, [server] {
        EXPECT_TRUE(cancelEveryJob(server, PrivateScheduler::queue(), false));
    });
    relay->spoilAnswerTo(PrintRelay::Request::JobAttributes, PrintRelay::Spoil::Wordy);
    const Outcome o = print(uniqueJobMark());
    EXPECT_FALSE(o.printed);
    ASSERT_EQ(o.told.size(), 2) << o.told.join(u" | "_s).toStdString();
    EXPECT_TRUE(o.told[1].startsWith(dropped + u"The print service says so at length."_s) &&
                o.told[1].endsWith(u"……）"_s) && o.told[1].size() < dropped.size() + 200)
        << o.told[1].size() << ": " << o.told[1].left(300).toStdString();
}

namespace {

// The texts of a kept document with their boxes, in the order pdftotext reads them.
bool sameWords(const QList<PdfWord>& a, const QList<PdfWord>& b, std::string* first) {
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const PdfWord x = a.value(i), y = b.value(i);
        if (i >= a.size() || i >= b.size() || x.text != y.text || std::abs(x.xMin - y.xMin) > 0.05 ||
            std::abs(x.yMin - y.yMin) > 0.05) {
            *first = QStringLiteral("%1 at %2,%3 against %4 at %5,%6")
                         .arg(x.text)
                         .arg(x.xMin)
                         .arg(x.yMin)
                         .arg(y.text)
                         .arg(y.xMin)
                         .arg(y.yMin)
                         .toStdString();
            return false;
        }
    }
    return true;
}

class DriversArea : public ::testing::TestWithParam<Cashier>, protected PrintingProgram {
  protected:
    CashierPrint cashier{tp, msgs};

    void SetUp() override {
        QString why;
        if (!PrintedQueue::available(&why) || !PrintedQueue::turnsAvailable(&why))
            GTEST_SKIP() << why.toStdString();
    }
};

} // namespace

// The cheque on an upright, a landscape and a turned printer type, on the sample LaserJet and on the same
// driver with unequal margins that turns a landscape page anticlockwise: printed by a cashier whose
// temporary folder is full (as root, and as another user, for whom the driver's PPD cannot be read where
// the service keeps it), the document the queue gets has every text where the same print puts it with
// nothing in its way: at the driver's printable corner, turned as its filters turn the page.
TEST_P(DriversArea, TheDriversMarginsHoldWhateverTheTemporaryFolder) {
    QString why;
    const QString window = u"FrmCheck"_s;
    const LayoutRows rows = [&] {
        const std::unique_ptr<engine::VoucherForm> w = openVoucherWindow(window, everywindow::bankOf(window));
        return LayoutRows(tp, w->design().layout.table, w->design().layout.keyColumn, w->layoutKey());
    }();
    // The document the queue kept of the print whose texts hold `marker`, its files then removed: its
    // words.
    const auto kept = [](const QStringList& before, const QString& marker, QList<PdfWord>* words) {
        const QString document = PrintedQueue::waitForNewJob(before, marker);
        if (document.isEmpty())
            return false;
        *words = pdfWords(document);
        PrintedQueue::removeJob(document);
        return true;
    };
    struct Page {
        QString queue, type, marker;
        QList<PdfWord> words;
    };
    // Each print made first with nothing in its way, its record not kept.
    QList<Page> pages;
    CashierPrint plain(tp, msgs);
    msgs.standingAnswers.append({u"是否保存记录"_s, ui::Answer::No});
    for (const QString& queue : {PrintedQueue::name(), PrintedQueue::plus90Name()})
        for (const QString& type :
             {engine::DotHorizontalLeft, engine::LaserVerticalCentre, engine::DotVerticalLeft}) {
            rows.markOnly(type);
            Page page{queue, type, uniqueJobMark(), {}};
            const QStringList before = PrintedQueue::jobFiles();
            const Outcome o = plain.print(window, queue, page.marker, {});
            ASSERT_TRUE(o.printed) << o.told.join(u" | "_s).toStdString();
            ASSERT_TRUE(kept(before, page.marker, &page.words)) << "the queue kept no page";
            pages << page;
        }
    msgs.standingAnswers.removeIf([](const auto& a) { return a.first == u"是否保存记录"_s; });
    if (!cashier.ready(GetParam(), &why))
        GTEST_SKIP() << why.toStdString();
    for (const Page& page : pages) {
        SCOPED_TRACE((page.queue + u" "_s + page.type).toStdString());
        rows.markOnly(page.type);
        const QStringList before = PrintedQueue::jobFiles();
        const Outcome o = cashier.print(window, page.queue, page.marker, {});
        EXPECT_TRUE(o.printed) << o.told.join(u" | "_s).toStdString();
        EXPECT_EQ(o.told, QStringList{u"是否保存记录"_s});
        QList<PdfWord> printed;
        ASSERT_TRUE(kept(before, page.marker, &printed)) << "the queue kept no page";
        std::string first;
        EXPECT_TRUE(sameWords(printed, page.words, &first)) << first;
    }
}

INSTANTIATE_TEST_SUITE_P(Cashiers, DriversArea, ::testing::Values(Cashier::Root, Cashier::OtherUser),
                         [](const ::testing::TestParamInfo<Cashier>& info) {
                             return std::string(info.param == Cashier::Root ? "root" : "other");
                         });

namespace {

// A window printed on a print service of the test's own whose queue is paused before the print, with the
// temporary folder full.
class PausedQueue : public ::testing::TestWithParam<QString>, protected PrintingProgram {};

} // namespace

// A queue paused before 打印 takes jobs still: the page is taken and held, the print counts and its row is
// kept, and she is told it prints once the printer is resumed, as it then does; a queue that takes no
// jobs is still refused before anything is asked.
TEST_P(PausedQueue, TakesThePageAndSaysItPrintsOnceResumed) {
    const QString window = GetParam();
    PrivateScheduler scheduler;
    QString why;
    if (!scheduler.started(&why))
        GTEST_SKIP() << why.toStdString();
    ScopedPrintServer server(scheduler.server());
    CashierPrint cashier(tp, msgs);
    if (!cashier.ready(Cashier::Root, &why))
        GTEST_SKIP() << why.toStdString();
    ASSERT_TRUE(scheduler.pause());
    const int kept = [&] {
        const std::unique_ptr<engine::VoucherForm> w = openVoucherWindow(window, everywindow::bankOf(window));
        return tp.count(w->design().history.table);
    }();
    const QString held = uniqueJobMark();
    const Outcome o = cashier.print(window, PrivateScheduler::queue(), held, {});
    EXPECT_TRUE(o.printed);
    EXPECT_EQ(o.told.join(u" | "_s).toStdString(),
              u"是否保存记录 | 打印机“%1”已暂停，凭证将在打印机恢复后打印。"_s.arg(PrivateScheduler::queue())
                  .toStdString());
    const std::unique_ptr<engine::VoucherForm> w = openVoucherWindow(window, everywindow::bankOf(window));
    EXPECT_EQ(tp.count(w->design().history.table), kept + 1);
    EXPECT_TRUE(scheduler.printsNoPageOf(held)) << "a paused printer printed";
    ASSERT_TRUE(scheduler.resume());
    EXPECT_FALSE(scheduler.waitForNewJob({}, held).isEmpty()) << "the page was lost";

    ASSERT_TRUE(scheduler.rejectJobs());
    const Outcome refused = cashier.print(window, PrivateScheduler::queue(), uniqueJobMark(), {});
    EXPECT_FALSE(refused.printed);
    EXPECT_EQ(refused.told,
              QStringList{u"打印失败：打印机“%1”已停止或不接受打印作业"_s.arg(PrivateScheduler::queue())});
    EXPECT_EQ(tp.count(w->design().history.table), kept + 1);
}

INSTANTIATE_TEST_SUITE_P(Windows, PausedQueue,
                         ::testing::Values(u"FrmCheck"_s, u"FrmTeleCredence"_s, u"FrmReckon"_s),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });
