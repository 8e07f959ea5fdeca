#pragma once

#include <QApplication>
#include <QInputMethodEvent>
#include <QPointer>
#include <QWidget>

#include <utility>

// An input method as a Chinese one behaves: the letters typed for a character not yet chosen are its
// composition, shown in the box; a character chosen is its text, given to the box; and when the focus
// moves while a composition is open, it gives the composition to the box as it stands, raw letters and
// all, as the focus leaves (so do the desktop's input methods). A box that has dropped the composition (an
// event without one) leaves it nothing to give.
class FakeInputMethod : public QObject {
  public:
    FakeInputMethod() { qApp->installEventFilter(this); }
    ~FakeInputMethod() override { qApp->removeEventFilter(this); }

    // Letters composed in the box with the focus.
    void compose(const QString& letters) {
        m_box = QApplication::focusWidget();
        m_open = letters;
        QInputMethodEvent e(letters, {});
        send(&e);
    }
    // A text chosen, given to the box with the focus.
    void choose(const QString& text) {
        m_box = QApplication::focusWidget();
        m_open.clear();
        QInputMethodEvent e;
        e.setCommitString(text);
        send(&e);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (m_sending || watched != m_box)
            return false;
        if (e->type() == QEvent::InputMethod && static_cast<QInputMethodEvent*>(e)->preeditString().isEmpty())
            m_open.clear(); // dropped by the box
        if (e->type() == QEvent::FocusAboutToChange && !m_open.isEmpty()) {
            QInputMethodEvent given;
            given.setCommitString(std::exchange(m_open, {}));
            send(&given);
        }
        return false;
    }

  private:
    void send(QInputMethodEvent* e) {
        if (!m_box)
            return;
        m_sending = true;
        QApplication::sendEvent(m_box, e);
        m_sending = false;
    }

    QPointer<QWidget> m_box;
    QString m_open;
    bool m_sending = false;
};
