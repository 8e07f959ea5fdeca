// What a box takes: text freed of what cannot be shown, and no edit that would pass the box's limit,
// in a line box, the line of an editable list and a text area, typed and pasted alike.
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/boxes/InputFilter.h"
#include "platform/ui/boxes/TextArea.h"
#include "platform/ui/dates/DatePicker.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/Controls.h"
#include "tests/support/HostileText.h"
#include "tests/support/InputMethod.h"
#include "tests/support/ScriptedMessages.h"

#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTextCursor>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

QString S(const char* t) {
    return QString::fromUtf8(t);
}

// A window with the three kinds of box, each guarded with room for `most` characters.
struct Boxes {
    explicit Boxes(int most) {
        line = new QLineEdit(&window);
        list = new ui::ComboBox(&window);
        area = new ui::TextArea(&window);
        for (QWidget* b : all())
            ui::filterInput(b, most);
        window.setWindowTitle(S("帐号管理"));
        window.show();
        QApplication::setActiveWindow(&window); // the cashier works in it: what it refuses is told there
    }
    QList<QWidget*> all() const { return {line, list, area}; }
    static bool severalLines(QWidget* b) { return qobject_cast<QPlainTextEdit*>(b); }
    ui::ScopedScriptedMessages msgs;
    QWidget window;
    QLineEdit* line;
    ui::ComboBox* list;
    ui::TextArea* area;
};

TEST(InputFilter, ShowableTextOfEveryHostileText) {
    for (const HostileText& h : hostileTexts()) {
        SCOPED_TRACE(h.what);
        EXPECT_EQ(ui::showableText(h.text), h.oneLine);
        EXPECT_EQ(ui::showableText(h.text, true), h.lines);
        EXPECT_EQ(ui::isShowable(h.text), h.text == h.oneLine);
    }
}

// A line box and a list hold one item: a text of several lines or cells pasted in, or given whole by an
// input method, is refused there (as the test of one item below shows), and taken as lines in a text area.
TEST(InputFilter, EveryBoxKeepsOnlyWhatCanBeShownTypedPastedCommittedOrSetFromCode) {
    Boxes boxes(50);
    FakeInputMethod ime;
    for (const HostileText& h : hostileTexts())
        for (QWidget* b : boxes.all()) {
            SCOPED_TRACE(std::string(h.what) + " in " + b->metaObject()->className());
            const QString kept = Boxes::severalLines(b) ? h.lines : h.oneLine;
            bool several = false;
            ui::pastedItem(h.text, &several);
            const QString pasted = several && !Boxes::severalLines(b) ? QString() : kept;
            for (const PasteWay& p : pasteWays()) {
                emptyByKeys(b);
                pasteOver(b, h.text, p.way);
                EXPECT_EQ(shownText(b), pasted) << "pasted by " << p.what;
            }
            // The menu's popup took the platform's focus window with it.
            boxes.window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&boxes.window));
            b->setFocus();
            emptyByKeys(b);
            ime.choose(h.text);
            EXPECT_EQ(shownText(b), pasted) << "committed";
            emptyByKeys(b);
            typeKeys(b, h.text);
            EXPECT_EQ(shownText(b), Boxes::severalLines(b) ? h.typedInLines() : h.oneLine) << "typed";
            if (auto* e = qobject_cast<QLineEdit*>(b))
                e->setText(h.text);
            else if (auto* c = qobject_cast<ui::ComboBox*>(b))
                c->setText(h.text);
            else
                boxes.area->setPlainText(h.text);
            EXPECT_EQ(shownText(b), kept) << "set from code";
        }
    for (const QString& m : boxes.msgs.texts())
        EXPECT_EQ(m, S("粘贴的内容不止一行或一格，没有粘贴。"));
}

