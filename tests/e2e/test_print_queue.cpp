#include "app/FrmEnter.h"
#include "app/FrmPrint.h"
#include "app/ModulePubvar.h"
#include "engine/VoucherForm.h"
#include "platform/print/QtPrinterSystem.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/EveryWindowFills.h"
#include "tests/support/PrintQueue.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <cups/cups.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

// Through the real spooler: the printer chosen by its device name, A4, fonts, the 180° turn.
TEST(PrintQueue, TextsLandWhereTheyWereDrawnAfterTheSpooler) {
    QString why;
    if (!KeptQueue::available(&why))
        GTEST_SKIP() << why.toStdString();
    print::QtPrinterSystem sys;
    ASSERT_TRUE(sys.printerNames().contains(KeptQueue::name()));
    sys.setCurrentPrinter(KeptQueue::name());
    const QStringList before = KeptQueue::jobFiles();
    QString error;
    auto job = sys.startJob(&error);
    ASSERT_TRUE(job) << error.toStdString();
    job->setPaperSize(print::PaperA4);
    job->setOrientation(print::Portrait);
    const int dpi = job->logPixelsX();
    ASSERT_GT(dpi, 0);
    const int upright = job->createFont({-dpi / 6, 400, 0, QStringLiteral("MS Sans Serif")});
    const int turned = job->createFont({-dpi / 6, 400, 1800, QStringLiteral("MS Sans Serif")});
    job->selectFont(upright);
    ASSERT_TRUE(job->textOut(dpi * 2, dpi * 3, QStringLiteral("贰零贰陆")));
    const QString mark = uniqueJobMark();
    ASSERT_TRUE(job->textOut(dpi * 2, dpi * 8, mark));
    job->selectFont(turned);
    ASSERT_TRUE(job->textOut(dpi * 5, dpi * 6, QStringLiteral("收款人")));
    job->deleteFont(upright);
    job->deleteFont(turned);
    ASSERT_TRUE(job->endDoc(&error)) << error.toStdString();

    const QString pdf = KeptQueue::waitForNewJob(before, mark);
    ASSERT_FALSE(pdf.isEmpty()) << "the queue kept no file";
    double w = 0, h = 0;
    ASSERT_TRUE(pdfPageSize(pdf, &w, &h));
    EXPECT_NEAR(w, 595.3, 1.0); // A4
    EXPECT_NEAR(h, 841.9, 1.0);
    const double unit = 72.0 / 30.0;
    bool uprightFound = false, turnedFound = false;
    for (const PdfWord& word : pdfWords(pdf)) {
        if (word.text == QStringLiteral("贰零贰陆")) {
            uprightFound = true;
            EXPECT_NEAR(word.xMin, 2 * 72.0, unit);
            EXPECT_NEAR(word.yMin, 3 * 72.0, unit);
        } else if (word.text.contains(QStringLiteral("收")) || word.text.contains(QStringLiteral("人"))) {
            turnedFound = true;
            EXPECT_NEAR(word.xMax, 5 * 72.0, unit);
            EXPECT_NEAR(word.yMax, 6 * 72.0, unit);
            EXPECT_LT(word.xMin, 5 * 72.0 - 20);
        }
    }
    EXPECT_TRUE(uprightFound);
    EXPECT_TRUE(turnedFound);
    KeptQueue::removeJob(pdf);
}

TEST(PrintQueue, AQueueThatRefusesJobsIsReportedNotPassedAsPrinted) {
    QString why;
    if (!KeptQueue::available(&why))
        GTEST_SKIP() << why.toStdString();
    print::QtPrinterSystem sys;
    if (!sys.printerNames().contains(KeptQueue::refusingName()))
        GTEST_SKIP() << "no refusing queue";
    sys.setCurrentPrinter(KeptQueue::refusingName());
    const QStringList before = KeptQueue::jobFiles();
    const QString mark = uniqueJobMark();
    QString error;
    auto job = sys.startJob(&error);
    bool printed = false;
    if (job) {
        job->textOut(100, 100, QStringLiteral("作废") + mark);
        printed = job->endDoc(&error);
    }
    EXPECT_FALSE(printed);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(KeptQueue::waitForNewJob(before, mark, 1500).isEmpty());
}

