// The program folder on a disk that has filled up, or under a file size limit. A print keeps its page,
// but its record cannot be written, nor can a place moved with the adjuster: each says why in Chinese,
// naming the data file, with the library's or the system's own words after it, and neither leaves
// anything half written. Once there is room again, or no limit, the same window keeps both. A page that
// itself cannot be written whole is no print.
#include "platform/print/QtPrinterSystem.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/VoucherWindows.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <cerrno>
#include <cstring>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

class FullDisk : public ::testing::Test {
  protected:
    SmallDisk disk{u"4m"_s};
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printer;

    void SetUp() override {
        if (!disk.mounted())
            GTEST_SKIP() << "no small file system can be mounted here";
        resetSharedValues();
        makeProgramFolder(disk.path());
        setProgramDir(disk.path());
        pub().Conn = openConnection();
        ASSERT_TRUE(pub().Conn);
        pub().CurrentUser = u"admin"_s;
        pub().PrinterName = printer.defaultName;
        fillUnitWords();
        msgs.defaultAnswer = ui::Answer::Ok;
        printEvenOffPaper(msgs);
    }
    void TearDown() override {
        resetSharedValues();
        setProgramDir(QString());
    }
    // Takes every block the disk has left.
    void fillUp() { ASSERT_TRUE(disk.fill()); }
    void makeRoom() { ASSERT_TRUE(QFile::remove(disk.filePath(u"filler"_s))); }
    // The disk full while what it gives lives, with room again after it.
    std::shared_ptr<void> filledUp() {
        fillUp();
        return std::shared_ptr<void>(nullptr, [this](void*) { makeRoom(); });
    }
    QString dataFile() const {
        return QDir::toNativeSeparators(QFileInfo(databasePath()).canonicalFilePath());
    }
};

} // namespace