// Code reaches a text area past its keys: through the widget it is and through its document. What it
// puts in is cleaned at once, and an undo never brings back what was taken out.
TEST(InputFilter, ATextAreaCleansWhatCodeWritesAndUndoDoesNotBringItBack) {
    Boxes boxes(0);
    ui::TextArea* area = boxes.area;
    QPlainTextEdit* plain = area;
    const QString rlo(QChar(0x202E));
    for (const HostileText& h : hostileTexts()) {
        SCOPED_TRACE(h.what);
        plain->setPlainText(h.text);
        EXPECT_EQ(area->toPlainText(), h.lines) << "setPlainText";
        area->document()->setPlainText(h.text);
        EXPECT_EQ(area->toPlainText(), h.lines) << "the document's setPlainText";
        plain->setPlainText(S("前"));
        plain->moveCursor(QTextCursor::End);
        plain->insertPlainText(h.text);
        EXPECT_EQ(area->toPlainText(), S("前") + h.lines) << "insertPlainText";
        plain->appendPlainText(h.text);
        EXPECT_EQ(area->toPlainText(), S("前") + h.lines + S("\n") + h.lines) << "appendPlainText";
    }
    plain->setPlainText(S("租金") + rlo + S("房租"));
    area->setFocus();
    QTest::keyClick(area, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(area->toPlainText(), S("租金房租"));
    plain->moveCursor(QTextCursor::End);
    typeKeys(area, S("乙"));
    plain->insertPlainText(rlo + S("甲") + QChar(7));
    EXPECT_EQ(area->toPlainText(), S("租金房租乙甲"));
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(area, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(area->toPlainText(), S("租金房租乙甲"));
    }
    // What is typed after it is undone as ever.
    typeKeys(area, S("丙"));
    QTest::keyClick(area, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(area->toPlainText(), S("租金房租乙甲"));
}

// A text selected and typed over with its own first character is an edit like any other: the cursor goes
// on after it, so the next key follows it ("2" selected, "2027" typed is 2027, never 027).
TEST(InputFilter, ASelectionTypedOverWithItsOwnTextGoesOnAfterIt) {
    Boxes boxes(10);
    for (QWidget* b : boxes.all()) {
        SCOPED_TRACE(b->metaObject()->className());
        pasteOver(b, S("2"));
        QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
        typeKeys(b, S("2027"));
        EXPECT_EQ(shownText(b), S("2027"));
    }
}

TEST(InputFilter, AnEditPastTheLimitIsRefusedWholeAndSignalsNothing) {
    Boxes boxes(10);
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    for (QWidget* b : boxes.all()) {
        SCOPED_TRACE(b->metaObject()->className());
        EXPECT_EQ(ui::inputLimit(b), 10);
        pasteOver(b, S("甲乙丙"));
        int changes = 0;
        // The counter lives for this box only: the connections go with this context object, which
        // ends before the counter does, so the next box's pastes never reach a counter that is gone.
        QObject counting;
        if (QLineEdit* e = qobject_cast<QComboBox*>(b) ? qobject_cast<QComboBox*>(b)->lineEdit()
                                                       : qobject_cast<QLineEdit*>(b))
            QObject::connect(e, &QLineEdit::textChanged, &counting, [&changes] { ++changes; });
        else
            QObject::connect(boxes.area, &QPlainTextEdit::textChanged, &counting, [&changes] { ++changes; });

        // Eleven characters are not cut to ten: the paste does not happen.
        pasteOver(b, S("12345678901"));
        EXPECT_EQ(shownText(b), S("甲乙丙"));
        // What is taken out does not count.
        pasteOver(b, S("12345") + QChar(0x1B) + S("6789") + QChar(7) + S("0"));
        EXPECT_EQ(shownText(b), S("1234567890"));
        const int beeps = boxes.msgs.beeps;
        typeKeys(b, S("x"));
        EXPECT_EQ(shownText(b), S("1234567890"));
        EXPECT_EQ(boxes.msgs.beeps, beeps + 1); // the key refused
        // A pair beyond the first plane is two of the ten and never split.
        pasteOver(b, S("12345678") + emoji);
        EXPECT_EQ(shownText(b), S("12345678") + emoji);
        pasteOver(b, S("123456789") + emoji);
        EXPECT_EQ(shownText(b), S("12345678") + emoji);
        // A page pasted in changes nothing either, nor a paste of nothing that can be shown.
        pasteOver(b, QString(32767, u'9'));
        EXPECT_EQ(shownText(b), S("12345678") + emoji);
        pasteOver(b, QString(QChar(7)) + QChar(0x1B));
        EXPECT_EQ(shownText(b), S("12345678") + emoji);
        EXPECT_EQ(changes, 2); // the two pastes that were taken
    }
    // Each paste refused for its length says so once, naming the limit; a key past it only beeps, and
    // a paste of nothing that can be shown has nothing to tell.
    EXPECT_EQ(boxes.msgs.texts(), QStringList(3 * 3, S("粘贴的内容超过 10 个字符，没有粘贴。")));

    // Pasted any way, into any box, a text past the limit changes nothing and is told once.
    for (QWidget* b : boxes.all())
        for (const PasteWay& p : pasteWays()) {
            SCOPED_TRACE(std::string(p.what) + " in " + b->metaObject()->className());
            boxes.msgs.clear();
            pasteOver(b, S("12345678901"), p.way);
            EXPECT_EQ(shownText(b), S("12345678") + emoji);
            EXPECT_EQ(boxes.msgs.texts(), QStringList{S("粘贴的内容超过 10 个字符，没有粘贴。")});
            pasteOver(b, S("甲乙丙"), p.way);
            EXPECT_EQ(shownText(b), S("甲乙丙"));
            pasteOver(b, S("12345678") + emoji, p.way);
        }
}

// The box's menu and a drop paste as the keys do: decided before the box takes the text in.
TEST(InputFilter, TheMenuAndADropPasteAsTheKeysDo) {
    Boxes boxes(10);
    QLineEdit* line = boxes.line;
    const auto pasteFromMenu = [line](const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        line->selectAll();
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2), line->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(line, &menuEvent);
        auto* menu = line->findChild<QMenu*>();
        ASSERT_TRUE(menu);
        QAction* item = nullptr;
        for (QAction* a : menu->actions())
            if (a->text().startsWith(S("粘贴")))
                item = a;
        ASSERT_TRUE(item);
        item->trigger();
        menu->close();
        // The desktop gives the activation back to the window (here the closed menu leaves none active).
        QApplication::setActiveWindow(line->window());
        afterEvents(); // the closed menu goes, and she stops
    };
    pasteFromMenu(S("甲乙") + QChar(7));
    EXPECT_EQ(line->text(), S("甲乙"));
    pasteFromMenu(S("12345678901"));
    EXPECT_EQ(line->text(), S("甲乙"));
    EXPECT_EQ(boxes.msgs.texts(), QStringList{S("粘贴的内容超过 10 个字符，没有粘贴。")});
    boxes.msgs.clear();
    dropText(line, S("123456789"));
    EXPECT_EQ(line->text(), S("甲乙"));
    EXPECT_TRUE(boxes.msgs.shown.isEmpty()); // not while the drop is going on
    QApplication::processEvents();
    EXPECT_EQ(boxes.msgs.texts(), QStringList{S("拖入的内容超过 10 个字符，没有放入。")});
    // The program's caption, as every message of the program has it, not the window's title.
    EXPECT_EQ(boxes.msgs.shown[0].caption, ui::messageCaption());
    boxes.msgs.clear();
    dropText(line, S("丙") + QChar(0x1B) + QChar(0x202E));
    EXPECT_EQ(line->text(), S("甲乙丙"));

    // A text area takes a drop through the same door as a paste, and tells which it refused.
    ui::TextArea* area = boxes.area;
    area->setPlainText(S("甲乙"));
    dropText(area, S("123456789"));
    QApplication::processEvents();
    EXPECT_EQ(area->toPlainText(), S("甲乙"));
    EXPECT_EQ(boxes.msgs.texts(), QStringList{S("拖入的内容超过 10 个字符，没有放入。")});
    boxes.msgs.clear();
    dropText(area, S("丙") + QChar(0x202E));
    QApplication::processEvents();
    EXPECT_EQ(area->toPlainText(), S("甲乙丙"));
    EXPECT_TRUE(boxes.msgs.shown.isEmpty());
}

// A box that judges pastes by the text they make: each way of pasting, and a drop, is judged on the whole
// text the box would hold (in place of the selection, at the cursor, where the text is dropped); a refused
// one leaves the box as it was and says why, a drop once it is over. Keys are not judged here.
TEST(InputFilter, AJudgedBoxWeighsEachPasteByTheTextItWouldMake) {
    Boxes boxes(0);
    QLineEdit* line = boxes.line;
    QStringList judged;
    ui::judgePastes(line, [&](const QString& after, bool) -> ui::PasteVerdict {
        judged << after;
        if (after.size() <= 6)
            return {};
        return {[after] { ui::messages().show(S("太长：") + after, {}, ui::Buttons::Ok, ui::Icon::None); },
                {}};
    });
    line->setText(S("12"));
    line->setFocus();
    line->setCursorPosition(1);
    QGuiApplication::clipboard()->setText(S("ab"));
    QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(line->text(), S("1ab2"));
    for (const PasteWay& p : pasteWays()) {
        SCOPED_TRACE(p.what);
        pasteOver(line, S("1234567"), p.way);
        EXPECT_EQ(line->text(), S("1ab2"));
        pasteOver(line, S("xyz") + QChar(7), p.way);
        EXPECT_EQ(line->text(), S("xyz"));
        pasteOver(line, S("1ab2"), p.way);
    }
    EXPECT_EQ(boxes.msgs.texts(), QStringList(4, S("太长：1234567")));
    boxes.msgs.clear();
    dropText(line, S("cde"));
    EXPECT_EQ(line->text(), S("1ab2"));
    EXPECT_TRUE(boxes.msgs.shown.isEmpty()); // not while the drop is going on
    QApplication::processEvents();
    EXPECT_EQ(boxes.msgs.texts(), QStringList{S("太长：1ab2cde")});
    dropText(line, S("c"));
    EXPECT_EQ(line->text(), S("1ab2c"));
    EXPECT_EQ(judged.first(), S("1ab2"));
    EXPECT_EQ(judged.last(), S("1ab2c"));
    // Typed keys pass the judge by.
    judged.clear();
    typeKeys(line, S("xyz"));
    EXPECT_EQ(line->text(), S("1ab2cxyz"));
    EXPECT_TRUE(judged.isEmpty());
}

// A box of one item (a name, an account) takes a paste only whole: a spreadsheet row or column is
// refused, with a word and the focus back in the box, whichever way it comes and whatever box it is; the
// line end a copied cell ends with is no second line. Every line box and list is such a box; an area is
// one when it is told so. Every separator parts two items as a line end does: "1.5", a vertical tab and
// "2" are two.
TEST(InputFilter, ABoxOfOneItemRefusesAPasteOfSeveralLinesOrCells) {
    Boxes boxes(50);
    QApplication::setActiveWindow(&boxes.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&boxes.window));
    ui::judgePastes(boxes.area);
    const struct {
        const char* pasted;
        const char* taken; // null: refused
    } cases[] = {
        {"甲方公司\t6222020000000001", nullptr},
        {"甲方公司\t6222020000000001\r\n", nullptr},
        {"甲方公司\r\n乙方公司\r\n", nullptr},
        {"甲方公司\n乙方公司", nullptr},
        {"甲方公司\r乙方公司", nullptr},
        {"甲方公司\u2028乙方公司", nullptr},
        {"甲方公司\t", nullptr},                     // a row of two cells, the second empty
        {"甲方公司\n\n", nullptr},                   // a cell and an empty line
        {"甲方公司\v6222020000000001", nullptr},     // a soft line break
        {"甲方公司\f6222020000000001", nullptr},     // a page's end
        {"甲方公司\u00856222020000000001", nullptr}, // next line
        {"甲方公司\x1c"
         "6222020000000001",
         nullptr}, // the separators of files,
        {"甲方公司\x1d"
         "6222020000000001",
         nullptr}, // groups,
        {"甲方公司\x1e"
         "6222020000000001",
         nullptr}, // records
        {"甲方公司\x1f"
         "6222020000000001",
         nullptr}, // and units
        {"1.5\v2", nullptr},
        {"甲方公司\r\n", "甲方公司"}, // one cell, as a spreadsheet copies it
        {"甲方公司\n", "甲方公司"},
        {"甲方公司\r", "甲方公司"},
        {"甲方公司\v", "甲方公司"},
        {"甲方\x07公司", "甲方公司"}, // cleaned as in every box
    };
    const auto focusIn = [](QWidget* b) {
        return QApplication::focusWidget() == b || b->isAncestorOf(QApplication::focusWidget());
    };
    // The cursor in `b`, as the cashier has it there to paste (a menu closed before gives the window back).
    const auto focus = [&boxes](QWidget* b) {
        QApplication::setActiveWindow(&boxes.window);
        b->setFocus();
    };
    for (QWidget* b : boxes.all())
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.pasted) + " in " + b->metaObject()->className());
            for (const PasteWay& p : pasteWays()) {
                pasteOver(b, S("乙"));
                boxes.msgs.clear();
                focus(b);
                pasteOver(b, S(c.pasted), p.way);
                EXPECT_EQ(shownText(b), S(c.taken ? c.taken : "乙")) << p.what;
                EXPECT_EQ(boxes.msgs.texts(),
                          c.taken ? QStringList{} : QStringList{S("粘贴的内容不止一行或一格，没有粘贴。")})
                    << p.what;
                // (A menu gives the focus back as it closes, which the offscreen platform does not.)
                if (p.way == Paste::CtrlV || p.way == Paste::ShiftInsert) {
                    EXPECT_TRUE(focusIn(b)) << p.what;
                }
            }
            // Dropped from another program at the end of the text, while the cursor is elsewhere.
            pasteOver(b, S("乙"));
            focus(boxes.all().value((boxes.all().indexOf(b) + 1) % 3));
            boxes.msgs.clear();
            dropText(b, S(c.pasted));
            QApplication::processEvents(); // a drop is told once it is over
            EXPECT_EQ(shownText(b), S("乙") + S(c.taken ? c.taken : ""));
            if (!c.taken) {
                EXPECT_EQ(boxes.msgs.texts(), QStringList{S("拖入的内容不止一行或一格，没有放入。")});
                EXPECT_TRUE(focusIn(b));
            } else {
                EXPECT_TRUE(boxes.msgs.shown.isEmpty());
            }
        }
    // A NUL where a program ended one text and began the next.
    for (QWidget* b : boxes.all()) {
        SCOPED_TRACE(b->metaObject()->className());
        pasteOver(b, S("乙"));
        focus(b);
        boxes.msgs.clear();
        pasteOver(b, S("1.5") + QChar(0) + S("2"));
        EXPECT_EQ(shownText(b), S("乙"));
        EXPECT_EQ(boxes.msgs.texts(), QStringList{S("粘贴的内容不止一行或一格，没有粘贴。")});
    }
}

