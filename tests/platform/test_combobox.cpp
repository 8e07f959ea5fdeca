#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/boxes/TextList.h"
#include "tests/support/HostileText.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QInputMethodEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>

// A typed text is never a pick, even when it ends (Enter, or the focus leaving) on an entry's text; a
// pick from the list is one.
TEST(ComboBox, TypingAnEntrysTextIsNoPick) {
    QWidget window;
    auto* box = new ui::ComboBox(&window);
    auto* other = new QPushButton(&window);
    box->addItems({QStringLiteral("Epson"), QStringLiteral("HP")});
    window.show();
    QApplication::setActiveWindow(&window);
    QSignalSpy chosen(box, &ui::ComboBox::chosen);
    QSignalSpy changed(box, &ui::ComboBox::changed);
    box->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), QStringLiteral("HP"));
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box->lineEdit(), Qt::Key_Enter);
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), QStringLiteral("Epson"));
    other->setFocus();
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_EQ(changed.count(), 7); // one a keystroke
    EXPECT_EQ(box->text(), QStringLiteral("Epson"));

    box->pick(QStringLiteral("HP"));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][0].toInt(), 1);
    EXPECT_EQ(box->text(), QStringLiteral("HP"));
}

// Typing never writes more than was typed: the change reports every text typed key by key or committed by
// an input method, also the one that spells out an entry whole, so what the boxes the list feeds hold
// always matches what the list shows.
TEST(ComboBox, ATypedTextIsWhatWasTypedAndItsChangeReportsIt) {
    QWidget window;
    auto* box = new ui::ComboBox(&window);
    box->addItems({QStringLiteral("Epson Stylus"), QString::fromUtf8("甲方公司")});
    window.show();
    QApplication::setActiveWindow(&window);
    box->setFocus();
    QSignalSpy changed(box, &ui::ComboBox::changed);
    const auto typeKeyByKey = [box](const QStringList& keys) {
        for (const QString& k : keys) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, k);
            QApplication::sendEvent(box->lineEdit(), &press);
        }
    };
    const auto commitByInputMethod = [box](const QStringList& words) {
        for (const QString& w : words) {
            QInputMethodEvent commit;
            commit.setCommitString(w);
            QApplication::sendEvent(box->lineEdit(), &commit);
        }
    };
    const struct {
        QStringList pieces;
        bool inputMethod;
    } cases[] = {{{"E", "p", "s"}, false},
                 {QStringLiteral("Epson Stylus").split(QString(), Qt::SkipEmptyParts), false},
                 {QStringLiteral("epson stylus").split(QString(), Qt::SkipEmptyParts), false},
                 {QString::fromUtf8("甲方公司").split(QString(), Qt::SkipEmptyParts), false},
                 {{QString::fromUtf8("甲方"), QString::fromUtf8("公司")}, true}};
    for (const auto& c : cases) {
        const QString typed = c.pieces.join(QString());
        SCOPED_TRACE(typed.toStdString());
        box->lineEdit()->clear();
        changed.clear();
        c.inputMethod ? commitByInputMethod(c.pieces) : typeKeyByKey(c.pieces);
        EXPECT_EQ(box->text(), typed);
        ASSERT_FALSE(changed.isEmpty());
        EXPECT_EQ(changed.last()[0].toString(), typed);
    }
}