TEST_F(FullDisk, ARecordOrAPlaceThatCannotBeWrittenSaysWhyInChinese) {
    const everywindow::WindowCase& cheque = everywindow::cases().first();
    const std::unique_ptr<engine::VoucherForm> w =
        openVoucherWindow(cheque.window, everywindow::bankOf(cheque.window));
    ASSERT_TRUE(w);
    for (const auto& [name, text] : cheque.fill)
        ASSERT_TRUE(everywindow::fillBox(w.get(), name, text)) << name.toStdString();
    const QString history = w->design().history.table;
    const auto records = [&] {
        return pub().Conn->query(u"SELECT * FROM \"%1\""_s.arg(history), {}, nullptr)->recordCount();
    };
    auto* items = w->findChild<ui::ComboBox*>(u"Cmb_Position"_s);
    ASSERT_TRUE(items);
    items->pick(items->itemText(1));
    auto* left = w->findChild<QLineEdit*>(u"Txt_Left"_s);
    ASSERT_TRUE(left && left->isEnabled());
    const engine::LayoutDesign& layout = w->design().layout;
    const QString column = w->design().adjuster.items[1].leftColumn;
    const auto stored = [&] {
        return pub()
            .Conn
            ->query(u"SELECT \"%1\" FROM \"%2\" WHERE \"%3\" = ? AND 状态 = '1'"_s.arg(column, layout.table,
                                                                                       layout.keyColumn),
                    {w->layoutKey()}, nullptr)
            ->value(column)
            .toString();
    };

    // Under a file size limit far below the data file's size SQLite calls the refused write a disk I/O
    // error; the cashier is told of the limit.
    const struct {
        const char* what;
        std::function<std::shared_ptr<void>()> impose;
        QString reason;
    } cases[] = {
        {"the disk full", [this] { return filledUp(); },
         u"磁盘空间不足，无法写入数据文件：%1（database or disk is full）"_s},
        {"a file size limit of 4 KB", [] { return std::make_shared<FileSizeLimit>(4096); },
         u"文件超过了系统允许的大小，无法写入数据文件：%1（%2）"_s.arg(
             u"%1"_s, QString::fromLocal8Bit(std::strerror(EFBIG)))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString why = c.reason.arg(dataFile());
        const int kept = records();
        const QString before = stored();
        msgs.clear();
        {
            const std::shared_ptr<void> imposed = c.impose();

            // The page goes out; the record is told as not kept.
            printer.jobs.clear();
            EXPECT_TRUE(w->printVoucher());
            ASSERT_FALSE(printer.jobs.isEmpty());
            EXPECT_TRUE(printer.lastJob().ended);
            EXPECT_EQ(msgs.texts().last().toStdString(), (u"保存记录失败："_s + why).toStdString());
            EXPECT_EQ(records(), kept);

            // A place moved with the adjuster is told as not stored, and the row keeps what it had.
            msgs.clear();
            left->setText(u"123"_s);
            EXPECT_EQ(msgs.texts().join(u" | "_s).toStdString(),
                      (u"位置数据保存失败："_s + why).toStdString());
            EXPECT_EQ(stored(), before);
        }

        msgs.clear();
        left->setText(u"124"_s);
        EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(u" | "_s).toStdString();
        EXPECT_EQ(stored(), u"124"_s);
        EXPECT_TRUE(w->printVoucher());
        EXPECT_EQ(msgs.texts().filter(u"失败"_s), QStringList());
        EXPECT_EQ(records(), kept + 1);
    }
}

// The page printed into a PDF file: one that cannot be written whole, on the full disk or past the file
// size limit the program runs under, is no print. The cashier is told why, naming the file, with the
// system's words; no record is kept, an earlier file of that name stays as it was and nothing half written
// is left beside it. With room again, and no limit, the page is written whole and its record kept.
TEST_F(FullDisk, APageWhoseFileCannotBeWrittenWholeIsNoPrint) {
    const std::unique_ptr<engine::VoucherForm> w = everywindow::openFilled(everywindow::cases().first());
    ASSERT_TRUE(w);
    const QString history = w->design().history.table;
    const auto records = [&] {
        return pub().Conn->query(u"SELECT * FROM \"%1\""_s.arg(history), {}, nullptr)->recordCount();
    };
    const int kept = records();
    const QString out = disk.filePath(u"out"_s);
    ASSERT_TRUE(QDir().mkpath(out));
    const QString pdf = QDir(out).filePath(u"voucher.pdf"_s);
    {
        QFile earlier(pdf);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly) && earlier.write("an earlier page") == 15);
    }
    print::QtPrinterSystem sys;
    sys.setPdfOutput(pdf, 300);
    print::setPrinters(&sys);
    const std::shared_ptr<void> back(nullptr, [this](void*) { print::setPrinters(&printer); });

    const struct {
        const char* what;
        std::function<std::shared_ptr<void>()> impose;
        int error;
        QString reason;
    } cases[] = {
        {"the disk full", [this] { return filledUp(); }, ENOSPC, u"磁盘空间不足，无法写入：%1"_s},
        {"a file size limit of 4 KB", [] { return std::make_shared<FileSizeLimit>(4096); }, EFBIG,
         u"文件超过了系统允许的大小，无法写入：%1"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        msgs.clear();
        bool printed = true;
        {
            const std::shared_ptr<void> imposed = c.impose();
            printed = w->printVoucher();
        }
        EXPECT_FALSE(printed);
        EXPECT_EQ(msgs.texts().join(u" | "_s).toStdString(),
                  (u"是否保存记录 | 打印失败："_s + c.reason.arg(QDir::toNativeSeparators(pdf)) +
                   u"（%1）。"_s.arg(QString::fromLocal8Bit(std::strerror(c.error))))
                      .toStdString());
        EXPECT_EQ(records(), kept);
        QFile earlier(pdf);
        ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
        EXPECT_EQ(earlier.readAll(), "an earlier page");
        EXPECT_EQ(QDir(out).entryList(QDir::Files | QDir::Hidden), QStringList{u"voucher.pdf"_s});
    }

    msgs.clear();
    EXPECT_TRUE(w->printVoucher()) << msgs.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(records(), kept + 1);
    QFile page(pdf);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray written = page.readAll();
    EXPECT_TRUE(written.startsWith("%PDF-"));
    EXPECT_TRUE(written.trimmed().endsWith("%%EOF"));
}