// A judge is asked about a paste of several lines or cells too, to say why in the box's own words; one it
// lets through is refused all the same. It may give the text the box takes instead of the one the paste
// makes: taken as one edit, the cursor after what was pasted. However the text comes, it is never cut to
// what a line box can hold at all.
TEST(InputFilter, AJudgeSpeaksForSeveralItemsAndMayGiveTheTextTheBoxTakes) {
    Boxes boxes(0);
    QLineEdit* line = boxes.line;
    struct Asked {
        QString after;
        bool several;
    };
    QList<Asked> asked;
    bool refuseSeveral = true;
    ui::judgePastes(line, [&](const QString& after, bool several) -> ui::PasteVerdict {
        asked << Asked{after, several};
        if (several && refuseSeveral)
            return {[] { ui::messages().show(S("应是一个数"), {}, ui::Buttons::Ok, ui::Icon::None); }, {}};
        QString instead = after;
        while (instead.size() > 1 && instead.startsWith(u'0'))
            instead.remove(0, 1);
        return {{}, instead};
    });
    line->setText(S("12"));
    line->setFocus();
    line->setCursorPosition(1);
    QGuiApplication::clipboard()->setText(S("3\t4\r\n5\r\n"));
    QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(line->text(), S("12"));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].after, S("13\n4\n52")); // each part on a line of its own, in place
    EXPECT_TRUE(asked[0].several);
    EXPECT_EQ(boxes.msgs.texts(), QStringList{S("应是一个数")});
    refuseSeveral = false;
    boxes.msgs.clear();
    QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(line->text(), S("12"));
    afterEvents();
    EXPECT_EQ(boxes.msgs.texts(), QStringList{S("粘贴的内容不止一行或一格，没有粘贴。")});

    // The text the judge gives: the cursor keeps what followed the paste after it, and one undo goes back.
    boxes.msgs.clear();
    line->setCursorPosition(0);
    QGuiApplication::clipboard()->setText(S("000"));
    QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(line->text(), S("12"));
    EXPECT_EQ(line->cursorPosition(), 0);
    line->setCursorPosition(1);
    QGuiApplication::clipboard()->setText(S("5"));
    QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(line->text(), S("152"));
    EXPECT_EQ(line->cursorPosition(), 2);
    pasteOver(line, QString(100000, u'0') + S("7"));
    EXPECT_EQ(line->text(), S("7"));
    QTest::keyClick(line, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(line->text(), S("152"));
    EXPECT_TRUE(boxes.msgs.shown.isEmpty()) << boxes.msgs.texts().join(u'|').toStdString();

    // Longer than a line box holds: refused with its most length, never cut.
    for (const bool dropped : {false, true}) {
        boxes.msgs.clear();
        if (dropped)
            dropText(line, QString(40000, u'7'));
        else
            pasteOver(line, QString(40000, u'7'));
        QApplication::processEvents();
        EXPECT_EQ(line->text(), S("152"));
        EXPECT_EQ(boxes.msgs.texts(), QStringList{dropped ? S("拖入的内容超过 32767 个字符，没有放入。")
                                                          : S("粘贴的内容超过 32767 个字符，没有粘贴。")});
    }
}

