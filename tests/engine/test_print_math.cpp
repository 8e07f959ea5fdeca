/*
 * Checks how the feed picture of a form is looked up on disk, how printer types are listed and
 * grouped, and how default sets are read from tab-separated text. The first two picture tests lay
 * out files in a temporary folder, point the program at it with setProgramDir and compare the path
 * FeedPicture returns for a name and a printer type. That folder is global state, so both clear it
 * at the end. The third goes through a real window and compares pixels, while the default set
 * tests read a Qt resource or a file written on the spot.
 */
#include "app/ModulePubvar.h"
#include "app/WindowRegistry.h"
#include "engine/VoucherForm.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/TestSupport.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

using namespace engine;

TEST(FeedPicture, NamedByPrefixAndCodeAndMatchedWithoutRegardToCase) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Images"));
    // Empty files are enough here, since paths are compared and no picture is decoded.
    for (const char* f : {"CHECKPRINT_zm.JPG", "Checkprint_ZR.jpg", "Checkprint_ZL.jpg"}) {
        QFile file(QDir(dir.path()).filePath(QStringLiteral("Images/") + QString::fromUtf8(f)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    setProgramDir(dir.path());
    // endsWith heeds letter case by default, so this also proves that the path carries the
    // spelling on disk and not the one asked for.
    EXPECT_TRUE(FeedPicture(QStringLiteral("Checkprint"), LaserVerticalCentre)
                    .endsWith(QStringLiteral("CHECKPRINT_zm.JPG")));
    EXPECT_TRUE(FeedPicture(QStringLiteral("CheckPrint"), LaserVerticalRight)
                    .endsWith(QStringLiteral("Checkprint_ZR.jpg")));
    EXPECT_EQ(FeedPicture(QStringLiteral("Checkprint"), InkjetVerticalRight),
              FeedPicture(QStringLiteral("Checkprint"), LaserVerticalRight));
    EXPECT_EQ(FeedPicture(QStringLiteral("Checkprint"), DotVerticalLeft),
              FeedPicture(QStringLiteral("Checkprint"), LaserVerticalLeft));
    EXPECT_TRUE(FeedPicture(QStringLiteral("Checkprint"), DotHorizontalLeft).isEmpty());    // no such file
    EXPECT_TRUE(FeedPicture(QStringLiteral("Checkprint"), InkjetVerticalCentre).isEmpty()); // no picture code
    // This text is just the front part of DotHorizontalLeft (针式打印机_横向靠左进纸): part of a type finds
    // no picture.
    EXPECT_TRUE(FeedPicture(QStringLiteral("Checkprint"), QStringLiteral("针式打印机")).isEmpty());
    // The temporary folder is deleted when dir goes out of scope, so the global must not go on
    // naming it.
    setProgramDir(QString());
}

// A picture found is the file that stands under its name: renamed (another letter case), moved to a
// folder named otherwise, removed, or replaced by a folder, the next look finds what stands there then.
TEST(FeedPicture, TheFileFoundIsTheFileThatStandsThere) {
    QTemporaryDir dir;
    QDir root(dir.path());
    // ASSERT_TRUE returns from the lambda alone: a failed make is reported, but the test runs on.
    const auto make = [&root](const QString& path) {
        ASSERT_TRUE(root.mkpath(QFileInfo(root.filePath(path)).path()));
        QFile file(root.filePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    const auto found = [] { return FeedPicture(QStringLiteral("Checkprint"), LaserVerticalRight); };
    setProgramDir(dir.path());
    make(QStringLiteral("images/Checkprint_ZR.jpg"));
    EXPECT_EQ(found(), root.filePath(QStringLiteral("images/Checkprint_ZR.jpg")));
    EXPECT_EQ(found(), root.filePath(QStringLiteral("images/Checkprint_ZR.jpg")));

    // Only the letter case changes, so a path remembered from the calls above would still seem to
    // match.
    ASSERT_TRUE(
        root.rename(QStringLiteral("images/Checkprint_ZR.jpg"), QStringLiteral("images/CHECKPRINT_zr.JPG")));
    EXPECT_EQ(found(), root.filePath(QStringLiteral("images/CHECKPRINT_zr.JPG")));

    // The old folder goes first: where the file system ignores case, mkpath would find it there
    // and keep its spelling.
    ASSERT_TRUE(QDir(root.filePath(QStringLiteral("images"))).removeRecursively());
    make(QStringLiteral("Images/checkprint_zr.jpg"));
    EXPECT_EQ(found(), root.filePath(QStringLiteral("Images/checkprint_zr.jpg")));

    ASSERT_TRUE(QFile::remove(root.filePath(QStringLiteral("Images/checkprint_zr.jpg"))));
    ASSERT_TRUE(root.mkpath(QStringLiteral("Images/checkprint_zr.jpg")));
    EXPECT_EQ(found(), QString());
    ASSERT_TRUE(root.rmdir(QStringLiteral("Images/checkprint_zr.jpg")));
    EXPECT_EQ(found(), QString());

    QTemporaryDir other;
    QDir(other.path()).mkpath(QStringLiteral("images"));
    QFile there(QDir(other.path()).filePath(QStringLiteral("images/Checkprint_ZR.jpg")));
    ASSERT_TRUE(there.open(QIODevice::WriteOnly));
    setProgramDir(other.path());
    EXPECT_EQ(found(), there.fileName());
    setProgramDir(QString());
}

// The feed picture a window shows is the file as it is when the window opens: a picture replaced on disk, by
// this copy of the program or another, shows from the next window on, however often the old one was shown.
TEST(FeedPicture, AWindowShowsThePictureFileAsItIsWhenItOpens) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    pub().CurrentBank = QStringLiteral("中国工商银行");
    // Builds a new window at each call and destroys it on return. No window or no label gives an
    // empty pair, which the asserts below catch.
    const auto opened = [] {
        std::unique_ptr<QDialog> d(createWindow(QStringLiteral("FrmTeleCredence")));
        const auto* img = d ? d->findChild<QLabel*>(QStringLiteral("Img_Format")) : nullptr;
        return img ? std::pair(img->property("pictureFile").toString(), img->pixmap().toImage())
                   : std::pair(QString(), QImage());
    };
    const auto [file, first] = opened();
    ASSERT_FALSE(file.isEmpty());
    ASSERT_FALSE(first.isNull());
    // With the file untouched two openings agree, so a later difference comes from the new file.
    EXPECT_EQ(opened().second, first);

    QImage drawn(QImage(file).size(), QImage::Format_RGB32);
    drawn.fill(Qt::darkRed);
    ASSERT_TRUE(drawn.save(file, "JPG"));
    const auto [again, replaced] = opened();
    EXPECT_EQ(again, file);
    ASSERT_EQ(replaced.size(), first.size());
    // JPEG is lossy, so each channel may be off by up to 15. Dark red is (128, 0, 0): a middle
    // pixel of (120, 3, 2) passes, a red of 144 does not.
    const auto isTheNewDrawing = [](const QImage& shown) {
        const QColor middle = shown.pixelColor(shown.width() / 2, shown.height() / 2);
        const QColor red(Qt::darkRed);
        return std::abs(middle.red() - red.red()) < 16 && std::abs(middle.green() - red.green()) < 16 &&
               std::abs(middle.blue() - red.blue()) < 16;
    };
    // If the old picture passed too, the next check would prove nothing.
    EXPECT_FALSE(isTheNewDrawing(first));
    EXPECT_TRUE(isTheNewDrawing(replaced));
}

TEST(PrinterTypes, ListFeedGroupsAndExactComparison) {
    EXPECT_EQ(printerTypeTexts().size(), 6);
    EXPECT_EQ(printerTypeTexts().first(), DotHorizontalLeft);
    for (const QString& t : {DotHorizontalLeft, LaserVerticalCentre, LaserVerticalLeft, LaserVerticalRight})
        EXPECT_TRUE(isUprightFeed(t)) << t.toStdString();
    for (const QString& t :
         {DotVerticalLeft, InkjetVerticalRight, InkjetVerticalCentre, InkjetVerticalLeft, QString()})
        EXPECT_FALSE(isUprightFeed(t)) << t.toStdString();
    // One trailing space is enough to miss: the text is not trimmed.
    EXPECT_FALSE(findPrinterType(DotHorizontalLeft + QLatin1Char(' ')));
}

TEST(DefaultSets, TheShippedFileIsReadableAtRunTime) {
    const DefaultSets d = readDefaultSets(QStringLiteral(":/defaults/checkformat.defaults.tsv"));
    ASSERT_TRUE(d.error.isEmpty()) << d.error.toStdString();
    EXPECT_EQ(d.columns.size(), 47);
    // A bank with a set of its own gets type@bank, another bank falls back to the plain type, and
    // a type without a set gives an empty name.
    EXPECT_EQ(d.setFor(DotVerticalLeft, QStringLiteral("北京农商银行")),
              DotVerticalLeft + QStringLiteral("@北京农商银行"));
    EXPECT_EQ(d.setFor(DotVerticalLeft, QStringLiteral("中国银行")), DotVerticalLeft);
    EXPECT_EQ(d.setFor(InkjetVerticalCentre, QStringLiteral("中国银行")), QString());
    EXPECT_EQ(d.values[InkjetVerticalRight], d.values[DotVerticalLeft]);
}

TEST(DefaultSets, ARestoreNeverUsesASeedOnlySet) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("demo.defaults.tsv"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The second column is a printer type; seed and seed@中国银行 are not. The row 乙与左 has a value
    // under seed alone.
    f.write("#table\tdemo\n#key\t开户银行\n#keys\t@banks\n"
            "column\t针式打印机_横向靠左进纸\tseed\tseed@中国银行\n甲与左\t10\t5\t7\n乙与左\t\t3\t\n");
    // Closing flushes the text, which readDefaultSets then reads by path.
    f.close();
    const DefaultSets d = readDefaultSets(path);
    ASSERT_TRUE(d.error.isEmpty()) << d.error.toStdString();
    EXPECT_EQ(d.setFor(DotHorizontalLeft, QStringLiteral("中国银行")), DotHorizontalLeft);
    // Neither the bank's own column nor, for 招商银行, the fallback to plain seed is offered.
    EXPECT_EQ(d.setFor(QStringLiteral("seed"), QStringLiteral("中国银行")), QString());
    EXPECT_EQ(d.setFor(QStringLiteral("seed"), QStringLiteral("招商银行")), QString());
    // Seed columns do not reach values either, so walking values cannot bring them back.
    EXPECT_EQ(d.values.keys(), QStringList{DotHorizontalLeft});
}
