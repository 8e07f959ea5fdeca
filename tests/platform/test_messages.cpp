#include "platform/ui/Keyboard.h"
#include "platform/ui/Messages.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// A question whose safe answer is not to go on: No is its default button, and Enter and Esc answer No.
TEST(QtMessagesBox, YesNoDefaultNoAnswersNoToEnterAndEsc) {
    ui::QtMessages messages;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        QString defaultText;
        // Once she could have read it: a key in its first half second is no answer.
        QTimer::singleShot(ui::kReadingStartMs + 100, [&defaultText, key] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
                    QTest::keyClick(box, key);
                    return;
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