// Each print reads the installed queues afresh: a queue not installed takes no print, whatever printer
// printed before; added after one print it takes the next print that chooses it, and once removed it is
// named again as missing, the page going to no other queue.
TEST(PrintQueue, AQueueAddedOrRemovedBetweenPrintsIsSeenByTheNextPrint) {
    QString why;
    if (!KeptQueue::available(&why))
        GTEST_SKIP() << why.toStdString();
    const QString added = QStringLiteral("KestrovaAdded%1").arg(QCoreApplication::applicationPid());
    const auto lpadmin = [](const QStringList& args) {
        return QProcess::execute(QStringLiteral("lpadmin"), args) == 0;
    };
    print::QtPrinterSystem sys;
    sys.setCurrentPrinter(KeptQueue::name());
    // The printer the job started on; empty, with the reason, when none started.
    const auto startOn = [&sys](const QString& chosen, QString* error = nullptr) {
        QString why;
        auto job = sys.startPrint(chosen, &why);
        if (error)
            *error = why;
        return job ? sys.currentPrinterName() : QString();
    };
    const QString missing = print::missingPrinterReason(added);
    QString error;
    EXPECT_EQ(startOn(added, &error), QString());
    EXPECT_EQ(error, missing);
    if (!lpadmin({QStringLiteral("-p"), added, QStringLiteral("-E"), QStringLiteral("-v"),
                  QStringLiteral("kestrova-keep:") + KeptQueue::jobsDir()}))
        GTEST_SKIP() << "no queue can be added here";
    EXPECT_EQ(startOn(added), added);
    EXPECT_EQ(startOn(KeptQueue::name()), KeptQueue::name());
    EXPECT_EQ(startOn(added), added);
    ASSERT_TRUE(lpadmin({QStringLiteral("-x"), added}));
    EXPECT_EQ(startOn(added, &error), QString());
    EXPECT_EQ(error, missing);
}

namespace {

using namespace Qt::StringLiterals;

// The cash cheque printed as the cashier prints it, through the Qt printer path, on a print service that
// does not take it: what she is told, and that nothing is printed or kept.
class PrintService : public ::testing::Test {
  protected:
    TempProgram tp;
    ui::ScopedScriptedMessages msgs;
    print::QtPrinterSystem sys;
    const everywindow::WindowCase& cheque = everywindow::cases().first();

    void SetUp() override {
        pub().CurrentUser = u"admin"_s;
        fillUnitWords();
        msgs.defaultAnswer = ui::Answer::Ok; // the record question
        printEvenOffPaper(msgs);
        print::setPrinters(&sys);
    }
    void TearDown() override { print::setPrinters(nullptr); }

    // Fills the cheque, its first box ending in `marker`, and prints it on the printer; whether it printed.
    bool print(const QString& printer, const QString& marker) {
        pub().PrinterName = printer;
        const std::unique_ptr<engine::VoucherForm> w =
            openVoucherWindow(cheque.window, everywindow::bankOf(cheque.window));
        everywindow::Fill fill = cheque.fill;
        fill[0].second += marker;
        for (const auto& [name, text] : fill)
            EXPECT_TRUE(everywindow::fillBox(w.get(), name, text)) << name.toStdString();
        msgs.clear();
        return w->printVoucher();
    }
    int records() {
        const std::unique_ptr<engine::VoucherForm> w =
            openVoucherWindow(cheque.window, everywindow::bankOf(cheque.window));
        return tp.count(w->design().history.table);
    }
    // The program's print calls go to `scheduler`, the test's own print service, while `server` lives;
    // false, the test skipped, where it could not be started.
    static bool reach(const PrivateScheduler& scheduler, std::optional<ScopedPrintServer>& server) {
        QString why;
        if (!scheduler.started(&why)) {
            [&] { GTEST_SKIP() << why.toStdString(); }();
            return false;
        }
        server.emplace(scheduler.server());
        return true;
    }
    // Prints the cheque on the test's own print service's queue, doing `act` while the record question is
    // open; whether it printed, and in *acted whether the act succeeded.
    bool printChangingTheQueue(const QString& marker, const std::function<bool()>& act, bool* acted) {
        *acted = false;
        duringTheRecordQuestion([&] { *acted = act(); });
        const bool printed = print(PrivateScheduler::queue(), marker);
        msgs.whileOpen = {};
        return printed;
    }
    // What the cashier was told, but the question whether to print texts past the printer's margins.
    QStringList told() const {
        QStringList t = msgs.texts();
        t.removeIf(isOffPaperQuestion);
        return t;
    }
    // Answers the record question No from now on.
    void keepNoRecord() { msgs.standingAnswers.append({u"是否保存记录"_s, ui::Answer::No}); }
    // Answers `act` while the record question is open, once.
    void duringTheRecordQuestion(std::function<void()> act) {
        msgs.whileOpen = [this, act, done = false]() mutable {
            if (!done && msgs.shown.last().text == u"是否保存记录"_s) {
                done = true;
                act();
            }
        };
    }
    static QString marker() { return uniqueJobMark(); }
};

} // namespace