// A list of very many entries holds them as one text: each entry once, letter case of ASCII aside as the
// database compares names, the first as it came; and the box over it behaves as over any list (a save
// adds an entry, a load clears the list, a pick shows its entry).
TEST(ComboBox, AListHeldAsOneTextKeepsEachEntryOnceAndTakesEdits) {
    ui::TextList names;
    const struct {
        const char* text;
        bool kept;
    } typed[] = {{"abc", true},  {"乙", true},   {"ABC", false}, {" abc", true}, {"abc ", true},
                 {"Abc", false}, {"ÄBC", true},  {"äbc", true},  {"乙", false},  {"", true},
                 {"甲", true},   {"abcd", true}, {"ABCD", false}};
    QStringList once;
    for (const auto& t : typed) {
        names.append(QString::fromUtf8(t.text));
        if (t.kept)
            once << QString::fromUtf8(t.text);
    }
    names.removeRepeats();
    // Many entries, each repeated far from its first: every repeat is still found, and a list without
    // repeats stays as it is.
    ui::TextList many;
    for (int i = 0; i < 5000; ++i)
        many.append(QStringLiteral("unit%1").arg(i));
    const QStringList distinct = many.toStringList();
    many.removeRepeats();
    EXPECT_EQ(many.toStringList(), distinct);
    for (int i = 4999; i >= 0; --i)
        many.append(QStringLiteral("UNIT%1").arg(i));
    many.removeRepeats();
    EXPECT_EQ(many.toStringList(), distinct);
    const QStringList kept = names.toStringList();
    EXPECT_EQ(kept, once);

    QWidget window;
    auto* box = new ui::ComboBox(&window);
    auto* model = new ui::TextListModel(box);
    box->setModel(model);
    model->setTexts(names);
    EXPECT_EQ(box->count(), kept.size());
    box->addItem(QStringLiteral("新单位"));
    box->insertItem(1, QStringLiteral("插入"));
    EXPECT_EQ(box->itemText(0), QStringLiteral("abc"));
    EXPECT_EQ(box->itemText(1), QStringLiteral("插入"));
    EXPECT_EQ(box->itemText(2), QString::fromUtf8("乙"));
    EXPECT_EQ(box->itemText(box->count() - 1), QStringLiteral("新单位"));
    box->setItemText(2, QStringLiteral("丙方"));
    EXPECT_EQ(box->itemText(2), QStringLiteral("丙方"));
    EXPECT_EQ(box->itemText(3), QStringLiteral(" abc"));
    box->removeItem(1);
    EXPECT_EQ(box->itemText(1), QStringLiteral("丙方"));
    box->pick(QString::fromUtf8("甲"));
    EXPECT_EQ(box->text(), QString::fromUtf8("甲"));
    EXPECT_EQ(box->findText(QStringLiteral("新单位")), box->count() - 1);
    EXPECT_EQ(names.toStringList(), kept) << "the list given to the box stays as it was";
    box->clear();
    EXPECT_EQ(box->count(), 0);
    box->addItem(QStringLiteral("1"));
    EXPECT_EQ(box->itemText(0), QStringLiteral("1"));
}

// A list of stored names, some beginning with others, shown and in focus; its picks and changes counted.
class ComboBoxOfNames : public ::testing::Test {
  protected:
    ComboBoxOfNames() {
        box->addItems(stored);
        window.show();
        QApplication::setActiveWindow(&window);
        box->setFocus();
    }
    QWidget window;
    ui::ComboBox* box = new ui::ComboBox(&window);
    const QStringList stored =
        QString::fromUtf8("甲方公司|甲方公司二部|Acme|Acme Trading Co|乙方贸易有限公司").split(u'|');
    QSignalSpy chosen{box, &ui::ComboBox::chosen};
    QSignalSpy changed{box, &ui::ComboBox::changed};
};

