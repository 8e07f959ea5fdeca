#include "platform/print/LandscapeTurns.h"
#include "platform/print/QtPrinterSystem.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/print/ServiceVerdict.h"
#include "platform/reasons/FailureReasons.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cups/ipp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

struct Box {
    QString text;
    double xMin, yMin, xMax, yMax;
};

// Words of a PDF with their boxes in points, read back with pdftotext -bbox.
QList<Box> pdfWords(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    QList<Box> words;
    static const QRegularExpression re(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    auto it = re.globalMatch(out);
    while (it.hasNext()) {
        const auto m = it.next();
        words.append({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                      m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
}

const double kLayoutUnitPt = 72.0 / 30.0; // one layout unit (1/30 inch) in points

} // namespace

TEST(QtPrint, TextLandsAtItsDevicePointInThePdf) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext missing";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    print::QtPrinterSystem sys;
    sys.setPdfOutput(pdf, 300);
    QString error;
    auto job = sys.startJob(&error);
    ASSERT_TRUE(job) << error.toStdString();
    ASSERT_EQ(job->logPixelsX(), 300);
    job->setPaperSize(print::PaperA4);
    job->setOrientation(print::Portrait);
    const int upright = job->createFont({-50, 400, 0, QStringLiteral("MS Sans Serif")});
    const int turned = job->createFont({-50, 400, 1800, QStringLiteral("MS Sans Serif")});
    job->selectFont(upright);
    ASSERT_TRUE(job->textOut(600, 900, QStringLiteral("壹仟元整")));
    job->selectFont(turned);
    ASSERT_TRUE(job->textOut(1800, 2400, QStringLiteral("收款人")));
    job->deleteFont(upright);
    job->deleteFont(turned);
    ASSERT_TRUE(job->endDoc(&error)) << error.toStdString();

    const QList<Box> words = pdfWords(pdf);
    const auto find = [&](const QString& t) -> const Box* {
        for (const Box& b : words)
            if (b.text == t)
                return &b;
        return nullptr;
    };
    const Box* a = find(QStringLiteral("壹仟元整"));
    ASSERT_TRUE(a) << "upright text not found";
    EXPECT_NEAR(a->xMin, 600 / 300.0 * 72, kLayoutUnitPt);
    EXPECT_NEAR(a->yMin, 900 / 300.0 * 72, kLayoutUnitPt);

    // Turned 180 degrees about its anchor: the text stands to the left of and above the point.
    const Box* b = nullptr;
    for (const Box& w : words)
        if (w.text.contains(QStringLiteral("收")) || w.text.contains(QStringLiteral("人")))
            b = &w;
    ASSERT_TRUE(b) << "turned text not found";
    const double ax = 1800 / 300.0 * 72, ay = 2400 / 300.0 * 72;
    EXPECT_NEAR(b->xMax, ax, kLayoutUnitPt);
    EXPECT_NEAR(b->yMax, ay, kLayoutUnitPt);
    EXPECT_LT(b->xMin, ax - 20);
    EXPECT_LT(b->yMin, ay - 5);
}

TEST(RecordingPrint, RecordsCallsAndFailures) {
    print::RecordingPrinterSystem sys;
    sys.dpiX = 600;
    QString error;
    {
        auto job = sys.startJob(&error);
        ASSERT_TRUE(job);
        EXPECT_EQ(job->logPixelsX(), 600);
        const int f = job->createFont({-42, 700, 1800, QStringLiteral("MS Sans Serif")});
        job->selectFont(f);
        job->textOut(10, 20, QStringLiteral("甲"));
        job->deleteFont(f);
        EXPECT_TRUE(job->endDoc(&error));
    }
    ASSERT_EQ(sys.jobs.size(), 1);
    const auto* t = sys.find(QStringLiteral("甲"));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->x, 10);
    EXPECT_EQ(t->font.escapement, 1800);
    EXPECT_EQ(sys.lastJob().fontsCreated, sys.lastJob().fontsDeleted);

    // A job dropped without endDoc is aborted, never sent.
    sys.failAtText = 0;
    {
        auto job = sys.startJob(&error);
        EXPECT_FALSE(job->textOut(1, 1, QStringLiteral("乙")));
    }
    EXPECT_TRUE(sys.lastJob().aborted);
    EXPECT_FALSE(sys.lastJob().ended);
}

// The ink a job measures for a text is where the page puts it: within the PDF's box of the word, and
// across as wide as the word, upright and turned about its anchor. The recording job measures the same.
TEST(QtPrint, MeasuredInkIsWhereThePdfPutsTheText) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext missing";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("ink.pdf"));
    print::QtPrinterSystem sys;
    sys.setPdfOutput(pdf, 300);
    print::RecordingPrinterSystem recording;
    recording.dpiX = recording.dpiY = 300;
    QString error;
    auto job = sys.startJob(&error);
    ASSERT_TRUE(job) << error.toStdString();
    auto measuring = recording.startJob(&error);
    job->setPaperSize(print::PaperA4);
    job->setOrientation(print::Landscape);
    const struct {
        QString text;
        print::LogFont font;
        int x, y;
    } cases[] = {{QStringLiteral("壹仟元整"), {-50, 400, 0, QStringLiteral("MS Sans Serif")}, 600, 900},
                 {QStringLiteral("收款人"), {-42, 700, 1800, QStringLiteral("宋体")}, 1800, 1400}};
    QList<QRectF> inks;
    for (const auto& c : cases) {
        const int f = job->createFont(c.font);
        job->selectFont(f);
        ASSERT_TRUE(job->textOut(c.x, c.y, c.text));
        job->deleteFont(f);
        inks << job->textRect(c.font, c.x, c.y, c.text);
        EXPECT_EQ(measuring->textRect(c.font, c.x, c.y, c.text), inks.last());
    }
    EXPECT_TRUE(job->textRect(cases[0].font, 600, 900, QStringLiteral("   ")).isEmpty()); // blanks: no ink
    ASSERT_TRUE(job->endDoc(&error)) << error.toStdString();

    const QList<Box> words = pdfWords(pdf);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(cases[i].text.toStdString());
        const auto word = std::find_if(words.begin(), words.end(),
                                       [&](const Box& b) { return b.text.size() == cases[i].text.size(); });
        ASSERT_NE(word, words.end());
        const QRectF ink(inks[i].x() * 72 / 300, inks[i].y() * 72 / 300, inks[i].width() * 72 / 300,
                         inks[i].height() * 72 / 300);
        EXPECT_NEAR(ink.left(), word->xMin, 1.0);
        EXPECT_NEAR(ink.right(), word->xMax, 1.0);
        EXPECT_GE(ink.top(), word->yMin - 1.0);
        EXPECT_LE(ink.bottom(), word->yMax + 1.0);
    }
}