TEST(InputFilter, TextSetFromCodeKeepsItsLengthAndMayBeShortenedButNotLengthened) {
    Boxes boxes(10);
    const QString longer = S("一二三四五六七八九十壹贰");
    boxes.line->setText(longer);
    boxes.list->setText(longer);
    boxes.area->setPlainText(longer);
    for (QWidget* b : boxes.all()) {
        SCOPED_TRACE(b->metaObject()->className());
        EXPECT_EQ(shownText(b), longer);
        QWidget* e = b;
        e->setFocus();
        QTest::keyClick(e, Qt::Key_End);
        typeKeys(b, S("x"));
        EXPECT_EQ(shownText(b), longer);
        QTest::keyClick(e, Qt::Key_Backspace);
        EXPECT_EQ(shownText(b), longer.chopped(1));
        // Typed over a selection of the same size, the text stays as long.
        QTest::keyClick(e, Qt::Key_Left, Qt::ShiftModifier);
        typeKeys(b, S("x"));
        EXPECT_EQ(shownText(b), longer.chopped(2) + S("x"));
    }
}

// A composition left open ("gong si", no character chosen) is dropped however the cashier leaves its box,
// and no box takes its letters, though the input method gives them as it forgets them (to the box in the
// focus as it resets, to the box it last served as the focus moves): a press on another box, the focus
// moved by the program, another program taking the activation, the drop itself (as the print drops it).
// A composition begun afterwards comes in as chosen.
TEST(InputFilter, ACompositionLeftOpenReachesNoBox) {
    ui::ScopedScriptedMessages msgs;
    FakeInputMethod ime;
    QWidget window;
    auto* line = new QLineEdit(&window);
    auto* list = new ui::ComboBox(&window);
    auto* area = new ui::TextArea(&window);
    auto* picker = new ui::DatePicker(&window);
    auto* other = new QLineEdit(&window);
    const QList<QWidget*> composingBoxes{line, list, area, picker};
    int y = 0;
    for (QWidget* b : composingBoxes + QList<QWidget*>{other}) {
        ui::filterInput(b, 0);
        b->setGeometry(0, y, 160, 24);
        y += 30;
    }
    window.resize(200, y);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const struct {
        const char* what;
        std::function<void()> leave;
    } ways[] = {
        {"a press on another box",
         [&] {
             // The press reaches the window first, as the desktop delivers it.
             QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, other->geometry().center());
         }},
        {"the focus moved by the program", [&] { other->setFocus(Qt::OtherFocusReason); }},
        {"another program taking the activation",
         [&] {
             testime::activateAnotherProgram();
             EXPECT_FALSE(window.isActiveWindow());
             window.activateWindow();
             EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
         }},
        {"the drop", [] { ui::dropComposition(); }},
    };
    const QDate date(2026, 11, 5);
    for (const auto& way : ways)
        for (QWidget* box : composingBoxes) {
            SCOPED_TRACE(std::string(way.what) + ", " + box->metaObject()->className());
            for (QLineEdit* b : {line, other})
                b->setText(S("丁方"));
            area->setPlainText(S("丁方"));
            list->setEditText(S("丁方"));
            picker->setDate(date);
            box->setFocus(Qt::TabFocusReason);
            if (box != picker)
                QTest::keyClick(box, Qt::Key_End);
            msgs.beeps = 0;
            ime.compose(S("gong si"));
            ASSERT_TRUE(ui::isComposing(box));
            way.leave();
            QApplication::processEvents();
            EXPECT_FALSE(ui::isComposing(box));
            for (QWidget* b : QList<QWidget*>{line, list, area, other})
                EXPECT_EQ(shownText(b), S("丁方")) << b->metaObject()->className();
            EXPECT_EQ(picker->shownDate(), date);
            EXPECT_EQ(msgs.beeps, 0);
            EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
            if (box == picker)
                continue;
            // Begun again and chosen, it comes in.
            box->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(box, Qt::Key_End);
            ime.compose(S("gong si"));
            ime.choose(S("公司"));
            EXPECT_EQ(shownText(box), S("丁方公司"));
        }
}

