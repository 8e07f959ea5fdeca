#include "platform/ui/boxes/InputFilter.h"

#include "platform/ui/boxes/TextArea.h"
#include "platform/ui/keyboard/Keyboard.h"
#include "platform/ui/messages/Messages.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QValidator>

#include <algorithm>
#include <iterator>
#include <utility>

namespace ui {

bool isLineBreak(char16_t c) {
    // VT is what a presentation program copies for a soft line break, FF a page's end, U+001C-U+001F the
    // separators of files, groups, records and units, NUL where a program ends its text.
    return c == u'\r' || c == u'\n' || c == 0x0b || c == 0x0c || c == 0x85 || (c >= 0x1c && c <= 0x1f) ||
           c == 0 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

namespace {

// The open composition of the program: the box an input method is composing in, watched in every event
// the program receives. A press of a mouse button anywhere else drops it before the press moves the
// focus, which would have the input method give the box its raw letters. Some input methods give the
// letters as they stand when they are told to forget them (fcitx5's Qt front end does in its reset, as it
// does when the focus object changes): what an input method gives while it is being told is swallowed.
class CompositionWatch : public QObject {
  public:
    // One for the application, which owns it.
    static CompositionWatch& instance() { return *partOf<CompositionWatch>(Hearing::Composition); }
    // An open composition holds the keyboard: a message would take it from her, and the Space that picks a
    // word would close the message unread.
    CompositionWatch() {
        holdsKeyboard(Holder::Composition, [watch = QPointer(this)] { return watch && watch->composing; });
    }
    QPointer<QWidget> composing;
    bool dropping = false; // the input method is being told to forget the composition

    bool heard(QObject* watched, QEvent* e) {
        switch (e->type()) {
        case QEvent::InputMethod:
            if (dropping)
                return true;
            if (auto* w = qobject_cast<QWidget*>(watched)) {
                if (!static_cast<QInputMethodEvent*>(e)->preeditString().isEmpty()) {
                    // One composition shows at a time: one begun in another box takes the letters of
                    // the last away from where they showed.
                    if (QPointer<QWidget> last = std::exchange(composing, w); last && last != w) {
                        QInputMethodEvent none;
                        QCoreApplication::sendEvent(last, &none);
                    }
                } else if (composing == w) {
                    composing = nullptr;
                }
            }
            break;
        case QEvent::MouseButtonPress:
            // Seen on the window before the widget under the mouse takes the focus.
            if (composing) {
                QWidget* at = qobject_cast<QWidget*>(watched);
                if (!at || at->isWindow())
                    at = QApplication::widgetAt(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
                if (at != composing && !(at && composing->isAncestorOf(at)))
                    dropComposition();
            }
            break;
        case QEvent::FocusAboutToChange:
        case QEvent::FocusOut:
            // Left some other way: what it shows is what it holds. As soon as the focus is to move, for
            // the input method hears of the new focus object before the box hears it lost the focus.
            if (watched == composing)
                dropComposition();
            break;
        default:
            break;
        }
        return false;
    }
};

// C0 (tab included), DEL and C1, and the two code points that are no characters at all.
bool isControl(char16_t c) {
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0xfffe || c == 0xffff;
}

// The characters that print nothing and take no room, yet make a name or an account another than the one
// stored without them: the code points of Default_Ignorable_Code_Point in DerivedCoreProperties.txt of the
// Unicode Character Database, version 14.0 (the version of Qt 6.4, whose QChar gives the rest of the
// text's properties). Among them are the bidirectional embeddings, overrides, isolates and marks, which
// besides change the order in which the text around them is shown. The interlinear annotation characters
// U+FFF9-U+FFFB are no default-ignorable code points but format characters that print nothing either; nor
// is the blank braille cell U+2800, a symbol that prints as nothing but room: a name holding it reads as
// the name without it, yet is stored as another, and no trim takes it away as it takes a blank.
struct CodeRange {
    char32_t from, to;
};
constexpr CodeRange kPrintsNothing[] = {
    {0x00ad, 0x00ad},   // soft hyphen
    {0x034f, 0x034f},   // combining grapheme joiner
    {0x061c, 0x061c},   // Arabic letter mark
    {0x115f, 0x1160},   // Hangul choseong and jungseong fillers
    {0x17b4, 0x17b5},   // Khmer inherent vowels
    {0x180b, 0x180f},   // Mongolian free variation selectors, vowel separator
    {0x200b, 0x200f},   // zero-width space, non-joiner, joiner, left-to-right and right-to-left marks
    {0x202a, 0x202e},   // embeddings and overrides
    {0x2060, 0x206f},   // word joiner, invisible operators, isolates, deprecated format characters
    {0x2800, 0x2800},   // blank braille cell
    {0x3164, 0x3164},   // Hangul filler
    {0xfe00, 0xfe0f},   // variation selectors
    {0xfeff, 0xfeff},   // byte-order mark
    {0xffa0, 0xffa0},   // halfwidth Hangul filler
    {0xfff0, 0xfff8},   // reserved
    {0xfff9, 0xfffb},   // interlinear annotation anchor, separator, terminator
    {0x1bca0, 0x1bca3}, // shorthand format controls
    {0x1d173, 0x1d17a}, // musical symbol format controls
    {0xe0000, 0xe0fff}, // tags, variation selectors supplement, reserved
};

// The zero-width joiner and non-joiner stay: they shape the letters of a script or an emoji.
bool printsNothing(char32_t c) {
    if (c < kPrintsNothing[0].from || c == 0x200c || c == 0x200d)
        return false;
    return std::any_of(std::begin(kPrintsNothing), std::end(kPrintsNothing),
                       [c](const CodeRange& r) { return c >= r.from && c <= r.to; });
}

bool isRemoved(char32_t c) {
    return (c <= 0xffff && isControl(char16_t(c))) || printsNothing(c);
}

// The filter of a line box: a validator, because Qt runs it on every change of the text, however it
// came (keys, paste, drop, input method, code); and in front of it a watch on the ways text is pasted,
// which decides a paste before the box takes it in. A box inserts a pasted text one character at a
// time, copying the rest of the text for each, so a page pasted in would cost seconds even though the
// validator then refuses it.
class LineFilter : public QValidator {
  public:
    LineFilter(QLineEdit* box, int most) : QValidator(box), m_box(box), m_most(most), m_held(box->text()) {
        box->installEventFilter(this);
        CompositionWatch::instance();
    }

    // The keys of a list reach its line past the line's event filters: the list holds the focus and
    // hands each key to the line itself (a paste included, and the menu key's menu). So the list is
    // watched too.
    void watchList(QComboBox* list) {
        if (m_list == list)
            return;
        m_list = list;
        list->installEventFilter(this);
    }

    void setMost(int most) { m_most = most; }
    int most() const { return m_most; }
    void setLimitMessage(const QString& message) { m_limitMessage = message; }
    const QString& limitMessage() const { return m_limitMessage; }
    void setJudge(PasteJudge judge) { m_judge = std::move(judge); }
    void setTypingJudge(TypingJudge judge) { m_typingJudge = std::move(judge); }

    State validate(QString& input, int& pos) const override {
        // The user's edits leave an undo step; text set from code clears them and keeps its length.
        // A refused edit (Invalid) is undone by the box and signals nothing.
        const bool edited = m_box->isUndoAvailable();
        const bool cleaned = !isShowable(input);
        if (cleaned) {
            // What the edit put in ends at the cursor; where it brought nothing that can be shown, it
            // changes nothing (a stray break pasted over a name does not delete it).
            qsizetype from = 0;
            while (from < pos && from < m_held.size() && input[from] == m_held[from])
                ++from;
            if (edited && from < pos && showableText(input.mid(from, pos - from)).isEmpty())
                return Invalid;
            pos = int(qMin(showableText(input.left(pos)).size(), showableText(input).size()));
            input = showableText(input);
        }
        if (edited) {
            // What was put in left nothing that can be shown: nothing changed. (A selection typed over
            // with its own text is an edit: the cursor goes on after it.)
            if (input == m_held)
                return cleaned ? Invalid : Acceptable;
            if (!withinLimit(m_held.size(), input.size(), m_most)) {
                messages().beep();
                // Told once the box has put back what it held (its text is the refused one meanwhile).
                if (!m_limitMessage.isEmpty())
                    QTimer::singleShot(0, m_box, [box = m_box, why = m_limitMessage] { sayWhy(box, why); });
                return Invalid;
            }
            if (m_judgingTyped && m_typingJudge)
                if (std::function<void()> why = m_typingJudge(input)) {
                    m_typedRefusal = std::move(why);
                    return Invalid;
                }
        }
        m_held = input;
        return Acceptable;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // The box is asked nothing before the event is known to be one of the pastes: a box being
        // destroyed still receives events (hide, focus out) when it is no longer a QLineEdit.
        const bool fromList =
            watched == m_list && (e->type() == QEvent::KeyPress || e->type() == QEvent::ContextMenu ||
                                  e->type() == QEvent::InputMethod);
        if ((watched != m_box && !fromList) || !isPasteEvent(e->type()))
            return false;
        if (m_box->isReadOnly()) {
            // A box that takes no typing takes no input method's text either (the line box would).
            if (e->type() != QEvent::InputMethod)
                return false;
            e->accept();
            return true;
        }
        switch (e->type()) {
        case QEvent::KeyPress:
            if (!static_cast<QKeyEvent*>(e)->matches(QKeySequence::Paste))
                return isTyped(e) && takeTyped(e);
            paste(QGuiApplication::clipboard()->text());
            return true;
        case QEvent::InputMethod: {
            auto* given = static_cast<QInputMethodEvent*>(e);
            if (isPastedCommit(given->commitString())) {
                commitAsPaste(given);
                return true;
            }
            // The box takes out the selection before it counts the range from the cursor.
            if (!given->commitString().isEmpty() || given->replacementLength() > 0)
                keepCommitInText(given,
                                 m_box->hasSelectedText() ? m_box->selectionStart() : m_box->cursorPosition(),
                                 int(m_box->text().size()) - m_box->selectionLength());
            return isTyped(e) && takeTyped(e);
        }
        case QEvent::MouseButtonRelease:
            if (!isSelectionPaste(e))
                return false;
            m_box->deselect();
            paste(selectionText());
            return true;
        case QEvent::ContextMenu:
            showBoxMenu(m_box, static_cast<QContextMenuEvent*>(e)->globalPos(),
                        [this](const QString& text) { paste(text); });
            return true;
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(e);
            // A box of one item takes a drop as a paste; a text moved within the box is left to what
            // judges the box's changes.
            if (m_oneItem && drop->source() != m_box) {
                if (take(drop->mimeData()->text(), m_box->cursorPositionAt(drop->position().toPoint()), 0,
                         true))
                    drop->acceptProposedAction();
                else
                    drop->ignore();
                return true;
            }
            bool tooLong = false;
            const QString text =
                pastedText(drop->mimeData()->text(), m_box->text().size(), 0, m_most, false, &tooLong);
            if (!text.isEmpty())
                return false; // the box drops it, and the validator takes out what cannot be shown
            drop->ignore();
            if (tooLong)
                sayTooLong(m_box, m_most, true);
            return true;
        }
        default:
            return false;
        }
    }

  private:
    static bool isPasteEvent(QEvent::Type t) {
        return t == QEvent::KeyPress || t == QEvent::MouseButtonRelease || t == QEvent::ContextMenu ||
               t == QEvent::Drop || t == QEvent::InputMethod;
    }

    // A character typed, or the text an input method gives, in a box that judges what is typed.
    bool isTyped(const QEvent* e) const {
        if (!m_typingJudge || m_judgingTyped)
            return false;
        if (e->type() == QEvent::InputMethod)
            return !static_cast<const QInputMethodEvent*>(e)->commitString().isEmpty();
        return typesText(static_cast<const QKeyEvent*>(e));
    }

    // The box takes the key or the text at once, its validator judging what it makes; a refused one
    // leaves the box as it was and is told once the box is done with it.
    bool takeTyped(QEvent* e) {
        m_typedRefusal = {};
        {
            const QScopedValueRollback judging(m_judgingTyped, true);
            m_box->event(e);
        }
        e->accept();
        if (std::function<void()> why = std::exchange(m_typedRefusal, {}))
            why();
        return true;
    }

    // The composition goes and the commit is pasted where it stood, over what it replaces; what the input
    // method goes on composing is shown again.
    void commitAsPaste(QInputMethodEvent* e) {
        e->accept();
        {
            QInputMethodEvent none;
            m_box->event(&none);
        }
        int from = m_box->hasSelectedText() ? m_box->selectionStart() : m_box->cursorPosition();
        int replaced = m_box->selectionLength();
        if (e->replacementStart() != 0 || e->replacementLength() > 0) {
            const CommitRange r = commitRange(e, m_box->cursorPosition(), int(m_box->text().size()));
            from = r.from;
            replaced = r.to - r.from;
        }
        take(e->commitString(), from, replaced, false);
        if (!e->preeditString().isEmpty()) {
            QInputMethodEvent next(e->preeditString(), e->attributes());
            m_box->event(&next);
        }
    }

    // In place of the selection, as the box pastes.
    void paste(const QString& given) {
        const int from = m_box->hasSelectedText() ? m_box->selectionStart() : m_box->cursorPosition();
        take(given, from, m_box->selectionLength(), false);
    }

    // Puts `given` in place of the `replaced` characters from `from`, as a paste or a drop does; nothing
    // (and false) when it is refused or brings nothing.
    bool take(const QString& given, int from, int replaced, bool dropped) {
        const QString held = m_box->text();
        const PastedText p =
            judgePaste(m_box, given, held, from, from + replaced, m_most, false, m_oneItem, m_judge, dropped);
        if (!p.taken)
            return false;
        const QString after = p.whole ? p.text : held.left(from) + p.text + held.mid(from + replaced);
        // A line box cuts what passes its own most length: such a text is refused, never cut.
        if (after.size() > m_box->maxLength()) {
            sayTooLong(m_box, m_box->maxLength(), dropped);
            return false;
        }
        if (!p.whole) {
            m_box->setSelection(from, replaced);
            m_box->insert(p.text);
            return true;
        }
        // One edit, undone as one; the cursor keeps the text that followed the paste after it.
        m_box->selectAll();
        m_box->insert(after);
        m_box->setCursorPosition(int(qMax<qsizetype>(0, after.size() - (held.size() - from - replaced))));
        return true;
    }

    QLineEdit* m_box;
    QComboBox* m_list = nullptr; // the list whose line the box is
    int m_most;
    QString m_limitMessage; // what an edit past the limit is told; empty: a key beeps, a paste says the limit
    bool m_oneItem = true;  // a paste is taken only as one item
    PasteJudge m_judge;
    TypingJudge m_typingJudge;
    bool m_judgingTyped = false;                  // a typed character is being taken in
    mutable std::function<void()> m_typedRefusal; // why the typed character was refused
    mutable QString m_held; // the text the box holds, as this filter last let it through
};

QLineEdit* lineOf(QWidget* box) {
    if (auto* combo = qobject_cast<QComboBox*>(box))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(box);
}

LineFilter* filterOf(const QLineEdit* line) {
    return line ? dynamic_cast<LineFilter*>(const_cast<QValidator*>(line->validator())) : nullptr;
}

} // namespace

CommitRange commitRange(const QInputMethodEvent* e, int cursor, int size) {
    // Counted wide: an input method may name any range at all.
    const qint64 start = qint64(cursor) + e->replacementStart();
    const int from = int(std::clamp<qint64>(start, 0, size));
    const int to = int(std::clamp<qint64>(start + qMax(0, e->replacementLength()), from, size));
    return {from, to};
}

void keepCommitInText(QInputMethodEvent* e, int cursor, int size) {
    const CommitRange r = commitRange(e, cursor, size);
    if (r.from - cursor != e->replacementStart() || r.to - r.from != e->replacementLength())
        e->setCommitString(e->commitString(), r.from - cursor, r.to - r.from);
}

bool withinLimit(qsizetype held, qsizetype after, int most) {
    return most <= 0 || after <= most || after <= held;
}

QString pastedText(const QString& given, qsizetype held, qsizetype replaced, int most, bool multiLine,
                   bool* tooLong) {
    const QString text = showableText(given, multiLine);
    const bool fits = text.isEmpty() || withinLimit(held, held - replaced + text.size(), most);
    if (tooLong)
        *tooLong = !fits;
    return fits ? text : QString();
}

namespace {

// Says why a paste or a drop into `box` was refused, and puts the focus back into the box. Told once the
// paste or the drop is over, as every refusal (Refusals.h), so the program the text was dragged from is
// not held up while the message is open.
void sayRefused(QWidget* box, const QString& text) {
    sayWhy(box, text);
}

} // namespace

void sayTooLong(QWidget* box, int most, bool dropped) {
    if (const LineFilter* f = filterOf(lineOf(box)); f && !f->limitMessage().isEmpty()) {
        sayRefused(box, f->limitMessage());
        return;
    }
    sayRefused(box, dropped ? QStringLiteral("拖入的内容超过 %1 个字符，没有放入。").arg(most)
                            : QStringLiteral("粘贴的内容超过 %1 个字符，没有粘贴。").arg(most));
}

void sayNotOneItem(QWidget* box, bool dropped) {
    sayRefused(box, dropped ? QStringLiteral("拖入的内容不止一行或一格，没有放入。")
                            : QStringLiteral("粘贴的内容不止一行或一格，没有粘贴。"));
}

PastedText judgePaste(QWidget* box, const QString& given, const QString& held, qsizetype from, qsizetype to,
                      int most, bool multiLine, bool oneItem, const PasteJudge& judge, bool dropped) {
    const auto around = [&](const QString& text) { return held.left(from) + text + held.mid(to); };
    const auto refuse = [box, dropped](const std::function<void()>& why) {
        if (dropped)
            QTimer::singleShot(0, box, why); // once the drop is over
        else
            why();
        return PastedText{};
    };
    bool several = false;
    const QString item = oneItem ? pastedItem(given, &several) : given;
    if (several) {
        // The judge may say why in the box's own words; the box takes nothing either way.
        QString parts = item;
        parts.replace(QLatin1Char('\t'), QLatin1Char('\n'));
        if (judge)
            if (const PasteVerdict v = judge(around(showableText(parts, true)), true); v.refused)
                return refuse(v.refused);
        sayNotOneItem(box, dropped);
        return {};
    }
    bool tooLong = false;
    const QString text = pastedText(item, held.size(), to - from, most, multiLine, &tooLong);
    if (text.isEmpty()) {
        if (tooLong)
            sayTooLong(box, most, dropped);
        return {};
    }
    if (judge) {
        const PasteVerdict v = judge(around(text), false);
        if (v.refused)
            return refuse(v.refused);
        if (!v.instead.isNull())
            return {true, v.instead, true};
    }
    return {true, text, false};
}

void showBoxMenu(QLineEdit* line, const QPoint& at, std::function<void(const QString&)> paste,
                 const std::function<void(QMenu*)>& more) {
    QMenu* menu = line->createStandardContextMenu();
    // The menu's 粘贴, known by the keys it names ("粘贴(&P)\tCtrl+V").
    const QString keys = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* item : menu->actions())
        if (item->text().endsWith(QLatin1Char('\t') + keys)) {
            QObject::disconnect(item, &QAction::triggered, line, nullptr);
            QObject::connect(item, &QAction::triggered, line,
                             [paste] { paste(QGuiApplication::clipboard()->text()); });
        }
    if (more)
        more(menu);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(at);
}

bool isSelectionPaste(const QEvent* e) {
    return e->type() == QEvent::MouseButtonRelease &&
           static_cast<const QMouseEvent*>(e)->button() == Qt::MiddleButton &&
           QGuiApplication::clipboard()->supportsSelection();
}

QString selectionText() {
    return QGuiApplication::clipboard()->text(QClipboard::Selection);
}

void dropComposition() {
    CompositionWatch& watch = CompositionWatch::instance();
    QPointer<QWidget> box = std::exchange(watch.composing, nullptr);
    if (!box)
        return;
    // The input method first, so that nothing of it comes in later (what it gives as it forgets is
    // swallowed); then what the box shows of it.
    {
        const QScopedValueRollback dropping(watch.dropping, true);
        QGuiApplication::inputMethod()->reset();
    }
    if (box) { // still there
        QInputMethodEvent none;
        QCoreApplication::sendEvent(box, &none);
    }
}

void watchCompositions() {
    CompositionWatch::instance();
}

bool compositionOpen() {
    return CompositionWatch::instance().composing;
}

bool typesText(const QKeyEvent* k) {
    return !k->text().isEmpty() && k->text().front().isPrint() &&
           !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool isComposing(const QWidget* box) {
    const QWidget* composing = CompositionWatch::instance().composing;
    return composing && (composing == box || box->isAncestorOf(composing));
}

QString pastedItem(const QString& pasted, bool* several) {
    QString item = pasted;
    if (item.endsWith(QLatin1String("\r\n")))
        item.chop(2);
    else if (!item.isEmpty() && isLineBreak(item.back().unicode()))
        item.chop(1);
    if (several)
        *several = std::any_of(item.begin(), item.end(),
                               [](QChar c) { return c == u'\t' || isLineBreak(c.unicode()); });
    return item;
}

bool isShowable(const QString& text, bool multiLine) {
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            if (printsNothing(QChar::surrogateToUcs4(c, text[++i].unicode())))
                return false;
            continue;
        }
        if (c == u'\n' && multiLine)
            continue;
        if (QChar::isSurrogate(c) || isRemoved(c) || isLineBreak(c))
            return false;
    }
    return true;
}