// With the print service stopped, or at an address where nothing answers, the cashier is told so before
// anything is asked, not that her printer is missing: it is installed.
TEST_F(PrintService, OneThatCannotBeReachedIsToldSoBeforeAnythingIsAsked) {
    QTemporaryDir nowhere;
    const QString socket = nowhere.filePath(u"cups.sock"_s);
    const int kept = records();
    {
        ScopedPrintServer server(socket);
        EXPECT_FALSE(print(KeptQueue::name(), marker()));
    }
    EXPECT_EQ(
        msgs.texts().join(u" | "_s).toStdString(),
        u"打印失败：连接不上打印服务，给打印机“%1”的打印作业没有送出（打印服务已停止或无法访问：%2）。"_s
            .arg(KeptQueue::name(), socket)
            .toStdString());
    EXPECT_EQ(records(), kept);
}

// A print service of the test's own stopped while the cashier answers the record question: the job is told
// as one that could not reach the service, naming where it was looked for, and nothing is kept; the next
// print is told so before anything is asked. While it ran it took the same cheque.
TEST_F(PrintService, OneStoppedDuringTheRecordQuestionIsToldAsStopped) {
    PrivateScheduler scheduler;
    std::optional<ScopedPrintServer> server;
    if (!reach(scheduler, server))
        return;
    const int kept = records();
    const QString printed = marker();
    ASSERT_TRUE(print(PrivateScheduler::queue(), printed)) << msgs.texts().join(u" | "_s).toStdString();
    EXPECT_FALSE(scheduler.waitForNewJob({}, printed).isEmpty()) << "the running service kept no page";
    EXPECT_EQ(records(), kept + 1);

    const QString stopped =
        u"打印失败：连接不上打印服务，给打印机“%1”的打印作业没有送出（打印服务已停止或无法访问：%2）。"_s.arg(
            PrivateScheduler::queue(), scheduler.server());
    duringTheRecordQuestion([&] { scheduler.stop(); });
    EXPECT_FALSE(print(PrivateScheduler::queue(), marker()));
    msgs.whileOpen = {};
    EXPECT_EQ(msgs.texts().join(u" | "_s).toStdString(), (u"是否保存记录 | "_s + stopped).toStdString());
    EXPECT_EQ(records(), kept + 1);

    EXPECT_FALSE(print(PrivateScheduler::queue(), marker()));
    EXPECT_EQ(msgs.texts().join(u" | "_s).toStdString(), stopped.toStdString());
    EXPECT_EQ(records(), kept + 1);
}

