#include "platform/ui/keyboard/Keyboard.h"
#include "platform/ui/messages/FileDialogs.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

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

namespace {

// A language whose words for the buttons of a message all carry a mnemonic, as Qt's Chinese 是(&Y) and
// 否(&N) do.
class MnemonicOnEveryButton : public QTranslator {
  public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (qstrcmp(context, "QPlatformTheme") != 0)
            return {};
        const QByteArray word(source);
        return word == "OK"       ? u"确定(&O)"_s
               : word == "Cancel" ? u"取消(&C)"_s
               : word == "&Yes"   ? u"是(&Y)"_s
               : word == "&No"    ? u"否(&N)"_s
               : word == "Retry"  ? u"重试(&R)"_s
                                  : QString();
    }
    bool isEmpty() const override { return false; }
};

// The captions of the buttons of a message or of the question for a line of text, in order, and whether
// any of them has a shortcut.
QStringList captionsOf(QWidget* message, bool* shortcut) {
    QStringList captions;
    *shortcut = false;
    if (auto* row = message->findChild<QDialogButtonBox*>())
        for (const QAbstractButton* b : row->buttons()) {
            captions << b->text();
            *shortcut = *shortcut || !b->shortcut().isEmpty();
        }
    captions.sort();
    return captions;
}

// Every letter typed plainly and with Alt at what holds the focus of `message`: whether it is still open
// once a click they began would be over.
bool lettersLeaveItOpen(QWidget* message) {
    for (int k = Qt::Key_A; k <= Qt::Key_Z; ++k)
        for (const Qt::KeyboardModifier held : {Qt::NoModifier, Qt::AltModifier}) {
            QWidget* at = message->focusWidget() ? message->focusWidget() : message;
            QTest::keyClick(at, Qt::Key(k), held);
        }
    QTest::qWait(200); // a button's shortcut clicks it 100 ms on
    return message->isVisible();
}

} // namespace

// A letter is no answer to a message: a pinyin syllable she types on that starts with y or n, or a stray
// letter, never says 是 or 否. No button of a message of any kind, nor of the question for a line of text,
// carries a mnemonic, under the program's language (Qt's own 是(&Y), 否(&N)) or one that marks every
// button: no letter typed plainly or with Alt answers it, in its first half second or after it, and Enter
// after it gives its default answer.
TEST(QtMessagesBox, ALetterIsNoAnswer) {
    const struct {
        const char* what;
        std::optional<ui::Buttons> buttons; // none: the question for a line of text
        QStringList captions;
        ui::Answer byEnter;
    } kinds[] = {
        {"OK", ui::Buttons::Ok, {u"确定"_s}, ui::Answer::Ok},
        {"OK/Cancel", ui::Buttons::OkCancel, {u"取消"_s, u"确定"_s}, ui::Answer::Ok},
        {"Yes/No", ui::Buttons::YesNo, {u"否"_s, u"是"_s}, ui::Answer::Yes},
        {"Yes/No/Cancel", ui::Buttons::YesNoCancel, {u"取消"_s, u"否"_s, u"是"_s}, ui::Answer::Yes},
        {"Retry/Cancel", ui::Buttons::RetryCancel, {u"取消"_s, u"重试"_s}, ui::Answer::Retry},
        {"Yes/No, No the default", ui::Buttons::YesNoDefaultNo, {u"否"_s, u"是"_s}, ui::Answer::No},
        {"a line of text", std::nullopt, {u"取消"_s, u"确定"_s}, ui::Answer::Ok},
    };
    for (const bool everyButtonMarked : {false, true}) {
        SCOPED_TRACE(everyButtonMarked ? "a language that marks every button" : "the program's language");
        MnemonicOnEveryButton marks;
        if (everyButtonMarked) {
            QCoreApplication::installTranslator(&marks);
            // Qt's own box takes it: its OK button would answer to an `o`.
            QMessageBox plain;
            plain.setStandardButtons(QMessageBox::Ok);
            ASSERT_FALSE(plain.button(QMessageBox::Ok)->shortcut().isEmpty());
        }
        for (const auto& kind : kinds) {
            SCOPED_TRACE(kind.what);
            bool openBefore = false, openAfter = false, shortcut = true;
            QStringList captions;
            whenMessageIsUp(50, [&](QWidget* message) { openBefore = lettersLeaveItOpen(message); });
            whenMessageIsUp(ui::kReadingStartMs + 100, [&](QWidget* message) {
                captions = captionsOf(message, &shortcut);
                openAfter = lettersLeaveItOpen(message);
                if (message->isVisible())
                    QTest::keyClick(message->focusWidget() ? message->focusWidget() : message,
                                    Qt::Key_Return);
            });
            ui::QtMessages messages;
            if (kind.buttons) {
                EXPECT_EQ(
                    messages.show(u"是否恢复？"_s, u"Kestrova票据打印"_s, *kind.buttons, ui::Icon::Question),
                    kind.byEnter);
            } else {
                QString text;
                EXPECT_TRUE(messages.askText(u"请输入密码"_s, u"Kestrova票据打印"_s, true, 200, &text));
            }
            EXPECT_TRUE(openBefore) << "a letter in its first half second answered it";
            EXPECT_TRUE(openAfter) << "a letter answered it";
            EXPECT_EQ(captions, kind.captions);
            EXPECT_FALSE(shortcut) << captions.join(u' ').toStdString();
        }
        QCoreApplication::removeTranslator(&marks);
    }
}