TEST(PrintPaper, A4AtTheResolutionTurnsWithTheOrientation) {
    const QSizeF portrait = print::a4Pixels(print::Portrait, 600, 300);
    EXPECT_NEAR(portrait.width(), 210 / 25.4 * 600, 1e-9);
    EXPECT_NEAR(portrait.height(), 297 / 25.4 * 300, 1e-9);
    const QSizeF landscape = print::a4Pixels(print::Landscape, 300, 300);
    EXPECT_NEAR(landscape.width(), 297 / 25.4 * 300, 1e-9);
    EXPECT_NEAR(landscape.height(), 210 / 25.4 * 300, 1e-9);
}

// The turn a PPD gives a landscape page, as the queue's filters make it: anticlockwise only where it says
// Plus90; Minus90, Any or no such line, clockwise. The line is found at the start of a line whichever way
// the PPD's lines end (LF, CR LF, a bare CR), and nowhere else (a comment that names it).
TEST(LandscapeTurns, APpdsLandscapeOrientationIsReadWhateverItsLinesEndWith) {
    using print::LandscapeTurn;
    const struct {
        QList<QByteArray> lines;
        LandscapeTurn turn;
    } cases[] = {
        {{"*PPD-Adobe: \"4.3\"", "*LandscapeOrientation: Plus90", "*ModelName: \"X\""},
         LandscapeTurn::Anticlockwise},
        {{"*PPD-Adobe: \"4.3\"", "*LandscapeOrientation: Minus90", "*ModelName: \"X\""},
         LandscapeTurn::Clockwise},
        {{"*PPD-Adobe: \"4.3\"", "*LandscapeOrientation: Any", "*ModelName: \"X\""},
         LandscapeTurn::Clockwise},
        {{"*PPD-Adobe: \"4.3\"", "*ModelName: \"X\""}, LandscapeTurn::Clockwise},
        {{"*LandscapeOrientation:\tPlus90 ", "*ModelName: \"X\""}, LandscapeTurn::Anticlockwise},
        {{"*PPD-Adobe: \"4.3\"", "*LandscapeOrientation: Plus90"}, LandscapeTurn::Anticlockwise},
        {{"*% *LandscapeOrientation: Plus90", "*ModelName: \"X\""}, LandscapeTurn::Clockwise},
    };
    for (const QByteArray& ending : {QByteArray("\n"), QByteArray("\r\n"), QByteArray("\r")})
        for (const auto& c : cases) {
            const QByteArray ppd = c.lines.join(ending) + ending;
            EXPECT_EQ(print::landscapeTurnInPpd(ppd), c.turn) << ppd.toStdString();
            EXPECT_EQ(print::landscapeTurnInPpd(c.lines.join(ending)), c.turn) << "without a last line end";
        }
}

