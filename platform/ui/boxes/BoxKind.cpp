#include "platform/ui/boxes/BoxKind.h"

#include "platform/ui/boxes/InputFilter.h"
#include "platform/ui/boxes/Refusals.h"
#include "platform/ui/boxes/TextArea.h"
#include "platform/ui/dates/DatePicker.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {

BoxKind::BoxKind(QWidget* box) : QObject(box), m_box(box) {}

BoxKind* BoxKind::of(const QWidget* box) {
    return box ? box->findChild<BoxKind*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

namespace {

// A mark on a box whose refusal left it as it was, gone as soon as what the box shows changes (typed, given
// or set from code).
class RefusedMark : public QObject {
  public:
    explicit RefusedMark(QWidget* box) : QObject(box) {
        const auto changed = [this] { goes(); };
        if (auto* line = qobject_cast<QLineEdit*>(box)) {
            connect(line, &QLineEdit::textChanged, this, changed);
        } else if (auto* list = qobject_cast<QComboBox*>(box)) {
            connect(list, &QComboBox::editTextChanged, this, changed);
            connect(list, &QComboBox::currentIndexChanged, this, changed);
        } else if (auto* area = qobject_cast<QPlainTextEdit*>(box)) {
            watch(area->document());
        } else if (auto* rich = qobject_cast<QTextEdit*>(box)) {
            watch(rich->document());
        } else if (auto* inner = box->findChild<QLineEdit*>()) { // a date picker's or a spinner's line
            connect(inner, &QLineEdit::textChanged, this, changed);
        }
    }
    // An area's document tells of a change also where only its layout changed (an input method's
    // letters shown, or taken away): only another text is a change.
    void watch(QTextDocument* document) {
        connect(document, &QTextDocument::contentsChange, this,
                [this, document, was = document->toPlainText()] {
                    if (document->toPlainText() != was)
                        goes();
                });
    }
    bool standing() const { return !m_gone; }
    void goes() {
        if (!std::exchange(m_gone, true))
            deleteLater();
    }

  private:
    bool m_gone = false;
};

RefusedMark* markOf(const QWidget* box) {
    if (!box)
        return nullptr;
    for (QObject* child : box->children())
        if (auto* m = dynamic_cast<RefusedMark*>(child); m && m->standing())
            return m;
    return nullptr;
}

} // namespace

void refusedAsItWas(QWidget* box) {
    if (box && !markOf(box))
        new RefusedMark(box);
}

void forgetRefusal(QWidget* box) {
    if (RefusedMark* m = markOf(box))
        m->goes();
}

QValidator::State stateOf(const QWidget* box) {
    if (markOf(box))
        return QValidator::Invalid;
    const BoxKind* kind = BoxKind::of(box);
    return kind ? kind->state() : QValidator::Acceptable;
}

bool judgesWhatItShows(const QWidget* box) {
    return BoxKind::of(box);
}

namespace {

// A box of the window that can take what it shows: a box of a kind.
bool takeShown(QWidget* w, QWidget* window) {
    if (!w->isVisibleTo(window) || !w->isEnabled())
        return true;
    BoxKind* kind = BoxKind::of(w);
    return !kind || kind->takeShown();
}

} // namespace

bool takeWhatBoxesShow(QWidget* window) {
    dropComposition();
    // A box that refused what the cashier typed a moment ago, and still refuses it: its message comes once
    // she stops typing, and nothing goes on before it.
    if (refusalStandsIn(window))
        return false;
    // The box the cashier is in first: a list's or a picker's own line stands for it.
    QWidget* focused = nullptr;
    for (QWidget* f = QApplication::focusWidget(); f && f != window; f = f->parentWidget())
        if (BoxKind::of(f))
            focused = f;
    if (focused && window->isAncestorOf(focused) && !takeShown(focused, window))
        return false;
    // The pickers last: a picker's date typed into the boxes that show it is judged where it was typed.
    const QList<QWidget*> boxes = window->findChildren<QWidget*>();
    for (const bool pickers : {false, true})
        for (QWidget* w : boxes)
            if (w != focused && bool(qobject_cast<DatePicker*>(w)) == pickers && !takeShown(w, window))
                return false;
    return true;
}

bool isNumber(const QString& text, double* value) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    if (value)
        *value = v;
    return true;
}

QString halfWidthFigures(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        if (c >= u'０' && c <= u'９')
            c = QChar(u'0' + (c.unicode() - u'０'));
        else if (c == u'－')
            c = u'-';
        else if (c == u'／')
            c = u'/';
        else if (c == u'．' || c == u'。')
            c = u'.';
    }
    return out;
}