// A loaded machine may bring a box up well after it was shown: her half second counts from when it is on
// the screen. The box comes up 700 ms late; Enter, Space and Esc 100 ms after it is up are no answer,
// Enter once its half second there is over is.
TEST(QtMessagesBox, ItsHalfSecondCountsFromWhenItIsUp) {
    // Holds the event loop as the box shows, before the platform puts it on the screen.
    struct Late : QObject {
        bool eventFilter(QObject* watched, QEvent* e) override {
            if (e->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched))
                QThread::msleep(700);
            return false;
        }
    } late;
    qApp->installEventFilter(&late);
    bool openAfterKeys = false;
    whenMessageIsUp(100, [&](QWidget* message) {
        for (const Qt::Key k : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape})
            QTest::keyClick(message->focusWidget() ? message->focusWidget() : message, k);
        openAfterKeys = message->isVisible();
    });
    whenMessageIsUp(ui::kReadingStartMs + 100, [](QWidget* message) {
        if (message->isVisible())
            QTest::keyClick(message, Qt::Key_Return);
    });
    EXPECT_EQ(ui::QtMessages().show(u"是否保存记录"_s, u"Kestrova票据打印"_s, ui::Buttons::OkCancel,
                                    ui::Icon::Question),
              ui::Answer::Ok);
    qApp->removeEventFilter(&late);
    EXPECT_TRUE(openAfterKeys) << "a key 100 ms after it was up answered it";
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
    // A letter once she could have read it is no answer either: the box is the program's own.
    whenMessageIsUp(ui::kReadingStartMs + 100, [](QWidget* message) {
        QTest::keyClicks(message->focusWidget(), u"y"_s);
        QTest::qWait(300);
        if (message->isVisible())
            QTest::keyClick(message->focusWidget(), Qt::Key_Space);
    });
    EXPECT_EQ(ui::messages().show(u"是否保存记录"_s, u"Kestrova票据打印"_s, ui::Buttons::YesNoDefaultNo,
                                  ui::Icon::Question),
              ui::Answer::No); // the Space after the half second gave the default, before her click
    EXPECT_EQ(scripted.keysToMessages(), (QStringList{u"是否保存记录: x"_s, u"是否保存记录: Space"_s,
                                                      u"是否保存记录: y"_s, u"是否保存记录: Space"_s}));
    EXPECT_TRUE(scripted.shown[0].byKey);
    scripted.clear();
    EXPECT_EQ(ui::messages().show(u"是否保存记录"_s, u"Kestrova票据打印"_s, ui::Buttons::YesNoDefaultNo,
                                  ui::Icon::Question),
              ui::Answer::Yes); // read, and her click
    EXPECT_FALSE(scripted.shown[0].byKey);
    EXPECT_TRUE(scripted.keysToMessages().isEmpty());
}

// A window of the program deleted while a message over it is open (a timer of its own, the program closing
// it) takes the message with it, unanswered, and nothing is deleted twice: the program's message box, its
// question for a line of text, its file dialog and the tests' box she reads alike.
TEST(QtMessagesBox, AWindowDeletedUnderAnOpenMessageTakesItAlong) {
    // Closes whatever is still open a while on, so that a box the window leaves behind fails the test
    // instead of holding it.
    QObject thisTest;
    QPointer<QWidget> window;
    const auto deletedOnceTheMessageIsUp = [&] {
        window = new QWidget;
        window->resize(400, 300);
        window->show();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        whenMessageIsUp(100, [&window](QWidget* message) {
            EXPECT_EQ(message->parentWidget(), window.data());
            delete window.data();
        });
        QTimer::singleShot(5000, &thisTest, [] {
            if (auto* open = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                open->reject();
        });
    };
    ui::QtMessages messages;
    deletedOnceTheMessageIsUp();
    EXPECT_EQ(messages.show(u"是否保存记录"_s, u"Kestrova票据打印"_s, ui::Buttons::YesNoDefaultNo,
                            ui::Icon::Question),
              ui::Answer::Cancel);
    EXPECT_TRUE(window.isNull());

    deletedOnceTheMessageIsUp();
    QString text = u"不变"_s;
    EXPECT_FALSE(messages.askText(u"密码"_s, u"Kestrova票据打印"_s, true, 20, &text));
    EXPECT_EQ(text, u"不变"_s);
    EXPECT_TRUE(window.isNull());

    deletedOnceTheMessageIsUp();
    ui::FileDialogRequest request;
    request.title = u"恢复数据"_s;
    request.filter = u"数据文件(.db) (*.db)"_s;
    EXPECT_TRUE(ui::QtFileDialogs().choose(request).isEmpty());
    EXPECT_TRUE(window.isNull());

    ui::ScopedScriptedMessages scripted;
    scripted.readingMs = 3000;
    scripted.answers = {ui::Answer::Ok};
    deletedOnceTheMessageIsUp();
    EXPECT_EQ(ui::messages().show(u"是否保存记录"_s, u"Kestrova票据打印"_s, ui::Buttons::OkCancel,
                                  ui::Icon::Question),
              ui::Answer::Cancel);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(scripted.texts(), QStringList{u"是否保存记录"_s});
}