// A queue of the test's own print service that stops taking jobs while the record question is open: the
// cashier is told that the printer takes no jobs, with the scheduler's own words for it (never the
// library's word for success), and nothing is printed or kept.
TEST_F(PrintService, AQueueThatStopsTakingJobsDuringTheRecordQuestionIsToldInTheSchedulersWords) {
    PrivateScheduler scheduler;
    std::optional<ScopedPrintServer> server;
    if (!reach(scheduler, server))
        return;
    const int kept = records();
    bool rejected = false;
    const QString refused = marker();
    EXPECT_FALSE(printChangingTheQueue(
        refused, [&] { return scheduler.rejectJobs(); }, &rejected));
    ASSERT_TRUE(rejected);
    const QStringList told = msgs.texts();
    ASSERT_EQ(told.size(), 2) << told.join(u" | "_s).toStdString();
    EXPECT_EQ(told[0], u"是否保存记录"_s);
    // "Destination \"KestrovaPrivate\" is not accepting jobs.", or the scheduler's Chinese for it.
    const QString reason = u"打印失败：打印机“%1”已停止或不接受打印作业（"_s.arg(PrivateScheduler::queue());
    EXPECT_TRUE(told[1].startsWith(reason) && told[1].endsWith(u"）"_s) &&
                told[1].mid(reason.size()).contains(PrivateScheduler::queue()))
        << told[1].toStdString();
    EXPECT_EQ(records(), kept);
    EXPECT_TRUE(scheduler.printsNoPageOf(refused)) << "a refused page was printed";
}

// A print service that takes no job as large answers it with 413 (Request Entity Too Large), here from a
// scheduler of the test's own that takes no request above 4 KB: the cashier is told first of the size its
// answer names, with its own words, never as a success, and nothing is printed or kept. As it turns the
// rest of the document away the connection may break under the sender; its answer is read even then, and
// only where it gave none is the break told.
TEST_F(PrintService, AJobTooLargeForTheSpoolIsToldAsTheSchedulerAnswered) {
    PrivateScheduler scheduler({u"MaxRequestSize 4k"_s});
    std::optional<ScopedPrintServer> server;
    if (!reach(scheduler, server))
        return;
    const int kept = records();
    const QString refused = marker();
    EXPECT_FALSE(print(PrivateScheduler::queue(), refused));
    const QString printer = PrivateScheduler::queue();
    // The scheduler's answer, read after a connection it broke too; without one, the break.
    const QStringList answers{
        u"打印失败：打印作业超过了打印服务允许的大小（或打印服务的磁盘空间不足），打印服务没有收下给打印机“%1”的打印作业（%2）"_s
            .arg(printer, QString::fromUtf8(httpStatus(HTTP_STATUS_REQUEST_TOO_LARGE))),
        u"打印失败：打印服务在接收给打印机“%1”的打印作业时断开了连接，可能是打印服务的磁盘空间不足或作业过大（打印服务没有回答就断开了连接）"_s
            .arg(printer)};
    const QStringList told = msgs.texts();
    ASSERT_EQ(told.size(), 2) << told.join(u" | "_s).toStdString();
    EXPECT_EQ(told[0], u"是否保存记录"_s);
    EXPECT_TRUE(answers.contains(told[1])) << told[1].toStdString();
    EXPECT_EQ(records(), kept);
    EXPECT_TRUE(scheduler.printsNoPageOf(refused)) << "a refused page was printed";
}

// A print service that asks who asks (its queue's policy wants each question about it or its jobs
// authenticated, as a scheduler does of a cancel): the program's own questions are answered 401 and sent
// again as libcups sends them, which authenticates over the scheduler's socket; the print goes through.
TEST_F(PrintService, OneThatAsksWhoAsksIsAnsweredAsLibcupsAnswersIt) {
    PrivateScheduler scheduler({u"AccessLogLevel all"_s,
                                u"<Policy asking>\n  <Limit Get-Printer-Attributes Get-Job-Attributes>\n"
                                u"    AuthType Basic\n    Require valid-user\n  </Limit>\n"
                                u"  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>"_s});
    QString why;
    if (!scheduler.started(&why))
        GTEST_SKIP() << why.toStdString();
    ASSERT_TRUE(scheduler.usePolicy(u"asking"_s));
    ScopedPrintServer server(scheduler.socket());
    const int kept = records();
    const QString printed = marker();
    EXPECT_TRUE(print(PrivateScheduler::queue(), printed)) << msgs.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(told(), QStringList{u"是否保存记录"_s});
    EXPECT_EQ(records(), kept + 1);
    EXPECT_FALSE(scheduler.waitForNewJob({}, printed).isEmpty()) << "the page did not print";
    EXPECT_TRUE(scheduler.accessLog().contains(u" 401 "_s)) << "the service never asked who asks";
}