// A key the input method passes on while its composition shows in an area ("gong si" after 丁方, on the
// first of two lines) drops the composition first and acts on the text as it stands: the area ends as the
// same key leaves it without the composition, its cursor within the text, and a click elsewhere after it
// takes nothing in. The area lays the letters out with its text; moved over them, the cursor stood past the
// text's end, and the next word or the click ended the program.
TEST(InputFilter, AKeyPassedOnToAnAreaDropsItsCompositionFirst) {
    ui::ScopedScriptedMessages msgs;
    FakeInputMethod ime;
    QWidget window;
    auto* area = new ui::TextArea(&window);
    auto* other = new QLineEdit(&window);
    area->setGeometry(0, 0, 160, 60);
    other->setGeometry(0, 70, 160, 24);
    window.resize(200, 100);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const struct {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers held = {};
    } keys[] = {
        {"Down", Qt::Key_Down},
        {"Up", Qt::Key_Up},
        {"End", Qt::Key_End},
        {"Ctrl+End", Qt::Key_End, Qt::ControlModifier},
        {"Home", Qt::Key_Home},
        {"Right", Qt::Key_Right},
        {"Left", Qt::Key_Left},

        {"Delete", Qt::Key_Delete},
        {"Shift+End", Qt::Key_End, Qt::ShiftModifier},
        {"Ctrl+A", Qt::Key_A, Qt::ControlModifier},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.what);
        QString without;
        for (const bool composing : {false, true}) {
            area->setPlainText(S("丁方\n乙方"));
            area->setFocus(Qt::TabFocusReason);
            QTextCursor at = area->textCursor();
            at.setPosition(2);
            area->setTextCursor(at);
            if (composing) {
                ime.compose(S("gong si"));
                ASSERT_TRUE(ui::isComposing(area));
            }
            pressKey(k.key, k.held);
            const QTextCursor c = area->textCursor();
            const QString now = area->toPlainText() + S(" @%1-%2").arg(c.anchor()).arg(c.position());
            EXPECT_FALSE(ui::isComposing(area));
            EXPECT_LT(c.position(), area->document()->characterCount());
            const QString held = area->toPlainText();
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, other->geometry().center());
            QApplication::processEvents();
            EXPECT_EQ(area->toPlainText(), held);
            if (composing)
                EXPECT_EQ(now, without);
            else
                without = now;
        }
    }
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
}

