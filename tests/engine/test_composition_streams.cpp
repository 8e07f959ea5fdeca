// Whatever an input method and the cashier's hands send a text area, in whatever order, the program goes
// on. A stream of events drawn from a fixed seed (so that a failure comes back each run) goes to every text
// area of every window: compositions opened, changed and committed with cursor, format and selection
// attributes that name any range, commits that replace any range around the cursor, a composition of the
// tests' input method, the keys it passes on (Enter, Backspace, Delete, the arrows, Home, End, letters,
// Ctrl+A, Ctrl+Z), clicks elsewhere and back into the area, the focus moved by the program, the activation
// lost and regained, and the area's text set from code. Under the sanitizers nothing may read or write
// where it must not; afterwards the area holds only what a box shows and no composition stays open.
#include "engine/VoucherForm.h"
#include "platform/ui/boxes/InputFilter.h"
#include "platform/ui/boxes/TextArea.h"
#include "tests/support/Controls.h"
#include "tests/support/HostileText.h"
#include "tests/support/InputContext.h"
#include "tests/support/InputMethod.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextLayout>
#include <gtest/gtest.h>
#include <random>

using namespace Qt::StringLiterals;

namespace {

class CompositionStreams : public EveryWindowPrinting {};

// The texts a stream draws from: letters, Chinese words, blanks, a line break, a surrogate pair and what
// no box may keep.
const QStringList kTexts{u""_s,     u"a"_s,          u"jia"_s,
                         u"甲"_s,   u"甲乙丙"_s,     u"ab cd"_s,
                         u"x\ny"_s, u"\U0001F600"_s, QString(QChar(0x202E)) + u"z"_s,
                         u"\t"_s,   u"公司 "_s};

struct Stream {
    explicit Stream(unsigned seed) : random(seed) {}
    std::mt19937 random;
    int below(int n) { return n <= 0 ? 0 : int(random() % unsigned(n)); }
    int between(int from, int to) { return from + below(to - from + 1); }
    const QString& text() { return kTexts[below(int(kTexts.size()))]; }

    // An input method's event with attributes that name any range, in and around its composition.
    QInputMethodEvent event(const QString& preedit) {
        QList<QInputMethodEvent::Attribute> attributes;
        const int n = int(preedit.size());
        for (int i = below(4); i > 0; --i) {
            switch (below(3)) {
            case 0:
                attributes << QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, between(-2, n + 2),
                                                           below(2));
                break;
            case 1: {
                QTextCharFormat f;
                f.setFontUnderline(true);
                f.setBackground(Qt::yellow);
                attributes << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, between(-3, n + 3),
                                                           between(-2, n + 4), f);
                break;
            }
            default:
                attributes << QInputMethodEvent::Attribute(QInputMethodEvent::Selection, between(-3, n + 3),
                                                           between(-3, n + 3));
            }
        }
        return QInputMethodEvent(preedit, attributes);
    }
};

// Whether the area shows letters of a composition beside its text.
bool showsComposition(const QPlainTextEdit* area) {
    for (QTextBlock b = area->document()->begin(); b.isValid(); b = b.next())
        if (b.layout() && !b.layout()->preeditAreaText().isEmpty())
            return true;
    return false;
}

// A place of the window where a click lands on no control.
QPoint nowhere(QWidget* window) {
    for (int y = window->height() - 2; y > 0; y -= 7)
        for (int x = 2; x < window->width(); x += 7)
            if (!window->childAt(x, y))
                return {x, y};
    return {1, 1};
}

// The text areas of a window the cashier can type into.
QList<ui::TextArea*> typedAreas(engine::VoucherForm& w) {
    QList<ui::TextArea*> areas;
    for (ui::TextArea* a : w.findChildren<ui::TextArea*>())
        if (a->isVisible() && a->isEnabled() && !a->isReadOnly())
            areas << a;
    return areas;
}

// The seed of a window's area: the same in every run, whatever runs before it.
unsigned seedOf(const QString& window, int area) {
    unsigned seed = 20260111u + unsigned(area);
    for (const QChar ch : window)
        seed = seed * 31u + ch.unicode();
    return seed;
}

