#include "platform/print/QtPrinterSystem.h"
#include "tests/support/PrintQueue.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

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
    job->selectFont(turned);
    ASSERT_TRUE(job->textOut(dpi * 5, dpi * 6, QStringLiteral("收款人")));
    job->deleteFont(upright);
    job->deleteFont(turned);
    ASSERT_TRUE(job->endDoc(&error)) << error.toStdString();

    const QString pdf = KeptQueue::waitForNewJob(before, QStringLiteral("贰零贰陆"));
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
    QString error;
    auto job = sys.startJob(&error);
    bool printed = false;
    if (job) {
        job->textOut(100, 100, QStringLiteral("作废"));
        printed = job->endDoc(&error);
    }
    EXPECT_FALSE(printed);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(KeptQueue::waitForNewJob(before, QStringLiteral("作废"), 1500).isEmpty());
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
