#include "tests/support/InputContext.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QPointer>
#include <qpa/qplatforminputcontext.h>
#include <qpa/qplatforminputcontextplugin_p.h>
#include <qpa/qwindowsysteminterface.h>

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

    void compose(const QString& letters) {
        m_open = letters;
        QInputMethodEvent e(letters, {});
        send(QGuiApplication::focusObject(), &e);
    }
    void choose(const QString& text, int replacedFrom, int replacedLength) {
        m_open.clear();
        QInputMethodEvent e;
        e.setCommitString(text, replacedFrom, replacedLength);
        send(QGuiApplication::focusObject(), &e);
    }
    void forget() { m_open.clear(); }

  private:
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
    QPointer<QObject> m_last; // the focus object it last served
    QString m_open;           // the composition left open
};

} // namespace

// Qt finds the input context by the key in InputContext.json, which the test application names.
class TestInputContextPlugin : public QPlatformInputContextPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QPlatformInputContextFactoryInterface_iid FILE "InputContext.json")
  public:
    QPlatformInputContext* create(const QString& key, const QStringList&) override {
        return key == QLatin1String("kestrova-test") ? new InputContext : nullptr;
    }
};

namespace testime {

bool installed() {
    return InputContext::current() != nullptr;
}
void compose(const QString& letters) {
    if (InputContext* c = InputContext::current())
        c->compose(letters);
}
void choose(const QString& text, int replacedFrom, int replacedLength) {
    if (InputContext* c = InputContext::current())
        c->choose(text, replacedFrom, replacedLength);
}
void forget() {
    if (InputContext* c = InputContext::current())
        c->forget();
}

void activateAnotherProgram() {
    QWindowSystemInterface::handleWindowActivated(nullptr, Qt::ActiveWindowFocusReason);
    QWindowSystemInterface::flushWindowSystemEvents();
}

} // namespace testime

#include "InputContext.moc"