QString showableText(const QString& text, bool multiLine) {
    if (isShowable(text, multiLine))
        return text;
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            if (!printsNothing(QChar::surrogateToUcs4(c, text[i + 1].unicode()))) {
                out += text[i];
                out += text[i + 1];
            }
            ++i;
        } else if (isLineBreak(c)) {
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i; // CR LF is one break
            if (multiLine)
                out += QLatin1Char('\n');
        } else if (c == u'\t') {
            if (multiLine)
                out += QLatin1Char(' ');
        } else if (!QChar::isSurrogate(c) && !isRemoved(c)) {
            out += text[i];
        }
    }
    return out;
}

void filterInput(QWidget* box, int most) {
    if (auto* area = qobject_cast<TextArea*>(box)) {
        area->setInputLimit(most);
        return;
    }
    QLineEdit* line = lineOf(box);
    if (!line)
        return;
    LineFilter* f = filterOf(line);
    if (f)
        f->setMost(most);
    else
        line->setValidator(f = new LineFilter(line, most));
    if (auto* list = qobject_cast<QComboBox*>(box))
        f->watchList(list);
}

namespace {

// The filter of a line box or a list's line, guarded with no limit of its own where it was not yet.
LineFilter* guardedLine(QWidget* box) {
    QLineEdit* line = lineOf(box);
    if (!line)
        return nullptr;
    if (!filterOf(line))
        filterInput(line, 0);
    return filterOf(line);
}

} // namespace