// A job the print service does not take is told in Chinese, naming the printer, with the service's own
// text after it: one larger than it takes, or that it had no room to keep (CUPS answers both with "Request
// Entity Too Large", whichever status libcups makes of it: the size first, as it says), one whose document
// never reached it, or whose
// connection broke while the document was sent (both what a full spool disk does), a printer gone since
// the job began, one that takes no jobs, and any other refusal (one saying the service is unavailable too).
TEST(QtPrint, AJobThePrintServiceRefusesIsToldWhyInChinese) {
    const struct {
        int status;
        const char* text;
        const char* told;
    } cases[] = {
        {IPP_STATUS_ERROR_REQUEST_ENTITY, "Request Entity Too Large",
         "打印作业超过了打印服务允许的大小（或打印服务的磁盘空间不足），打印服务没有收下给打印机“财务室”的打"
         "印作业"
         "（Request Entity Too Large）"},
        {IPP_STATUS_ERROR_REQUEST_VALUE, "Request Entity Too Large",
         "打印作业超过了打印服务允许的大小（或打印服务的磁盘空间不足），打印服务没有收下给打印机“财务室”的打"
         "印作业"
         "（Request Entity Too Large）"},
        {IPP_STATUS_ERROR_BAD_REQUEST, "No file in print request.",
         "打印服务没有收到给打印机“财务室”的打印内容，可能是打印服务的磁盘空间不足（No file in print "
         "request.）"},
        {IPP_STATUS_ERROR_BAD_REQUEST, "打印请求中无文件。", // the scheduler's words for a job in Chinese
         "打印服务没有收到给打印机“财务室”的打印内容，可能是打印服务的磁盘空间不足（打印请求中无文件。）"},
        {IPP_STATUS_ERROR_INTERNAL, "Broken pipe",
         "打印服务在接收给打印机“财务室”的打印作业时断开了连接，可能是打印服务的磁盘空间不足或作业过大"
         "（Broken pipe）"},
        {IPP_STATUS_ERROR_INTERNAL, "打印服务没有回答就断开了连接", // closed with no error of the system's
         "打印服务在接收给打印机“财务室”的打印作业时断开了连接，可能是打印服务的磁盘空间不足或作业过大"
         "（打印服务没有回答就断开了连接）"},
        {IPP_STATUS_ERROR_NOT_FOUND, "The printer or class does not exist.",
         "找不到打印机“财务室”（没有安装或已删除），请在“选择打印机”中选择其它打印机"
         "（The printer or class does not exist.）"},
        {IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS, "Printer not accepting jobs",
         "打印机“财务室”已停止或不接受打印作业（Printer not accepting jobs）"},
        {IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED, "Unsupported document-format",
         "打印服务拒绝了给打印机“财务室”的打印作业（Unsupported document-format）"},
        // The service answered: a refusal, not a service that cannot be reached.
        {IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, "Service Unavailable",
         "打印服务拒绝了给打印机“财务室”的打印作业（Service Unavailable）"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reasons::printFailure(c.status, QString::fromUtf8(c.text), QStringLiteral("财务室"))
                      .toStdString(),
                  c.told)
            << c.text;
}

// A silence, and an answer too slow to ask for, name the whole seconds the exchange waited, never more (not
// "8 s" after 7.5 s), and never none; a refusal whose status has no name is told so, with its number, never
// by the number alone; and a status of no class a service answers with is no answer that could be read.
TEST(FailureReasons, AFailedExchangeIsToldInTheSecondsItWaitedAndInWords) {
    const struct {
        qint64 waited;
        int seconds;
    } waits[] = {{400, 1}, {1000, 1}, {1999, 1}, {7500, 7}, {15000, 15}, {15600, 15}};
    for (const auto& w : waits) {
        EXPECT_EQ(reasons::unansweredWithin(w.waited),
                  QStringLiteral("打印服务%1秒内没有回答").arg(w.seconds))
            << w.waited;
        EXPECT_EQ(reasons::tooSlowToAsk(w.waited),
                  QStringLiteral("打印服务回答太慢，%1秒内没有答完").arg(w.seconds))
            << w.waited;
    }
    const struct {
        int status;
        const char* said;
        print::Verdict::Kind kind;
        const char* words;
    } answers[] = {
        {IPP_STATUS_ERROR_INTERNAL, "", print::Verdict::Kind::Refused, "server-error-internal-error"},
        {IPP_STATUS_ERROR_BUSY, "Busy now", print::Verdict::Kind::Refused, "Busy now"},
        {0x04ff, "", print::Verdict::Kind::Refused, "无法识别的状态 0x04ff"},
        {0x04ff, "0x04ff", print::Verdict::Kind::Refused, "无法识别的状态 0x04ff"},
        {0xe02b, "0xe02b", print::Verdict::Kind::Unreadable, "打印服务的回答无法读取"},
        {IPP_STATUS_OK, "", print::Verdict::Kind::Answered, ""},
    };
    for (const auto& a : answers) {
        const print::Verdict v = print::Verdict::answered(a.status, QString::fromUtf8(a.said));
        EXPECT_EQ(v.kind, a.kind) << a.status;
        EXPECT_EQ(v.words(), QString::fromUtf8(a.words)) << a.status;
    }
}

// A database file whose folder cannot be written, or that was moved away while the program ran, is told
// so, not as a file that can only be read.
TEST(FailureReasons, ADatabaseWriteNamesWhatStoodInItsWay) {
    const struct {
        int code;
        const char* told;
    } cases[] = {
        {SQLITE_READONLY_DIRECTORY,
         "数据文件所在的文件夹不能写入：/程序/lib（attempt to write a readonly database）"},
        {SQLITE_READONLY_DBMOVED,
         "数据文件已被移动或删除：/程序/lib/zw2006.db（attempt to write a readonly database）"},
        {SQLITE_READONLY,
         "数据文件只能读不能写：/程序/lib/zw2006.db（attempt to write a readonly database）"},
        {SQLITE_FULL,
         "磁盘空间不足，无法写入数据文件：/程序/lib/zw2006.db（attempt to write a readonly database）"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reasons::databaseFailure(c.code, QStringLiteral("attempt to write a readonly database"),
                                           QStringLiteral("/程序/lib/zw2006.db"))
                      .toStdString(),
                  c.told)
            << c.code;
}
