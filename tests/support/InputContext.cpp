#include "tests/support/InputContext.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMap>
#include <QPointer>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatforminputcontext.h>
#include <qpa/qplatforminputcontextplugin_p.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qwindowsysteminterface.h>

#include <string_view>
#include <utility>

namespace {

class InputContext : public QPlatformInputContext {
  public:
    InputContext() { s_current = this; }
    ~InputContext() override {
        if (s_current == this)
            s_current = nullptr;
    }
    static InputContext* current() { return s_current; }

    bool isValid() const override { return true; }
    // The composition goes to the focus object first, then the input method forgets it.
    void reset() override { commitOpen(QGuiApplication::focusObject()); }
    void setFocusObject(QObject* object) override {
        commitOpen(m_last);
        m_last = object;
    }
    // A click outside the letters composed (a box reports one inside its composition) ends it.
    void invokeAction(QInputMethod::Action action, int cursorPosition) override {
        if (action == QInputMethod::Click && (cursorPosition <= 0 || cursorPosition >= m_open.size()))
            reset();
    }

    void compose(const QString& letters, const QStringList& candidates) {
        m_open = letters;
        m_candidates = candidates;
        // The input method hears the keys before any window or box of the program (and before every
        // filter the program installed at its start).
        QCoreApplication::instance()->installEventFilter(this);
        QInputMethodEvent e(letters, {});
        send(QGuiApplication::focusObject(), &e);
    }
    void choose(const QString& text, int replacedFrom, int replacedLength) {
        m_open.clear();
        QInputMethodEvent e;
        e.setCommitString(text, replacedFrom, replacedLength);
        send(QGuiApplication::focusObject(), &e);
    }
    void forget() {
        m_open.clear();
        m_words.clear();
        m_spelling = false;
        m_english = false;
        m_shiftAlone = false;
    }
    void spell(const QMap<QString, QStringList>& words) {
        m_words = words;
        m_spelling = true;
    }

    // The key as the platform hands it over before any window sees it, where the focus object takes text
    // (as fcitx5's front end asks): a letter spelling a word, or a key that ends or mends the composition.
    bool filterEvent(const QEvent* e) override {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
            return false;
        const auto* k = static_cast<const QKeyEvent*>(e);
        if (e->type() == QEvent::KeyRelease)
            return switched(k) || released(k);
        if (!inputMethodAccepted())
            return false;
        m_shiftAlone = k->key() == Qt::Key_Shift;
        const QString text = k->text();
        const bool letter = text.size() == 1 && text.front() >= u'a' && text.front() <= u'z' &&
                            !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (m_spelling && !m_english && letter) {
            QCoreApplication::instance()->installEventFilter(this); // as compose: first to hear the keys
            m_open += text;
            m_candidates = m_words.value(m_open);
            QInputMethodEvent e(m_open, {});
            send(QGuiApplication::focusObject(), &e);
            m_taken = k->key();
            return true;
        }
        if (!m_open.isEmpty() && k->key() == Qt::Key_Backspace) {
            m_open.chop(1);
            m_candidates = m_words.value(m_open);
            QInputMethodEvent e(m_open, {});
            send(QGuiApplication::focusObject(), &e);
            m_taken = k->key();
            return true;
        }
        return ends(k);
    }

  protected:
    // Keys sent straight to a box, past the platform: while a composition is open, the keys that end it
    // are still the input method's.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
            return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        return e->type() == QEvent::KeyRelease ? released(k) : ends(k);
    }

