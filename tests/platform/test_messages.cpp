#include "platform/ui/Messages.h"

#include <QApplication>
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
        QTimer::singleShot(0, [&defaultText, key] {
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
