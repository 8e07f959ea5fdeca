// The windows show in the program's own fonts, whatever the desktop: Latin letters and digits in DejaVu
// Sans, Chinese in the simplified Chinese faces (never the Japanese glyph shapes fontconfig prefers under
// the C locale), and every window's pixels the same under the C and the zh_CN locale and under a desktop
// whose fontconfig prefers other faces, Japanese, full hinting and coloured smoothing.
#include "platform/ui/ScreenFonts.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGlyphRun>
#include <QImage>
#include <QProcess>
#include <QRawFont>
#include <QSet>
#include <QTemporaryDir>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// The faces the glyphs of `text` are taken from when it is laid out in `font`.
QSet<QString> facesOf(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QSet<QString> faces;
    for (const QGlyphRun& run : layout.glyphRuns())
        faces.insert(run.rawFont().familyName());
    return faces;
}

TEST(ScreenFonts, ChineseComesFromTheSimplifiedChineseFacesAndFiguresFromDejaVuSans) {
    const QFont sans = ui::programFont();
    EXPECT_DOUBLE_EQ(sans.pointSizeF(), 9);
    const struct {
        QFont font;
        QString text;
        QSet<QString> faces;
    } cases[] = {
        {sans, u"-399.9"_s, {u"DejaVu Sans"_s}},
        {sans, u"收款单位帐号 直骨"_s, {u"Noto Sans CJK SC"_s, u"DejaVu Sans"_s}},
        {sans, u"亿千百十万千百十元角分"_s, {u"Noto Sans CJK SC"_s}},
        {ui::withScreenFace(sans, u"MS Sans Serif"_s),
         u"备注：12"_s,
         {u"Noto Sans CJK SC"_s, u"DejaVu Sans"_s}},
        {ui::withScreenFace(sans, u"宋体"_s), u"壹仟贰佰元整"_s, {u"Noto Serif CJK SC"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(facesOf(c.font, c.text), c.faces) << c.text.toStdString();
}

// Draws every window with the screens tool under the environment given, into `out`.
void drawEveryWindow(const QString& out, const QList<std::pair<QString, QString>>& environment) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANGUAGE", "FC_LANG", "FONTCONFIG_FILE"})
        env.remove(QString::fromLatin1(name));
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    for (const auto& [name, value] : environment)
        env.insert(name, value);
    QProcess screens;
    screens.setProcessEnvironment(env);
    screens.start(QStringLiteral(KESTROVA_SCREENS), {QStringLiteral(KESTROVA_PROGRAM_DIR), out});
    ASSERT_TRUE(screens.waitForFinished(300000));
    EXPECT_EQ(screens.exitCode(), 0) << screens.readAllStandardError().toStdString();
}

TEST(ScreenFonts, EveryWindowShowsTheSamePixelsWhateverTheDesktopsLanguageAndFonts) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString desktop = dir.filePath(u"desktop.conf"_s);
    {
        QFile conf(desktop);
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        conf.write(R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <alias binding="strong"><family>sans-serif</family><prefer><family>Nimbus Sans</family></prefer></alias>
  <match target="pattern"><edit name="lang" mode="prepend"><string>ja</string></edit></match>
  <match target="font">
    <edit name="hintstyle" mode="assign"><const>hintfull</const></edit>
    <edit name="rgba" mode="assign"><const>rgb</const></edit>
  </match>
</fontconfig>
)");
    }
    const QString c = dir.filePath(u"C"_s), chinese = dir.filePath(u"zh_CN"_s),
                  other = dir.filePath(u"desktop"_s);
    drawEveryWindow(c, {{u"LANG"_s, u"C"_s}});
    drawEveryWindow(chinese, {{u"LANG"_s, u"zh_CN.UTF-8"_s}});
    drawEveryWindow(other, {{u"LANG"_s, u"zh_CN.UTF-8"_s}, {u"FONTCONFIG_FILE"_s, desktop}});
    const QStringList windows = QDir(c).entryList({u"*.png"_s}, QDir::Files);
    EXPECT_GT(windows.size(), 40);
    // The main window's status bar shows the clock's minute, which may turn between the runs.
    const auto compared = [](const QString& file, const QString& window) {
        const QImage image(file);
        return window == u"FrmMain.png"_s ? image.copy(0, 0, image.width(), image.height() - 40) : image;
    };
    for (const QString& w : windows) {
        const QImage drawn = compared(QDir(c).filePath(w), w);
        EXPECT_FALSE(drawn.isNull()) << w.toStdString();
        EXPECT_TRUE(drawn == compared(QDir(chinese).filePath(w), w))
            << w.toStdString() << " differs under zh_CN";
        EXPECT_TRUE(drawn == compared(QDir(other).filePath(w), w))
            << w.toStdString() << " follows the desktop";
    }
}

} // namespace