// A selection an input method names in an area of one line's height ("xx", then "y😀" below it) lies within
// the text and on its characters, however far it reaches: one that ends between the two halves of 😀 ends
// before it (the area ended the program there as it showed the cursor), one past the text at its end.
TEST(InputFilter, AnInputMethodsSelectionInAnAreaLiesOnItsCharacters) {
    ui::ScopedScriptedMessages msgs;
    QWidget window;
    auto* area = new ui::TextArea(&window);
    area->setGeometry(0, 0, 100, 20);
    window.resize(120, 40);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const struct {
        const char* what;
        int start, length;
        int anchor, position;
    } cases[] = {
        {"within the text", 1, 2, 1, 3},
        {"into 😀", 0, 5, 0, 4},
        {"past the text", 2, 40, 2, 6},
        {"from before the text", -5, 2, 0, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        area->setPlainText(S("xx\ny") + QString::fromUcs4(U"\U0001F600"));
        area->setFocus();
        QTextCursor at = area->textCursor();
        at.setPosition(1);
        area->setTextCursor(at);
        QInputMethodEvent e(QString(), {{QInputMethodEvent::Selection, k.start, k.length}});
        QCoreApplication::sendEvent(area, &e);
        QApplication::processEvents();
        EXPECT_EQ(area->textCursor().anchor(), k.anchor);
        EXPECT_EQ(area->textCursor().position(), k.position);
        EXPECT_EQ(area->toPlainText(), S("xx\ny") + QString::fromUcs4(U"\U0001F600"));
    }
}

// A spreadsheet's rows given to an area of lines keep their cells apart: a tab separates as a blank does,
// pasted, dropped or committed whole by an input method. (In a box of one item it parts a second cell and
// the paste is refused: see above.) A Tab key still moves the focus on.
TEST(InputFilter, ATabGivenToAnAreaOfLinesSeparatesAsABlank) {
    Boxes boxes(50);
    FakeInputMethod ime;
    ui::TextArea* area = boxes.area;
    const struct {
        const char* given;
        const char* held;
    } cases[] = {
        {"甲方公司\t6222020000000001", "甲方公司 6222020000000001"},
        {"甲方公司\t6222\r\n乙方公司\t6228\r\n", "甲方公司 6222\n乙方公司 6228\n"},
        {"甲方公司\t\t6222", "甲方公司  6222"}, // an empty cell between: a blank for each tab
    };
    const struct {
        const char* what;
        std::function<void(const QString&)> give;
    } ways[] = {
        {"pasted", [&](const QString& t) { pasteOver(area, t); }},
        {"dropped",
         [&](const QString& t) {
             emptyByKeys(area);
             dropText(area, t);
             QApplication::processEvents();
         }},
        {"committed",
         [&](const QString& t) {
             emptyByKeys(area);
             ime.choose(t);
         }},
    };
    boxes.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&boxes.window));
    for (const auto& c : cases)
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(c.given) + ", " + way.what);
            area->setFocus();
            way.give(S(c.given));
            EXPECT_EQ(area->toPlainText(), S(c.held));
        }
    EXPECT_TRUE(boxes.msgs.shown.isEmpty()) << boxes.msgs.texts().join(u'|').toStdString();
    // Pasted into an area held to its most characters, a tab counts as the blank it becomes.
    ui::filterInput(area, 6);
    pasteOver(area, S("甲方\t乙方\t丙"));
    EXPECT_EQ(area->toPlainText(), S("甲方 乙方 丙"));
}

