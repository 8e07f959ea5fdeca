// A print counts only when the print service says it has the job, and the page is laid out in the area
// the driver gives. Through a print service of the test's own with a relay in front of it, which ends a
// connection after the document with no answer, cancels or forgets the job the service has just answered
// for, goes away, or breaks off the reading of the queue's driver or media: the cheque, the wire transfer
// and the two-part slip printed as the cashier prints them, as root and as another user, with the
// temporary folder full; what she is told, that no job is left waiting, that nothing printed and no row is
// kept, and that the same print goes through once the cause is gone.

#include "app/ModulePubvar.h"
#include "engine/VoucherDesign.h"
#include "engine/VoucherForm.h"
#include "platform/print/QtPrinterSystem.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/EveryWindowFills.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/PrintQueue.h"
#include "tests/support/PrintRelay.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <cerrno>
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
};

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
        o.printed = w->printVoucher();
        o.told = m_msgs.texts();
        o.told.removeIf(isOffPaperQuestion);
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
            if (!isOffPaperQuestion(QString(l).replace(u"\\n"_s, u"\n"_s)))
                o.told << QString(l).replace(u"\\n"_s, u"\n"_s);
        return o;
    }

    TempProgram& m_tp;
    ui::ScriptedMessages& m_msgs;
    std::optional<FullTemporaryFolder> m_full; // from ready() on
    Cashier m_who = Cashier::Root;
    OtherUser m_user;
};

// The program as the cashier prints with it: a program folder of its own, the messages answered as she
// answers them (the record question yes, a text past the printer's margins printed), the print system's
// own printers.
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
// byte), or the service answers for it and then cancels or forgets the job before it is asked: no print.
// She is told what happened, naming the printer, with the break's own words or the service's; no job is
// left waiting there and nothing prints; no row is kept. Where the service has gone as well, she is told
// that it could not be cancelled and may print once the service is back; where something still takes its
// connections and closes them unanswered, that it could not be cancelled and may still print, with the
// break's own words. Each time the same print goes through once the cause is gone.
TEST_P(ServiceAnswer, APageTheServiceDidNotAnswerForOrDroppedIsNoPrint) {
    const QString unanswered =
        u"打印失败：打印服务收到给打印机“%1”的打印内容后没有回应，这个打印作业已取消，不会打印（"_s.arg(
            queue());
    const QString dropped =
        u"打印失败：打印服务收下了给打印机“%1”的打印作业，随后却没有保留它，这个打印作业不会打印（"_s.arg(
            queue());
    const QString gone =
        u"打印失败：打印服务收到给打印机“%"
        u"1”的打印内容后没有回应，现在也连接不上打印服务，无法取消这个打印作业，"
        u"打印服务恢复后它可能还会打印（打印服务已停止或无法访问：%2）"_s.arg(queue(), relay->server());
    const QString uncancelled =
        u"打印失败：打印服务收到给打印机“%1”的打印内容后没有回应，也没能取消这个打印作业，它可能稍后还会打印（"_s
            .arg(queue());
    const QString server = scheduler->server();
    const struct {
        const char* what;
        std::function<void()> arm;
        QString told; // what she is told: the whole message, or how it begins where the service's or the
                      // system's words end it
        bool whole;
        bool paused; // the queue holds the job, so the one the service cancels has not printed first
        std::function<void()> mend;
        bool toldLeft = false; // she is told the job could not be cancelled: it may wait there
    } faults[] = {
        {"the connection ends after the document",
         [&] { relay->closeAtEndOf(PrintRelay::Request::Document); }, unanswered, false, false, [] {}},
        {"the service cancels the job it answered for",
         [&] {
             relay->beforeAnswerTo(PrintRelay::Request::Document,
                                   [server] { EXPECT_TRUE(cancelEveryJob(server, queue(), false)); });
         },
         dropped, false, true, [&] { ASSERT_TRUE(scheduler->resume()); }},
        {"the service forgets the job it answered for",
         [&] {
             relay->beforeAnswerTo(PrintRelay::Request::Document,
                                   [server] { EXPECT_TRUE(cancelEveryJob(server, queue(), true)); });
         },
         dropped, false, true, [&] { ASSERT_TRUE(scheduler->resume()); }},
        {"the service goes after the document",
         [&] { relay->closeAtEndOf(PrintRelay::Request::Document, PrintRelay::Then::Down); }, gone, true,
         false, [&] { ASSERT_TRUE(relay->up()); }, true},
        {"the service goes after the document, its address still taking connections and closing them",
         [&] { relay->closeAtEndOf(PrintRelay::Request::Document, PrintRelay::Then::Closing); }, uncancelled,
         false, false, [&] { ASSERT_TRUE(relay->up()); }, true},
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
        if (f.whole) {
            EXPECT_EQ(o.told[1], f.told);
        } else {
            // The reason in brackets is this failure's own.
            EXPECT_TRUE(o.told[1].startsWith(f.told) && o.told[1].endsWith(u"）"_s) &&
                        o.told[1].size() > f.told.size() + 1)
                << o.told[1].toStdString();
            EXPECT_TRUE(ownReason(o.told[1])) << o.told[1].toStdString();
        }
        if (!f.toldLeft) {
            EXPECT_TRUE(unfinishedJobs(server, queue()).isEmpty()) << "a job was left waiting";
        }
        EXPECT_EQ(relay->seen(PrintRelay::Request::Document), documents + 1) << "the document never went out";
        EXPECT_EQ(records(), kept);
        f.mend();
        EXPECT_TRUE(scheduler->waitForNewJob({}, marker, 1500).isEmpty()) << "a page told as lost printed";
        expectThePrintGoesThrough(kept);
    }
}

// The service answers for the document and prints the page, but its answer never reaches the program (the
// connection ends first): asked, the service says the job is done, so the print counts, its record is kept
// and she is told nothing more.
TEST_P(ServiceAnswer, AnAnswerLostAfterThePagePrintedCountsAsPrinted) {
    const int kept = records();
    const QString server = scheduler->server();
    relay->dropAnswerTo(PrintRelay::Request::Document, [server] {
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
    relay->dropAnswerTo(PrintRelay::Request::Document, [] {});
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
    EXPECT_TRUE(scheduler.waitForNewJob({}, held, 1500).isEmpty()) << "a paused printer printed";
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