namespace {

// Hands a box what is typed or given into it as `fold` makes it: a key's character, or an input method's
// text; a key folded to nothing types nothing.
class TypedFold : public QObject {
  public:
    TypedFold(QWidget* box, std::function<QString(const QString&)> fold)
        : QObject(box), m_fold(std::move(fold)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->text().size() != 1 || !typesText(k))
                return false;
            const QString folded = m_fold(k->text());
            if (folded == k->text())
                return false;
            if (!folded.isEmpty()) {
                QKeyEvent typed(k->type(), Qt::Key_unknown, k->modifiers(), folded, k->isAutoRepeat());
                QCoreApplication::sendEvent(watched, &typed);
            }
            e->accept();
            return true;
        }
        if (e->type() == QEvent::InputMethod) {
            auto* given = static_cast<QInputMethodEvent*>(e);
            if (given->commitString().isEmpty())
                return false;
            const QString folded = m_fold(given->commitString());
            if (folded == given->commitString())
                return false;
            QInputMethodEvent asFolded(given->preeditString(), given->attributes());
            asFolded.setCommitString(folded, given->replacementStart(), given->replacementLength());
            QCoreApplication::sendEvent(watched, &asFolded);
            return true;
        }
        return false;
    }

  private:
    std::function<QString(const QString&)> m_fold;
};

} // namespace

namespace {

// Tells when the cashier's edit of a box ends: Enter in a line box, or the focus leaving it (not for the
// box's own menu). The box's validator keeps Qt from telling (editingFinished).
class EditEnd : public QObject {
  public:
    EditEnd(QObject* box, std::function<void()> ended, WindowLeft windowLeft)
        : QObject(box), m_ended(std::move(ended)), m_windowLeft(windowLeft) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // A box being destroyed loses its focus when it is no longer a box.
        const bool line = qobject_cast<QLineEdit*>(watched);
        if (!line && !qobject_cast<TextArea*>(watched))
            return false;
        if (e->type() == QEvent::KeyPress && line) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                m_ended();
        } else if (e->type() == QEvent::FocusOut) {
            // The keyboard the program gives back to a refused box ends no edit of hers.
            const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
            if (r != Qt::PopupFocusReason && !keyboardMovedByProgram() &&
                !(r == Qt::ActiveWindowFocusReason && m_windowLeft == WindowLeft::WaitsForHer))
                m_ended();
        }
        return false;
    }

  private:
    std::function<void()> m_ended;
    WindowLeft m_windowLeft;
};

} // namespace

void whenEditEnds(QWidget* box, std::function<void()> ended, WindowLeft windowLeft) {
    box->installEventFilter(new EditEnd(box, std::move(ended), windowLeft));
}

void foldTyped(QWidget* box, std::function<QString(const QString&)> fold) {
    box->installEventFilter(new TypedFold(box, std::move(fold)));
}

void typeHalfWidth(QWidget* box) {
    foldTyped(box, halfWidthFigures);
}

QValidator::State judged(const std::function<bool(const QString&)>& takes, const QString& text) {
    if (takes(text))
        return QValidator::Acceptable;
    return takes(text + QLatin1Char('1')) ? QValidator::Intermediate : QValidator::Invalid;
}

bool stillTyping(const std::function<bool(const QString&)>& takes, const QString& text) {
    return judged(takes, text) == QValidator::Intermediate;
}

bool isFigures(const QString& text, bool whole, bool sign) {
    QStringView t = QStringView(text).trimmed();
    if (sign && !t.isEmpty() && (t.front() == u'-' || t.front() == u'+'))
        t = t.mid(1);
    bool digit = false, point = false;
    for (const QChar c : t) {
        if (isAsciiDigit(c))
            digit = true;
        else if (c == u'.' && !point && !whole)
            point = true;
        else
            return false;
    }
    return digit;
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool isDigits(QStringView text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isAsciiDigit);
}

QString textOf(const QWidget* box) {
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    if (auto* area = qobject_cast<const TextArea*>(box))
        return area->toPlainText();
    return {};
}

void whenTextChanges(QWidget* box, QObject* context, std::function<void()> changed) {
    if (auto* line = qobject_cast<QLineEdit*>(box))
        QObject::connect(line, &QLineEdit::textChanged, context, std::move(changed));
    else if (auto* area = qobject_cast<TextArea*>(box))
        QObject::connect(area, &TextArea::textChanged, context, std::move(changed));
}

} // namespace ui