// An input method names the characters its commit takes the place of, counted from the cursor; it may
// name some the box does not hold. The range is cut to the text: a commit past the end lands at the end
// with no blanks before it, one before the start at the start, one that reaches past an end replaces only
// what the box holds of its range. So in every kind of box, for a character given as for a word given
// (taken as its paste), and a box that judges what is typed judges the text the box then holds.
TEST(InputFilter, ACommitsRangePastTheTextIsCutToTheText) {
    Boxes boxes(0);
    FakeInputMethod ime;
    auto* count = new QLineEdit(&boxes.window);
    QStringList judged;
    count->show();
    ui::filterInput(count, 0);
    ui::judgeTyping(count, [&judged](const QString& after) -> std::function<void()> {
        judged << after;
        return {};
    });
    boxes.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&boxes.window));
    constexpr int far = std::numeric_limits<int>::max();
    const struct {
        const char* commit;
        int from, length; // from the cursor, which stands after "12"
        const char* held;
    } cases[] = {
        {"9", 5, 0, "129"},   // past the end
        {"9", 5, 3, "129"},   //
        {"99", 5, 2, "1299"}, //
        {"9", far, far, "129"},
        {"9", -1, 5, "19"}, // reaching past the end: what the box holds of it
        {"99", -1, 5, "199"},
        {"9", -5, 1, "912"}, // before the start
        {"99", -5, 1, "9912"},
        {"9", -5, 4, "92"}, // reaching before the start
        {"99", -far, far, "99"},
        {"9", -1, 1, "19"}, // within the text, as named
        {"99", -2, 2, "99"},
        {"9", -2, 1, "92"},
    };
    for (QWidget* b : boxes.all() + QList<QWidget*>{count})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(b->metaObject()->className()) + (b == count ? " judged" : "") + " given " +
                         c.commit + " at " + std::to_string(c.from) + ", " + std::to_string(c.length));
            pasteOver(b, S("12"));
            b->setFocus();
            QTest::keyClick(b, Qt::Key_End);
            judged.clear();
            ime.replace(S(c.commit), c.from, c.length);
            EXPECT_EQ(shownText(b), S(c.held));
            if (b == count && QString(S(c.commit)).size() == 1) {
                EXPECT_EQ(judged, QStringList{S(c.held)});
            }
        }
    // A judged area (a number's) judges the text it then holds too.
    ui::judgeTyping(boxes.area, [&judged](const QString& after) -> std::function<void()> {
        judged << after;
        return {};
    });
    pasteOver(boxes.area, S("12"));
    boxes.area->setFocus();
    QTest::keyClick(boxes.area, Qt::Key_End);
    judged.clear();
    ime.replace(S("9"), -1, 5);
    EXPECT_EQ(boxes.area->toPlainText(), S("19"));
    EXPECT_EQ(judged, QStringList{S("19")});
    EXPECT_EQ(boxes.msgs.beeps, 0);
    EXPECT_TRUE(boxes.msgs.shown.isEmpty()) << boxes.msgs.texts().join(u'|').toStdString();
}

TEST(InputFilter, ATabMovesOnAndALongTextIsBrokenAnywhere) {
    Boxes boxes(0);
    boxes.area->setFocus();
    QTest::keyClick(boxes.area, Qt::Key_Tab);
    EXPECT_EQ(boxes.area->toPlainText(), QString());
    EXPECT_FALSE(boxes.area->hasFocus());

    // Breaking a text without blanks at word boundaries costs time growing with the square of its
    // length, so a text longer than any box shows is broken between any two characters.
    boxes.area->setPlainText(QString(ui::TextArea::LongestWrappedByWords, u'x'));
    EXPECT_EQ(boxes.area->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    boxes.area->setPlainText(QString(ui::TextArea::LongestWrappedByWords + 1, u'x'));
    EXPECT_EQ(boxes.area->wordWrapMode(), QTextOption::WrapAnywhere);
    boxes.area->setPlainText(S("北京某某科技有限公司 Beijing Co., Ltd."));
    EXPECT_EQ(boxes.area->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

} // namespace