// An arrow after typing picks the first entry that begins with the typed text (ASCII letter case aside),
// also where the typed text spells out the entry picked before, or one that Enter ended on; a further
// arrow moves on from there; a text no entry begins with stays as typed and picks nothing; in an empty
// box either arrow picks the first entry. Typing itself picks nothing and leaves the text as typed.
TEST_F(ComboBoxOfNames, AnArrowAfterTypingPicksTheFirstEntryThatBeginsWithIt) {
    const struct Press {
        Qt::Key key;
        int picked; // -1: nothing picked, the text and the current entry stay
    } down{Qt::Key_Down, -1}, up{Qt::Key_Up, -1};
    const auto at = [](Press p, int picked) { return Press{p.key, picked}; };
    const struct {
        const char* typed;
        QList<Press> presses;
    } cases[] = {
        {"Acme", {at(down, 2)}}, // the entry picked before, typed over itself
        {"acme t", {at(down, 3), at(down, 4), at(down, -1)}},
        {"acme t", {at(up, 3), at(up, 2)}},
        {"ACME", {{Qt::Key_PageDown, 2}, {Qt::Key_PageUp, 1}}},
        {"甲方公司", {at(down, 0), at(down, 1)}},
        {"乙", {at(up, 4)}},
        {"acme", {{Qt::Key_Return, -1}, at(down, 2)}},
        {"丙", {at(down, -1), at(up, -1)}},
        {"Acme Trading Co Ltd", {at(down, -1)}},
        {"", {at(down, 0)}},
        {"", {at(up, 0), at(up, -1)}},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        SCOPED_TRACE(typed.toStdString());
        box->pick(2); // the last entry picked
        chosen.clear();
        changed.clear();
        box->lineEdit()->selectAll();
        if (typed.isEmpty())
            QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
        else
            typeKeys(box->lineEdit(), typed);
        EXPECT_EQ(chosen.count(), 0) << "typing picks nothing";
        EXPECT_EQ(box->text(), typed);
        EXPECT_EQ(changed.count(), std::max<qsizetype>(typed.size(), 1));
        for (const Press& p : c.presses) {
            SCOPED_TRACE(QKeySequence(p.key).toString().toStdString());
            chosen.clear();
            const QString text = box->text();
            const int current = box->currentIndex();
            QTest::keyClick(QApplication::focusWidget(), p.key);
            if (p.picked < 0) {
                EXPECT_EQ(chosen.count(), 0);
                EXPECT_EQ(box->text().toLower(), text.toLower()); // Enter may give it the entry's case
                if (p.key != Qt::Key_Return) {
                    EXPECT_EQ(box->currentIndex(), current);
                }
                continue;
            }
            ASSERT_EQ(chosen.count(), 1);
            EXPECT_EQ(chosen[0][0].toInt(), p.picked);
            EXPECT_EQ(box->currentIndex(), p.picked);
            EXPECT_EQ(box->text(), stored[p.picked]);
        }
    }

    // A picked entry stands while the box shows it, even where an entry before it begins with its text.
    box->clear();
    box->addItems(QString::fromUtf8("Acme Trading Co|Acme|乙方").split(u'|'));
    box->pick(1);
    chosen.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(box->text(), QString::fromUtf8("乙方"));
    // So does one set from code.
    box->setText(QStringLiteral("Acme"));
    box->setCurrentIndex(1);
    chosen.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(box->text(), QString::fromUtf8("乙方"));
}

// Alt+Down opens the list on the typed name (on none where no entry begins with it), the text as typed
// and nothing picked; Enter in the open list then picks the entry it stands on.
TEST_F(ComboBoxOfNames, TheListOpensOnTheTypedName) {
    const struct {
        const char* typed;
        int shown; // the open list's entry; -1: none
    } cases[] = {{"Acme T", 3}, {"乙", 4}, {"丙", -1}, {"", -1}, {"甲方公司", 0}};
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        SCOPED_TRACE(typed.toStdString());
        box->pick(2);
        box->setText(typed);
        chosen.clear();
        changed.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
        ASSERT_TRUE(box->view()->isVisible());
        EXPECT_EQ(box->view()->currentIndex().row(), c.shown);
        EXPECT_EQ(box->view()->selectionModel()->selectedIndexes().size(), c.shown < 0 ? 0 : 1);
        EXPECT_EQ(box->text(), typed);
        EXPECT_EQ(chosen.count(), 0);
        EXPECT_EQ(changed.count(), 0);
        if (c.shown < 0) {
            QTest::keyClick(box->view(), Qt::Key_Escape);
            EXPECT_FALSE(box->view()->isVisible());
            EXPECT_EQ(box->text(), typed);
            EXPECT_EQ(chosen.count(), 0);
            continue;
        }
        QTest::keyClick(box->view(), Qt::Key_Return);
        EXPECT_FALSE(box->view()->isVisible());
        ASSERT_EQ(chosen.count(), 1);
        EXPECT_EQ(chosen[0][0].toInt(), c.shown);
        EXPECT_EQ(box->text(), stored[c.shown]);
    }
}