// Through the machine's print service, the login takes as the printer in use the default the system's own
// tools take (her LPDEST, else PRINTER, else the Default of her lpoptions, else the service's), and
// 选择打印机 lists every printer in the system's order after it, an instance of her own among them as
// "queue/instance": as Qt's print support lists them, asked on a thread of its own (where libcups reads the
// environment and her home afresh).
TEST_F(PrintService, TheLoginAndThePrinterChoiceTakeThePrintersAndTheDefaultAsTheSystemDoes) {
    QString why;
    if (!KeptQueue::available(&why))
        GTEST_SKIP() << why.toStdString();
    const QString kept = KeptQueue::name();
    const QString refusing = KeptQueue::refusingName();
    const QString twice = kept + u"/twice"_s;
    const QByteArray instance = "Dest " + twice.toUtf8() + " copies=2\n";
    const QByteArray instanceFirst = instance + "Default " + twice.toUtf8() + "\n";
    QTemporaryDir home;
    ASSERT_TRUE(QDir(home.path()).mkpath(u".cups"_s));
    const QString lpoptions = home.filePath(u".cups/lpoptions"_s);
    const QByteArray environment[] = {"HOME", "LPDEST", "PRINTER"};
    QList<std::optional<QByteArray>> before;
    for (const QByteArray& name : environment)
        before << (qEnvironmentVariableIsSet(name.constData()) ? std::optional(qgetenv(name.constData()))
                                                               : std::nullopt);
    const struct {
        const char* what;
        QByteArray lpdest, printer, options;
        std::optional<QString> chosen; // none: whichever the system takes
    } cases[] = {
        {"nothing set", {}, {}, {}, std::nullopt},
        {"LPDEST", refusing.toUtf8(), {}, {}, refusing},
        {"PRINTER", {}, kept.toUtf8(), {}, kept},
        {"LPDEST before PRINTER", refusing.toUtf8(), kept.toUtf8(), {}, refusing},
        {"her lpoptions' instance", {}, {}, instanceFirst, twice},
        {"LPDEST before her lpoptions", refusing.toUtf8(), {}, instanceFirst, refusing},
        // libcups marks no default for an instance LPDEST names, and Qt's print support took none either.
        {"LPDEST naming her instance", twice.toUtf8(), {}, instance, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        qputenv("HOME", QFile::encodeName(home.path()));
        for (const auto& [name, value] : {std::pair{"LPDEST", c.lpdest}, std::pair{"PRINTER", c.printer}})
            value.isEmpty() ? qunsetenv(name) : qputenv(name, value);
        QFile::remove(lpoptions);
        if (!c.options.isEmpty()) {
            QFile file(lpoptions);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(c.options) == c.options.size());
        }
        QStringList system;
        QString systemDefault;
        std::thread([&] {
            system = QPrinterInfo::availablePrinterNames();
            systemDefault = QPrinterInfo::defaultPrinterName();
        }).join();
        ASSERT_TRUE(system.contains(kept)) << system.join(u", "_s).toStdString();
        EXPECT_EQ(systemDefault, c.chosen.value_or(systemDefault));
        EXPECT_EQ(system.contains(twice), !c.options.isEmpty()) << system.join(u", "_s).toStdString();

        msgs.clear();
        pub().PrinterName = u"Elsewhere"_s;
        {
            FrmEnter login;
            ASSERT_TRUE(showLoginWithItsPrinters(login));
        }
        EXPECT_EQ(msgs.texts(), QStringList{});
        EXPECT_EQ(pub().PrinterName, systemDefault);
        FrmPrint choice;
        auto* list = choice.findChild<ui::ComboBox*>(u"Combo1"_s);
        ASSERT_TRUE(list);
        // A queue another test adds and takes away meanwhile (AQueueAddedOrRemovedBetweenPrints..., a
        // ScratchQueue) may stand in one reading of the system's list and not the other: it is not one of
        // this test's.
        const auto another = [](const QString& name) {
            return name.startsWith(u"KestrovaAdded"_s) || name.startsWith(u"KestrovaScratch-"_s);
        };
        QStringList listed;
        for (int i = 0; i < list->count(); ++i)
            if (!another(list->itemText(i)))
                listed << list->itemText(i);
        QStringList expected{systemDefault};
        for (const QString& name : system)
            if (name != systemDefault && !another(name))
                expected << name;
        EXPECT_EQ(listed, expected);
        EXPECT_EQ(msgs.texts(), QStringList{});
    }
    for (qsizetype i = 0; i < before.size(); ++i)
        before[i] ? qputenv(environment[i].constData(), *before[i]) : qunsetenv(environment[i].constData());
}