  private:
    // Shift pressed and let go with no other key between switches Chinese and English: the letters of an
    // open composition go to the focus object as they stand, and in English the letters are typed as such.
    bool switched(const QKeyEvent* k) {
        if (k->key() != Qt::Key_Shift || !std::exchange(m_shiftAlone, false) || !inputMethodAccepted())
            return false;
        commitOpen(QGuiApplication::focusObject());
        m_english = !m_english;
        return false; // the release goes on, as a desktop's input method lets it
    }
    // The release of a key it took goes with it.
    bool released(const QKeyEvent* k) {
        if (k->key() != m_taken)
            return false;
        m_taken = 0;
        return true;
    }
    // While a composition is open, the keys that end it are the input method's: Space picks the first
    // candidate, a digit the one it numbers, Enter gives the letters as typed, Esc forgets them.
    bool ends(const QKeyEvent* k) {
        if (m_open.isEmpty() || k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        const int key = k->key();
        if (key == Qt::Key_Escape) {
            m_open.clear();
            QInputMethodEvent none;
            send(QGuiApplication::focusObject(), &none);
        } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            choose(QString(m_open), 0, 0);
        } else if (key == Qt::Key_Space || (key >= Qt::Key_1 && key <= Qt::Key_9)) {
            const qsizetype n = key == Qt::Key_Space ? 0 : key - Qt::Key_1;
            choose(QString(m_candidates.value(n, m_open)), 0, 0);
        } else {
            return false;
        }
        m_taken = key;
        return true;
    }

    void commitOpen(QObject* to) {
        if (!to || m_open.isEmpty())
            return;
        QInputMethodEvent e;
        e.setCommitString(std::exchange(m_open, {}));
        send(to, &e);
    }
    static void send(QObject* to, QInputMethodEvent* e) {
        if (to)
            QCoreApplication::sendEvent(to, e);
    }

    static inline InputContext* s_current = nullptr;
    QPointer<QObject> m_last;           // the focus object it last served
    QString m_open;                     // the composition left open
    QStringList m_candidates;           // what it offers for it, in order
    int m_taken = 0;                    // the key it took, until its release
    bool m_spelling = false;            // letters typed spell words
    bool m_english = false;             // switched to English by Shift alone: letters are typed as such
    bool m_shiftAlone = false;          // Shift is down and no other key went down since
    QMap<QString, QStringList> m_words; // what it offers for the letters spelt
};

} // namespace

// Qt finds the input context by the key in InputContext.json, which the test application names. The interface's
// name is written out for moc, which reads this file before Qt's private headers may be installed
// (tests/CMakeLists.txt); the compile checks it against theirs.
#define KESTROVA_INPUT_CONTEXT_IID "org.qt-project.Qt.QPlatformInputContextFactoryInterface.5.1"
static_assert(std::string_view(KESTROVA_INPUT_CONTEXT_IID) == QPlatformInputContextFactoryInterface_iid);
class TestInputContextPlugin : public QPlatformInputContextPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KESTROVA_INPUT_CONTEXT_IID FILE "InputContext.json")
  public:
    QPlatformInputContext* create(const QString& key, const QStringList&) override {
        return key == QLatin1String("kestrova-test") ? new InputContext : nullptr;
    }
};

namespace testime {

bool installed() {
    return InputContext::current() != nullptr;
}
void compose(const QString& letters, const QStringList& candidates) {
    if (InputContext* c = InputContext::current())
        c->compose(letters, candidates);
}
void choose(const QString& text, int replacedFrom, int replacedLength) {
    if (InputContext* c = InputContext::current())
        c->choose(text, replacedFrom, replacedLength);
}
void forget() {
    if (InputContext* c = InputContext::current())
        c->forget();
}
void spell(const QMap<QString, QStringList>& words) {
    if (InputContext* c = InputContext::current())
        c->spell(words);
}
bool takes(const QKeyEvent* key) {
    QPlatformInputContext* c = QGuiApplicationPrivate::platformIntegration()->inputContext();
    return c && c->filterEvent(key);
}

void activateAnotherProgram() {
    QWindowSystemInterface::handleWindowActivated(nullptr, Qt::ActiveWindowFocusReason);
    QWindowSystemInterface::flushWindowSystemEvents();
}

} // namespace testime

#include "InputContext.moc"
