#include "platform/ui/Keyboard.h"
#include "platform/ui/Messages.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
#include <QTimer>
#include <gtest/gtest.h>

// A question whose safe answer is not to go on: No is its default button, and Enter and Esc answer No.
TEST(QtMessagesBox, YesNoDefaultNoAnswersNoToEnterAndEsc) {
    ui::QtMessages messages;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        QString defaultText;
        // Once she could have read it: a key in its first half second is no answer.
        whenMessageIsUp(ui::kReadingStartMs + 100, [&defaultText, key](QWidget* message) {
            if (auto* box = qobject_cast<QMessageBox*>(message)) {
                defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
                QTest::keyClick(box, key);
            }
        });
        EXPECT_EQ(messages.show(QStringLiteral("是否继续打印？"), QStringLiteral("Kestrova票据打印"),
                                ui::Buttons::YesNoDefaultNo, ui::Icon::Question),
                  ui::Answer::No);
        EXPECT_TRUE(defaultText.startsWith(QStringLiteral("否"))) << defaultText.toStdString();
    }
}

// Under a window manager a box's caption shares the title bar with the window's icon and buttons, and what
// does not fit is cut ("Kes… 打印" over "是否保存记录"). Every box, the one that asks for a line of text too,
// is at least as wide as its caption at the platform's title font (bold, as title bars draw it) and four
// squares of the bar's height beside it.
TEST(QtMessagesBox, EveryBoxIsWideEnoughForItsWholeCaption) {
    QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    title.setBold(true);
    const QFontMetrics metrics(title);
    const auto least = [&metrics](const QString& caption) {
        return metrics.horizontalAdvance(caption) + 4 * metrics.height();
    };
    const struct {
        QString text;
        QString caption;
        ui::Buttons buttons;
        ui::Icon icon;
    } cases[] = {
        {QStringLiteral("是否保存记录"), QStringLiteral("Kestrova票据打印"), ui::Buttons::OkCancel,
         ui::Icon::Question},
        {QStringLiteral("好"), QStringLiteral("Kestrova票据打印"), ui::Buttons::Ok, ui::Icon::None},
        {QStringLiteral("是否继续打印？"), QStringLiteral("Kestrova票据打印"), ui::Buttons::YesNoDefaultNo,
         ui::Icon::Warning},
        {QStringLiteral("数据库操作失败"), QStringLiteral("Kestrova票据打印软件"), ui::Buttons::Ok,
         ui::Icon::Information},
    };
    // The width of the box on the screen once it shows, and its caption; closed then.
    int width = 0;
    QString shownCaption;
    const auto measureAndClose = [&] {
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            width = box->frameGeometry().width();
            shownCaption = box->windowTitle();
            box->reject();
        });
    };
    ui::QtMessages messages;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        measureAndClose();
        messages.show(c.text, c.caption, c.buttons, c.icon);
        EXPECT_EQ(shownCaption, c.caption);
        EXPECT_GE(width, least(c.caption));
    }
    measureAndClose();
    QString text;
    EXPECT_FALSE(
        messages.askText(QStringLiteral("密码"), QStringLiteral("Kestrova票据打印"), true, 20, &text));
    EXPECT_EQ(shownCaption, QStringLiteral("Kestrova票据打印"));
    EXPECT_GE(width, least(shownCaption));
}

// A message opens under the cashier's fingers only once she has stopped, yet a key she had already begun
// may come: a key in the box's first half second, before she could have read it, is no answer, and the
// box stays open; a click on its button is one at once; after the half second a plain Enter answers. The
// tests' messages, a window open while she reads (readingMs), answer so too and write down every key that
// reached them.
TEST(QtMessagesBox, AKeyInItsFirstHalfSecondIsNoAnswer) {
    ui::QtMessages messages;
    const auto box = [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); };
    {
        bool openAfterKeys = false;
        whenMessageIsUp(100, [&](QWidget*) {
            ASSERT_TRUE(box());
            for (const Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape})
                QTest::keyClick(box()->focusWidget() ? box()->focusWidget() : box(), k);
            openAfterKeys = box() && box()->isVisible();
            if (box())
                box()->button(QMessageBox::Ok)->click(); // her click on 确定
        });
        EXPECT_EQ(messages.show(u"金额应是数据，请重输!"_s, u"Kestrova票据打印"_s, ui::Buttons::OkCancel,
                                ui::Icon::None),
                  ui::Answer::Ok);
        EXPECT_TRUE(openAfterKeys) << "a key of its first half second answered it";
    }
    {
        whenMessageIsUp(100, [&](QWidget*) { QTest::keyClick(box(), Qt::Key_Return); });
        whenMessageIsUp(ui::kReadingStartMs + 100, [&](QWidget*) {
            if (box())
                QTest::keyClick(box(), Qt::Key_Return);
        });
        EXPECT_EQ(messages.show(u"是否继续打印？"_s, u"Kestrova票据打印"_s, ui::Buttons::YesNoDefaultNo,
                                ui::Icon::Question),
                  ui::Answer::No);
    }
    ui::ScopedScriptedMessages scripted;
    scripted.readingMs = 1500;
    scripted.answers = {ui::Answer::Yes};
    whenMessageIsUp(100, [](QWidget*) { QTest::keyClicks(QApplication::focusWidget(), u"x "_s); });
    whenMessageIsUp(ui::kReadingStartMs + 100,
                    [](QWidget*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); });
    EXPECT_EQ(ui::messages().show(u"是否保存记录"_s, u"Kestrova票据打印"_s, ui::Buttons::YesNoDefaultNo,
                                  ui::Icon::Question),
              ui::Answer::No); // the key after the half second gave the default, before her click
    EXPECT_EQ(scripted.keysToMessages(),
              (QStringList{u"是否保存记录: x"_s, u"是否保存记录: Space"_s, u"是否保存记录: Space"_s}));
    EXPECT_TRUE(scripted.shown[0].byKey);
    scripted.clear();
    EXPECT_EQ(ui::messages().show(u"是否保存记录"_s, u"Kestrova票据打印"_s, ui::Buttons::YesNoDefaultNo,
                                  ui::Icon::Question),
              ui::Answer::Yes); // read, and her click
    EXPECT_FALSE(scripted.shown[0].byKey);
    EXPECT_TRUE(scripted.keysToMessages().isEmpty());
}