// With the print service stopped at start-up the installed printers cannot be listed: the login says so
// rather than that none is installed, and so does the printer choice, which lists only the name in use.
TEST_F(PrintService, OneThatCannotBeReachedAtStartUpIsToldAtTheLoginAndInThePrinterChoice) {
    QTemporaryDir nowhere;
    const QString socket = nowhere.filePath(u"cups.sock"_s);
    ScopedPrintServer server(socket);
    const QString unreachable =
        u"连接不上打印服务，无法列出打印机（打印服务已停止或无法访问：%1）。"_s.arg(socket);
    {
        FrmEnter login;
        ASSERT_TRUE(showLoginWithItsPrinters(login));
        ASSERT_EQ(msgs.texts(), QStringList{unreachable});
        EXPECT_EQ(msgs.shown[0].caption, u"Kestrova票据打印"_s);
    }
    msgs.clear();
    pub().PrinterName = KeptQueue::name();
    FrmPrint choice;
    EXPECT_EQ(msgs.texts(), QStringList{unreachable});
    auto* list = choice.findChild<ui::ComboBox*>(u"Combo1"_s);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(list->itemText(0), KeptQueue::name());
}

namespace {

// The words of a PDF's first page, in the order pdftotext reads them, with their boxes.
QStringList wordsOf(const QString& pdf) {
    QStringList words;
    for (const PdfWord& w : pdfWords(pdf))
        words << u"%1 %2,%3-%4,%5"_s.arg(w.text).arg(w.xMin).arg(w.yMin).arg(w.xMax).arg(w.yMax);
    return words;
}

} // namespace

// The page a driver's queue gets is the whole page, whatever the program's own folders allow: with libcups's
// temporary folder on a disk that is full, and under a file size limit far below the page's size, the
// queue's document holds every word of the same page printed there without them, in the same place, its
// driver puts ink on the sheet, and the print is done, its record kept where it was asked for.
TEST_F(PrintService, ADriversQueueGetsTheWholePageWhateverTheProgramsFoldersAllow) {
    QString why;
    if (!PrintedQueue::available(&why))
        GTEST_SKIP() << why.toStdString();
    const struct {
        const char* what;
        std::function<std::shared_ptr<void>()> impose;
        bool keep;
    } conditions[] = {
        {"libcups's temporary folder full",
         [] {
             auto full = std::make_shared<FullTemporaryFolder>();
             return full->made() ? std::shared_ptr<void>(full) : nullptr;
         },
         true},
        // The record is not asked for: the database is no smaller than the limit either.
        {"a file size limit of 4 KB", [] { return std::make_shared<FileSizeLimit>(4096); }, false},
    };
    // The document the queue kept of the print whose texts hold `marker`, its files then removed: its
    // words, and whether its driver put ink on the sheet.
    const auto kept = [](const QStringList& before, const QString& marker, QStringList* words, bool* ink) {
        const QString document = PrintedQueue::waitForNewJob(before, marker);
        if (document.isEmpty())
            return false;
        *words = wordsOf(document);
        PrintedPage page;
        *ink = readPclPage(PrintedQueue::printerData(document), &page) &&
               !page.inkWithin(page.dots.rect()).isEmpty();
        PrintedQueue::removeJob(document);
        return true;
    };
    const auto noRecord = [](const auto& a) { return a.first == u"是否保存记录"_s; };
    for (const auto& c : conditions) {
        SCOPED_TRACE(c.what);
        const QString printed = marker();
        // The same page printed as it prints with nothing in its way, its record not kept.
        keepNoRecord();
        QStringList before = PrintedQueue::jobFiles();
        ASSERT_TRUE(print(PrintedQueue::name(), printed)) << told().join(u" | "_s).toStdString();
        QStringList expected;
        bool ink = false;
        ASSERT_TRUE(kept(before, printed, &expected, &ink)) << "the queue kept no page";
        ASSERT_TRUE(ink);
        ASSERT_TRUE(expected.join(QString()).contains(printed));
        if (c.keep)
            msgs.standingAnswers.removeIf(noRecord);

        const int records = this->records();
        before = PrintedQueue::jobFiles();
        bool done = false;
        {
            const std::shared_ptr<void> imposed = c.impose();
            if (!imposed)
                GTEST_SKIP() << "no small file system can be mounted here";
            done = print(PrintedQueue::name(), printed);
        }
        EXPECT_TRUE(done);
        EXPECT_EQ(told(), QStringList{u"是否保存记录"_s});
        EXPECT_EQ(this->records(), records + (c.keep ? 1 : 0));
        QStringList words;
        ASSERT_TRUE(kept(before, printed, &words, &ink)) << "the queue kept no page";
        EXPECT_EQ(words, expected);
        EXPECT_TRUE(ink) << "a blank sheet";
        msgs.standingAnswers.removeIf(noRecord);
    }
}

