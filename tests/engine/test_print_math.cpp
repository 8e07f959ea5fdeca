#include "app/ModulePubvar.h"
#include "engine/VoucherForm.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace engine;

TEST(FeedPicture, NamedByPrefixAndCodeAndMatchedWithoutRegardToCase) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Images"));
    for (const char* f : {"CHECKPRINT_zm.JPG", "Checkprint_ZR.jpg", "Checkprint_ZL.jpg"}) {
        QFile file(QDir(dir.path()).filePath(QStringLiteral("Images/") + QString::fromUtf8(f)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    setProgramDir(dir.path());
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
    EXPECT_TRUE(FeedPicture(QStringLiteral("Checkprint"), QStringLiteral("针式打印机")).isEmpty());
    setProgramDir(QString());
}

TEST(PrinterTypes, ListFeedGroupsAndExactComparison) {
    EXPECT_EQ(printerTypeTexts().size(), 6);
    EXPECT_EQ(printerTypeTexts().first(), DotHorizontalLeft);
    for (const QString& t : {DotHorizontalLeft, LaserVerticalCentre, LaserVerticalLeft, LaserVerticalRight})
        EXPECT_TRUE(isUprightFeed(t)) << t.toStdString();
    for (const QString& t :
         {DotVerticalLeft, InkjetVerticalRight, InkjetVerticalCentre, InkjetVerticalLeft, QString()})
        EXPECT_FALSE(isUprightFeed(t)) << t.toStdString();
    EXPECT_FALSE(findPrinterType(DotHorizontalLeft + QLatin1Char(' ')));
}

TEST(DefaultSets, TheShippedFileIsReadableAtRunTime) {
    const DefaultSets d = readDefaultSets(QStringLiteral(":/defaults/checkformat.defaults.tsv"));
    ASSERT_TRUE(d.error.isEmpty()) << d.error.toStdString();
    EXPECT_EQ(d.columns.size(), 47);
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
    f.write("#table\tdemo\n#key\t开户银行\n#keys\t@banks\n"
            "column\t针式打印机_横向靠左进纸\tseed\tseed@中国银行\n甲与左\t10\t5\t7\n乙与左\t\t3\t\n");
    f.close();
    const DefaultSets d = readDefaultSets(path);
    ASSERT_TRUE(d.error.isEmpty()) << d.error.toStdString();
    EXPECT_EQ(d.setFor(DotHorizontalLeft, QStringLiteral("中国银行")), DotHorizontalLeft);
    EXPECT_EQ(d.setFor(QStringLiteral("seed"), QStringLiteral("中国银行")), QString());
    EXPECT_EQ(d.setFor(QStringLiteral("seed"), QStringLiteral("招商银行")), QString());
    EXPECT_EQ(d.values.keys(), QStringList{DotHorizontalLeft});
}