// The stream of `steps` events drawn from `seed` into `area` of `w`, whose first box is `first` (where a
// click elsewhere may land, as on every other area).
void sendStream(engine::VoucherForm& w, QWidget* first, ui::TextArea* area, const QList<ui::TextArea*>& areas,
                unsigned seed, int steps, FakeInputMethod& ime) {
    Stream s(seed);
    area->setFocus(Qt::TabFocusReason);
    for (int step = 0; step < steps; ++step) {
        QObject* target = s.below(5) ? QGuiApplication::focusObject() : area;
        if (!target)
            target = area;
        switch (s.below(11)) {
        case 0:
        case 1: { // a composition opened or changed
            QInputMethodEvent e = s.event(s.text());
            QCoreApplication::sendEvent(target, &e);
            break;
        }
        case 2: { // a commit over any range, perhaps with a composition after it
            QInputMethodEvent e = s.event(s.below(2) ? s.text() : QString());
            e.setCommitString(s.text(), s.between(-4, 4), s.between(-1, 5));
            QCoreApplication::sendEvent(target, &e);
            break;
        }
        case 3: // the tests' input method composing, its letters then ended by a key
            if (QGuiApplication::focusObject())
                ime.compose(u"gong si"_s, {u"公司"_s});
            break;
        case 4:
        case 5: { // a key the input method passes on, or ends its composition with
            static const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
                {Qt::Key_Return, {}},
                {Qt::Key_Backspace, {}},
                {Qt::Key_Delete, {}},
                {Qt::Key_Left, {}},
                {Qt::Key_Right, {}},
                {Qt::Key_Up, {}},
                {Qt::Key_Down, {}},
                {Qt::Key_Home, {}},
                {Qt::Key_End, {}},
                {Qt::Key_Space, {}},
                {Qt::Key_Escape, {}},
                {Qt::Key_A, Qt::ControlModifier},
                {Qt::Key_Z, Qt::ControlModifier},
                {Qt::Key_End, Qt::ControlModifier},
                {Qt::Key_Home, Qt::ShiftModifier},
                {Qt::Key_Shift, {}}};
            const auto& [key, held] = keys[s.below(int(std::size(keys)))];
            pressKey(key, held);
            break;
        }
        case 6: // a letter typed
            typeKeys(QApplication::focusWidget() ? QApplication::focusWidget() : area,
                     s.below(2) ? u"x"_s : u"2"_s);
            break;
        case 7: { // a click elsewhere: another area or the first box
            QWidget* other = s.below(2) && !areas.isEmpty() ? areas[s.below(int(areas.size()))] : first;
            if (other && other->isVisible())
                clickAt(other, QPoint(s.below(other->width()), s.below(other->height())));
            break;
        }
        case 8: // a click back into the area
            clickAt(area, QPoint(s.below(area->width()), s.below(area->height())));
            break;
        case 9: // the focus moved by the program, or the activation lost and regained
            if (s.below(3) == 0) {
                testime::activateAnotherProgram();
                w.activateWindow();
                QApplication::setActiveWindow(&w);
            } else if (s.below(2) && first) {
                first->setFocus(Qt::OtherFocusReason);
            } else {
                area->setFocus(Qt::OtherFocusReason);
            }
            break;
        default: // the text set from code
            w.setTextOf(area->objectName(), s.text() + s.text());
            break;
        }
        QCoreApplication::processEvents();
        if (step % 40 == 39)
            afterEvents(); // she stops: what was refused is told and answered
    }
}

// Qt says so of every range an input method names before the text or past it, which is what the streams
// mean to send: those words are left out of the test's output while the object lives.
class QuietAboutRanges {
  public:
    QuietAboutRanges() { earlier() = qInstallMessageHandler(&quiet); }
    ~QuietAboutRanges() { qInstallMessageHandler(earlier()); }
    QuietAboutRanges(const QuietAboutRanges&) = delete;
    QuietAboutRanges& operator=(const QuietAboutRanges&) = delete;

  private:
    static QtMessageHandler& earlier() {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void quiet(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (!message.startsWith(u"QTextCursor::setPosition: Position"_s) && earlier())
            earlier()(type, context, message);
    }
};

// Each test sends its window's streams: CTest runs the windows side by side.
class CompositionStreamsEach : public EachWindow<CompositionStreams> {};
EACH_WINDOW(CompositionStreamsEach);

// The windows whose areas hold rows of a table or a party's lines have their areas tried: the slips of
// cash counts and the fee voucher among them.
TEST_F(CompositionStreams, TheAreasOfTheTableFormsAreTried) {
    QStringList withAreas;
    inEveryWindow([&](const everywindow::WindowCase& c, engine::VoucherForm& w) {
        if (!typedAreas(w).isEmpty())
            withAreas << c.window;
    });
    for (const QString& window : {u"Frm_lpsCash"_s, u"FrmJz_cash"_s, u"Frm_gfproxy"_s, u"FrmgsCharge"_s})
        EXPECT_TRUE(withAreas.contains(window)) << window.toStdString();
}

TEST_P(CompositionStreamsEach, NoOrderOfInputMethodEventsKeysAndClicksEndsTheProgram) {
    FakeInputMethod ime;
    const QuietAboutRanges quiet;
    inThisWindow([&](const everywindow::WindowCase& c, engine::VoucherForm& w) {
        const QList<ui::TextArea*> areas = typedAreas(w);
        for (int i = 0; i < areas.size(); ++i) {
            ui::TextArea* area = areas[i];
            const unsigned seed = seedOf(c.window, i);
            SCOPED_TRACE(area->objectName().toStdString() + " seed " + std::to_string(seed));
            sendStream(w, w.control(c.fill.first().first), area, areas, seed, 160, ime);
            // She clicks where there is no box: no composition stays, nor its letters in any area, and
            // the area holds only what a box may hold.
            clickAt(&w, nowhere(&w));
            afterEvents();
            EXPECT_FALSE(ui::compositionOpen());
            for (const ui::TextArea* a : areas)
                EXPECT_FALSE(showsComposition(a)) << a->objectName().toStdString();
            EXPECT_TRUE(ui::isShowable(area->toPlainText(), true)) << area->toPlainText().toStdString();
        }
    });
}

} // namespace