// A print service whose spool has no room left turns the job away: the cashier is told so in the words it
// answers a job too large for it, nothing of the page prints and no record is kept; once there is room the
// same print goes out and is kept.
TEST_F(PrintService, ASpoolWithoutRoomTakesNothingAndKeepsNoRecord) {
    SmallDisk spool(u"1m"_s);
    if (!spool.mounted())
        GTEST_SKIP() << "no small file system can be mounted here";
    PrivateScheduler scheduler({}, spool.path());
    std::optional<ScopedPrintServer> server;
    if (!reach(scheduler, server))
        return;
    ASSERT_TRUE(spool.fill());
    const int kept = records();
    const QString refused = marker();
    EXPECT_FALSE(print(PrivateScheduler::queue(), refused));
    EXPECT_EQ(
        told().join(u" | "_s).toStdString(),
        u"是否保存记录 | 打印失败：打印作业超过了打印服务允许的大小（或打印服务的磁盘空间不足），打印服务没有收下给打印机“%1”的打印作业（%2）"_s
            .arg(PrivateScheduler::queue(), QString::fromUtf8(httpStatus(HTTP_STATUS_REQUEST_TOO_LARGE)))
            .toStdString());
    EXPECT_EQ(records(), kept);
    EXPECT_TRUE(scheduler.printsNoPageOf(refused)) << "a page cut short was printed";

    ASSERT_TRUE(QFile::remove(spool.filePath(u"filler"_s)));
    const QString printed = marker();
    EXPECT_TRUE(print(PrivateScheduler::queue(), printed)) << told().join(u" | "_s).toStdString();
    EXPECT_FALSE(scheduler.waitForNewJob({}, printed).isEmpty()) << "the page did not print";
    EXPECT_EQ(records(), kept + 1);
}

// A queue paused while the record question is open takes the whole page and holds it: the print counts, its
// record is kept, and the cashier is told that the voucher prints once the printer is resumed, as it then
// does.
TEST_F(PrintService, AQueuePausedDuringTheRecordQuestionHoldsThePageAndSaysSo) {
    PrivateScheduler scheduler;
    std::optional<ScopedPrintServer> server;
    if (!reach(scheduler, server))
        return;
    const int kept = records();
    bool paused = false;
    const QString held = marker();
    EXPECT_TRUE(printChangingTheQueue(
        held, [&] { return scheduler.pause(); }, &paused));
    ASSERT_TRUE(paused);
    EXPECT_EQ(told().join(u" | "_s).toStdString(),
              u"是否保存记录 | 打印机“%1”已暂停，凭证将在打印机恢复后打印。"_s.arg(PrivateScheduler::queue())
                  .toStdString());
    EXPECT_EQ(msgs.shown.last().icon, ui::Icon::Information);
    EXPECT_EQ(records(), kept + 1);
    EXPECT_TRUE(scheduler.printsNoPageOf(held)) << "a paused printer printed";
    ASSERT_TRUE(scheduler.resume());
    EXPECT_FALSE(scheduler.waitForNewJob({}, held).isEmpty()) << "the page was lost";
}
