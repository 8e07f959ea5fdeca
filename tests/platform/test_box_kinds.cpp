// Each kind of box says of what it holds whether it takes it, whether it is still being typed (judged
// once the edit ends) or whether it refuses it; a box of no kind of its own holds what it shows.
#include "platform/ui/boxes/AmountBox.h"
#include "platform/ui/boxes/InputFilter.h"
#include "platform/ui/boxes/NumberBox.h"
#include "platform/ui/boxes/PositionBox.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(BoxKinds, EachKindSaysTakenStillBeingTypedOrRefused) {
    ui::ScopedScriptedMessages msgs;
    QWidget window;
    const auto amount = [&] {
        auto* box = new QLineEdit(&window);
        ui::AmountRules rules{[](const QString& t) -> ui::AmountRules::Verdict {
                                  const qsizetype point = t.trimmed().indexOf(u'.');
                                  if (point >= 0 && t.trimmed().size() - point - 1 > 2)
                                      return {u"小数位数不能超过两位"_s, false};
                                  return {};
                              },
                              [](const QString& t) { return t; },
                              u"金额应是数据"_s,
                              {}};
        ui::AmountBox::attach(box, rules);
        return box;
    };
    const auto count = [&](ui::NumberBox::Kind kind) {
        auto* box = new QLineEdit(&window);
        ui::NumberBox::attach(box, 10, u"应是数据"_s, {}, kind);
        return box;
    };
    const auto position = [&] {
        auto* box = new QLineEdit(u"0"_s, &window); // as the adjuster builds its boxes
        ui::PositionBox::attach(box, {[](const QString& t) -> ui::PositionRules::Verdict {
                                          double v = 0;
                                          if (!ui::readPosition(t, &v))
                                              return {u"必须是数据"_s, {}};
                                          return v > 400
                                                     ? ui::PositionRules::Verdict{u"必须小于400毫米"_s, {}}
                                                     : ui::PositionRules::Verdict{};
                                      },
                                      {},
                                      {},
                                      {}});
        return box;
    };
    using State = QValidator::State;
    const struct {
        const char* kind;
        std::function<QLineEdit*()> make;
        const char* text;
        State state;
    } cases[] = {
        {"amount", amount, "12.5", State::Acceptable},
        {"amount", amount, " 12 ", State::Acceptable},
        {"amount", amount, "", State::Acceptable},
        {"amount", amount, ".", State::Intermediate},
        {"amount", amount, "12.345", State::Invalid}, // kept for correcting
        {"count of decimals", [&] { return count(ui::NumberBox::Kind::Decimal); }, "2.5", State::Acceptable},
        {"count of decimals", [&] { return count(ui::NumberBox::Kind::Decimal); }, ".", State::Intermediate},
        {"count of decimals", [&] { return count(ui::NumberBox::Kind::Decimal); }, "1e3", State::Invalid},
        {"whole count", [&] { return count(ui::NumberBox::Kind::Whole); }, "25", State::Acceptable},
        {"whole count", [&] { return count(ui::NumberBox::Kind::Whole); }, ".", State::Invalid},
        {"position", position, "-12.5", State::Acceptable},
        {"position", position, "+3", State::Acceptable},
        {"position", position, "-", State::Intermediate},
        {"position", position, "", State::Intermediate},
        {"position", position, "1e1", State::Invalid},
        {"position", position, "1e", State::Invalid},
        {"position", position, "- 5", State::Invalid},
        {"position", position, "500", State::Invalid},
        {"line box", [&] { return new QLineEdit(&window); }, "1e1", State::Acceptable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " \"" + c.text + "\"");
        QLineEdit* box = c.make();
        box->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(box->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(ui::stateOf(box), c.state);
    }
    // What the adjuster shows of its row is the row's, whatever it reads, until it is edited.
    QLineEdit* box = position();
    ui::PositionBox::of(box)->show(QString());
    EXPECT_EQ(ui::stateOf(box), State::Acceptable);
    box->setText(u"1e"_s);
    EXPECT_EQ(ui::stateOf(box), State::Invalid);
}

// A box whose refusal left it as it was, or put back what it held, says refused until what it shows
// changes (typed or set from code) or until she is told: an amount that "1,2" emptied (an empty amount is
// one it takes), a count whose stray key it refused, a line box whose paste of two lines it refused.
TEST(BoxKinds, ABoxWhoseRefusalLeftItAsItWasSaysRefusedUntilItChangesOrIsTold) {
    ui::ScopedScriptedMessages msgs;
    QWidget window;
    auto* amount = new QLineEdit(&window);
    ui::AmountBox::attach(amount, {[](const QString&) { return ui::AmountRules::Verdict{}; },
                                   [](const QString& t) { return t; },
                                   u"金额应是数据"_s,
                                   {}});
    auto* count = new QLineEdit(&window);
    ui::NumberBox::attach(count, 10, u"应是数据"_s, {}, ui::NumberBox::Kind::Whole);
    auto* line = new QLineEdit(&window);
    ui::filterInput(line, 20);
    ui::judgePastes(line);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    using State = QValidator::State;
    const struct {
        const char* what;
        QLineEdit* box;
        std::function<void()> refused;
        const char* leaves;
    } cases[] = {
        {"an amount emptied", amount, [amount] { QTest::keyClicks(amount, u"1,"_s); }, ""},
        {"a count's stray key", count, [count] { QTest::keyClicks(count, u"12x"_s); }, "12"},
        {"a paste of two lines", line,
         [line] {
             line->setText(u"甲方"_s);
             QGuiApplication::clipboard()->setText(u"乙\n丙"_s);
             QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
         },
         "甲方"},
    };
    for (const auto& c : cases)
        for (const bool told : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (told ? ", told" : ", typed on"));
            c.box->clear();
            c.box->setFocus();
            msgs.clear();
            c.refused();
            ASSERT_TRUE(ui::refusalWaiting(c.box));
            EXPECT_EQ(c.box->text(), QString::fromUtf8(c.leaves));
            EXPECT_EQ(ui::stateOf(c.box), State::Invalid);
            if (told) {
                afterEvents();
                EXPECT_EQ(msgs.shown.size(), 1);
            } else {
                c.box->setText(u"3"_s); // a value given since: the refusal is no longer true
                afterEvents();
                EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
            }
            EXPECT_EQ(ui::stateOf(c.box), State::Acceptable);
            EXPECT_FALSE(ui::refusalWaiting(c.box));
        }
}

} // namespace