void judgePastes(QWidget* box, PasteJudge judge) {
    if (auto* area = qobject_cast<TextArea*>(box)) {
        area->judgePastes(std::move(judge));
        return;
    }
    if (LineFilter* f = guardedLine(box))
        f->setJudge(std::move(judge));
}

void tellLimit(QWidget* box, const QString& message) {
    if (LineFilter* f = qobject_cast<QLineEdit*>(box) ? guardedLine(box) : nullptr)
        f->setLimitMessage(message);
}

void judgeTyping(QWidget* box, TypingJudge judge) {
    if (auto* area = qobject_cast<TextArea*>(box)) {
        area->judgeTyping(std::move(judge));
        return;
    }
    if (LineFilter* f = qobject_cast<QLineEdit*>(box) ? guardedLine(box) : nullptr)
        f->setTypingJudge(std::move(judge));
}

bool isPastedCommit(const QString& commit) {
    // One character, a surrogate pair included, is what a key types.
    return commit.size() > 2 || (commit.size() == 2 && !commit.front().isHighSurrogate());
}

int inputLimit(const QWidget* box) {
    if (auto* area = qobject_cast<const TextArea*>(box))
        return area->inputLimit();
    const LineFilter* f = filterOf(lineOf(const_cast<QWidget*>(box)));
    return f ? f->most() : 0;
}

} // namespace ui
