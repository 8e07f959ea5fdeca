#include "platform/ui/dates/DatePartBox.h"

#include "platform/ui/boxes/InputFilter.h"
#include "platform/ui/boxes/Refusals.h"
#include "platform/ui/boxes/TextArea.h"
#include "platform/ui/dates/DateJudge.h"
#include "platform/ui/dates/DatePicker.h"
#include "platform/ui/messages/Messages.h"

#include <QApplication>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>

namespace ui {

namespace {

// A key that changes the text of a box (a paste, a cut, an undo included).
bool edits(const QKeyEvent* k) {
    return typesText(k) || k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete ||
           k->matches(QKeySequence::Paste) || k->matches(QKeySequence::Cut) ||
           k->matches(QKeySequence::Undo) || k->matches(QKeySequence::Redo);
}

bool leavesForGood(Qt::FocusReason r) {
    return r != Qt::PopupFocusReason && r != Qt::ActiveWindowFocusReason;
}

// A date written in the words the picture shows it in, or in Chinese numerals (贰零壹玖, 零柒, 二〇一九):
// the boxes take digits, and say so.
bool writtenInWords(const QString& text) {
    static const QString numerals = QStringLiteral("零壹贰叁肆伍陆柒捌玖拾〇一二三四五六七八九十");
    return std::any_of(text.begin(), text.end(), [](QChar c) { return numerals.contains(c); });
}

QString inDigitsMessage() {
    return QStringLiteral("日期只能输入数字，或按框中的大写写法输入，请重输！");
}

} // namespace

DatePartBox::DatePartBox(QWidget* box, DatePicker* picker, Holds holds,
                         std::function<void(const PickerChange&)> asTyped, InWords inWords)
    : BoxKind(box), m_picker(picker), m_holds(holds), m_asTyped(std::move(asTyped)),
      m_inWords(std::move(inWords)) {
    if (!m_asTyped)
        m_asTyped = [](const PickerChange& change) { change(); };
    m_shown = text();
}

QString DatePartBox::text() const {
    return textOf(box());
}

void DatePartBox::setText(const QString& text) {
    m_setting = true;
    if (auto* line = qobject_cast<QLineEdit*>(box()))
        line->setText(text);
    else if (auto* area = qobject_cast<TextArea*>(box()))
        area->setPlainText(text);
    m_setting = false;
}

void DatePartBox::putIn(const QString& text) {
    selectAll();
    if (auto* line = qobject_cast<QLineEdit*>(box()))
        line->insert(text);
    else if (auto* area = qobject_cast<TextArea*>(box()))
        area->insertPlainText(text);
}

void DatePartBox::selectAll() {
    if (auto* line = qobject_cast<QLineEdit*>(box()))
        line->selectAll();
    else if (auto* area = qobject_cast<TextArea*>(box()))
        area->selectAll();
}

bool DatePartBox::hasFocus() const {
    return box()->hasFocus();
}

bool DatePartBox::isEdited() const {
    if (auto* line = qobject_cast<QLineEdit*>(box()))
        return line->isUndoAvailable();
    if (auto* area = qobject_cast<TextArea*>(box()))
        return area->document()->isUndoAvailable();
    return false;
}

void DatePartBox::changed() {
    if (m_setting)
        return;
    // Set by the window, the text is what the box shows of the date now; else the cashier's.
    if (isEdited()) {
        m_edited = true;
        showTyped();
        return;
    }
    m_shown = text();
    m_edited = false;
}

DatePartBox* DatePartBox::attach(QWidget* box, DatePicker* picker, Holds holds,
                                 std::function<void(const PickerChange&)> asTyped, InWords inWords) {
    auto* b = new DatePartBox(box, picker, holds, std::move(asTyped), std::move(inWords));
    judgeTyping(box, [b](const QString& typed) -> std::function<void()> {
        if (!b->m_picker)
            return {};
        // The part in the words the box shows it in is that part; what begins such a writing may be
        // written on.
        bool words = false, begun = false;
        const QString after = b->partDigits(typed, &words, &begun);
        if (begun)
            return {};
        if (words && after.isEmpty())
            return [b] { sayWhy(b->box(), inDigitsMessage(), {}, [b] { b->selectToRetype(); }); };
        const auto beep = [] { messages().beep(); };
        if (b->m_holds == Holds::WholeDate) {
            const bool dateCharacters = std::all_of(
                after.begin(), after.end(), [](QChar c) { return isAsciiDigit(c) || isDateSeparator(c); });
            return dateCharacters ? std::function<void()>() : beep;
        }
        // A part alone, as typed: the parts beside it may still be typed after it, in the order the boxes
        // stand.
        QString why;
        switch (judgeTypedPart(DatePart(int(b->m_holds)), after, {}, {}, b->m_picker->minimumDate(),
                               b->m_picker->maximumDate(), &why)) {
        case PartTyping::Fits:
            return {};
        case PartTyping::Stray:
            // A digit past a month's or a day's two makes no part (a date typed whole into the day): it
            // is told how a date is typed, as the picker tells it.
            if (!isDigits(after))
                return beep;
            why = noDateMessage();
            break;
        case PartTyping::Refused:
            break;
        }
        // Shown as typed, the part named being this one.
        return [b, after, why] { b->refuseTyped(after, {{}, DatePart(int(b->m_holds)), why}, true); };
    });
    // A paste is taken only where it makes a date, blanks around it aside.
    judgePastes(box, [b](const QString& after, bool severalItems) -> PasteVerdict {
        if (!b->m_picker)
            return {};
        bool words = false;
        const QString text = b->partDigits(after.trimmed(), &words);
        const QString why = severalItems               ? noDateMessage()
                            : words && !isDigits(text) ? inDigitsMessage()
                                                       : b->verdict(text).why;
        if (!why.isEmpty())
            return {[b, why] { b->refusePasted(why); }, {}};
        return {{}, text};
    });
    // A date the picker holds again (typed there, picked, or made by another box), or the three left to the
    // pen, ends the refusal, and leaves nothing to judge.
    QObject::connect(picker, &DatePicker::shownChanged, b, [b] {
        if (b->m_picker && b->m_picker->state() == QValidator::Acceptable) {
            b->m_refused = false;
            b->m_awaitsDate = false;
        }
    });
    QObject::connect(qApp, &QApplication::focusChanged, b,
                     [b](QWidget* old, QWidget* now) { b->focusMoved(old, now); });
    whenTextChanges(box, b, [b] { b->changed(); });
    box->installEventFilter(b);
    // A full-width digit or separator (an input method's full-width mode) is the one it stands for.
    typeHalfWidth(box);
    // An area is dropped on and clicked in its page.
    if (auto* area = qobject_cast<TextArea*>(box))
        area->viewport()->installEventFilter(b);
    return b;
}

QString DatePartBox::partDigits(const QString& text, bool* words, bool* begun) const {
    const QString folded = halfWidthFigures(text);
    const bool inWords = writtenInWords(folded);
    if (words)
        *words = inWords;
    if (begun)
        *begun = false;
    if (!inWords || !m_inWords || m_holds == Holds::WholeDate)
        return inWords ? QString() : folded;
    // Every part the picker takes, in the window's words: a year of its four digits, a month or a day.
    if (m_writings.isEmpty()) {
        const DatePart part = DatePart(int(m_holds));
        const int first = part == DatePart::Year ? m_picker->minimumDate().year() : 1;
        const int last = part == DatePart::Year    ? m_picker->maximumDate().year()
                         : part == DatePart::Month ? 12
                                                   : 31;
        for (int value = first; value <= last; ++value) {
            const QString digits = part == DatePart::Year
                                       ? QString::number(value)
                                       : QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
            if (const QString written = m_inWords(part, digits); !written.isEmpty())
                m_writings.insert(written, digits);
        }
    }
    if (const auto it = m_writings.constFind(folded); it != m_writings.constEnd())
        return *it;
    if (begun)
        *begun = std::any_of(m_writings.keyBegin(), m_writings.keyEnd(),
                             [&folded](const QString& written) { return written.startsWith(folded); });
    return {};
}

QString DatePartBox::digits() const {
    if (m_holds == Holds::WholeDate)
        return text();
    // The part as the picker shows it, which is the cashier's own where the picker holds no date yet.
    const QString part = m_picker->shownPart(DatePart(int(m_holds)));
    return m_holds != Holds::Year && part.size() == 1 ? QLatin1Char('0') + part : part;
}

bool DatePartBox::showsWords() const {
    if (m_holds == Holds::WholeDate || m_edited)
        return false;
    return !isDigits(text());
}

void DatePartBox::showDigits() {
    setText(digits());
    selectAll();
}

void DatePartBox::showAsBefore() {
    m_edited = false;
    if (text() != m_shown)
        setText(m_shown);
}

bool DatePartBox::leavesDateEmpty(const QString& typed) const {
    if (!typed.trimmed().isEmpty() || !m_picker->takesNoDate())
        return false;
    if (m_holds == Holds::WholeDate)
        return true;
    for (const DatePart part : {DatePart::Year, DatePart::Month, DatePart::Day})
        if (part != DatePart(int(m_holds)) && !m_picker->shownPart(part).isEmpty())
            return false;
    return true;
}

DateVerdict DatePartBox::verdict(const QString& text) const {
    if (m_holds == Holds::WholeDate)
        return judgeWrittenDate(text.trimmed(), m_picker->minimumDate(), m_picker->maximumDate());
    // The other parts as the picker shows them: where it holds no date (a month typed that lacks the
    // day), the part typed here may make one of them.
    QString parts[3] = {m_picker->shownPart(DatePart::Year), m_picker->shownPart(DatePart::Month),
                        m_picker->shownPart(DatePart::Day)};
    parts[int(m_holds)] = text;
    return judgeDateParts(parts[0], parts[1], parts[2], m_picker->minimumDate(), m_picker->maximumDate());
}

void DatePartBox::showTyped() {
    if (m_holds == Holds::WholeDate || !m_picker)
        return;
    const QString typed = partDigits(text());
    if (typed.isEmpty() ? text().isEmpty() : isDigits(typed))
        m_asTyped([this, typed] { m_picker->showTypedPart(DatePart(int(m_holds)), typed); });
}

bool DatePartBox::endPart(bool sayNow) {
    if (m_holds == Holds::WholeDate)
        return endEdit(sayNow);
    if (!m_edited && !m_refused)
        return true;
    // A part the refusal named and not typed again is judged as the picker shows it; a writing in words
    // that is no part leaves the box as it was.
    bool words = false;
    const QString typed = m_edited ? partDigits(text(), &words) : digits();
    m_edited = false;
    if (words && typed.isEmpty()) {
        refusePasted(inDigitsMessage());
        return false;
    }
    const DatePart part = DatePart(int(m_holds));
    if (const QString why = partAloneRefusal(part, typed, m_picker->minimumDate(), m_picker->maximumDate());
        !why.isEmpty()) {
        // Left for another control, the box shows what she typed at once, and the refusal is told once
        // the event is over.
        refuseTyped(typed, {{}, part, why}, sayNow);
        return false;
    }
    m_refused = false;
    // The picker's part, shown as the window shows the picker's parts: a date where the parts make one (or
    // the three emptied, written by hand), else judged as one once she leaves the three boxes. A part
    // emptied is so judged: she may be emptying the others too.
    m_asTyped([this, part, typed] { m_picker->showTypedPart(part, typed); });
    m_shown = text();
    m_awaitsDate = m_picker->state() != QValidator::Acceptable;
    return true;
}

bool DatePartBox::endEdit(bool sayNow) {
    if (m_holds != Holds::WholeDate)
        return endPart(sayNow) && judgeDate(sayNow);
    const QString typed = m_edited ? text() : digits();
    m_edited = false;
    // The whole date rubbed out is the date left to the pen, where the picker takes that.
    if (typed.trimmed().isEmpty() && m_picker->takesNoDate()) {
        m_refused = false;
        m_asTyped([this] { m_picker->showNoDate(); });
        m_shown = text();
        return true;
    }
    const DateVerdict v = verdict(typed);
    if (v.isDate()) {
        m_refused = false;
        if (v.date == m_picker->shownDate()) {
            showAsBefore();
        } else {
            m_asTyped([this, date = v.date] { m_picker->setDate(date); });
            // Shown now as the window shows the picker's date (where it shows it as typed, the window
            // leaves the text as it is).
            m_shown = text();
        }
        return true;
    }
    refuseTyped(typed, v, sayNow);
    return false;
}

bool DatePartBox::judgeDate(bool sayNow) {
    forgetAwaited();
    if (m_picker->leftEmpty())
        return true; // the date is written by hand
    const DateVerdict v =
        judgeDateParts(m_picker->shownPart(DatePart::Year), m_picker->shownPart(DatePart::Month),
                       m_picker->shownPart(DatePart::Day), m_picker->minimumDate(), m_picker->maximumDate());
    if (v.isDate())
        return true;
    refuseNamed(v, sayNow);
    return false;
}

bool movedByHerWithin(const QWidget* window, const QWidget* old, const QWidget* now) {
    return window && old && now && window->isVisible() && old->window() == window &&
           now->window() == window && !keyboardMovedByProgram();
}

void DatePartBox::focusMoved(QWidget* old, QWidget* now) {
    if (!m_awaitsDate || !m_picker || !movedByHerWithin(box()->window(), old, now))
        return;
    // In the picker, the date is the picker's to judge as she leaves it.
    if (now == m_picker || m_picker->isAncestorOf(now))
        return forgetAwaited();
    // Still in the date.
    if (inDate(now))
        return;
    // A part refused alone as she left it is told first, and is the date's refusal.
    const QList<DatePartBox*> boxes = dateBoxes();
    if (std::any_of(boxes.begin(), boxes.end(), [](DatePartBox* b) { return refusalWaiting(b->box()); }))
        return forgetAwaited();
    judgeDate(false);
}

void DatePartBox::refuseTyped(const QString& typed, const DateVerdict& refusal, bool selectNow) {
    if (m_holds == Holds::WholeDate) {
        // A date typed whole is kept as typed, still to be taken: the picker keeps its date meanwhile.
        if (text() != typed)
            putIn(typed);
        m_edited = true;
        return tellRefused(refusal.why, selectNow);
    }
    // The picker shows the part as she typed it among its parts, and holds no date where they make none;
    // the box shows it as the window shows the picker's parts (where that is what she typed, the window
    // leaves the text as it is).
    m_edited = false;
    m_asTyped([this, typed] { m_picker->showTypedPart(DatePart(int(m_holds)), halfWidthFigures(typed)); });
    m_shown = text();
    refuseNamed(refusal, selectNow);
}

void DatePartBox::refuseNamed(const DateVerdict& refusal, bool selectNow) {
    // The part the message names is the one to type again, in its own box.
    DatePartBox* named = boxOf(refusal.wrong);
    if (!named)
        named = this;
    named->m_refused = true;
    named->tellRefused(refusal.why, selectNow);
}

void DatePartBox::selectToRetype() {
    if (hasFocus() && showsWords())
        showDigits();
    selectAll();
}

void DatePartBox::refusePasted(const QString& why) {
    showAsBefore();
    // Told of what the box shows then: in digits, where the cashier is in it.
    selectToRetype();
    sayWhy(box(), why, {}, [this] { selectToRetype(); });
}

void DatePartBox::tellRefused(const QString& why, bool selectNow) {
    if (selectNow) {
        giveKeyboardTo(box());
        selectToRetype();
    }
    // Told once she has stopped typing, while what was typed still makes no date; her keys meanwhile make
    // nothing of the part, and the part stays hers to type again.
    sayWhy(
        box(), why, {}, [this] { selectToRetype(); },
        [this] {
            return m_picker && (m_holds == Holds::WholeDate || m_picker->state() != QValidator::Acceptable);
        });
    holdTyping(box());
    keepForMending(box());
}

DatePartBox* DatePartBox::boxOf(DatePart part) const {
    for (DatePartBox* other : dateBoxes())
        if (other->m_holds == Holds(int(part)))
            return other;
    return nullptr;
}

QList<DatePartBox*> DatePartBox::dateBoxes() const {
    QList<DatePartBox*> boxes;
    // The kinds have no meta-object of their own: a box of the window is asked what kind it is.
    for (BoxKind* kind : box()->window()->findChildren<BoxKind*>())
        if (auto* other = dynamic_cast<DatePartBox*>(kind);
            other && other->m_picker == m_picker && other->m_holds != Holds::WholeDate &&
            other->box()->isVisible() && other->box()->isEnabled())
            if (auto* line = qobject_cast<QLineEdit*>(other->box()); !line || !line->isReadOnly())
                boxes << other;
    return boxes;
}

bool DatePartBox::inDate(const QWidget* w) const {
    if (!w)
        return false;
    if (w == m_picker || m_picker->isAncestorOf(w))
        return true;
    const QList<DatePartBox*> boxes = dateBoxes();
    return std::any_of(boxes.begin(), boxes.end(),
                       [w](DatePartBox* b) { return b->box() == w || b->box()->isAncestorOf(w); });
}

bool DatePartBox::awaitsDate() const {
    const QList<DatePartBox*> boxes = dateBoxes();
    return std::any_of(boxes.begin(), boxes.end(), [](DatePartBox* b) { return b->m_awaitsDate; });
}

void DatePartBox::forgetAwaited() {
    for (DatePartBox* b : dateBoxes())
        b->m_awaitsDate = false;
    m_awaitsDate = false;
}

QWidget* DatePartBox::nextOnTab(bool back) const {
    // As Tab walks the window's focus chain.
    QWidget* window = box()->window();
    const auto step = [back](QWidget* w) { return back ? w->previousInFocusChain() : w->nextInFocusChain(); };
    for (QWidget* w = step(box()); w && w != box(); w = step(w))
        if (w->window() == window && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
            w->isVisibleTo(window) && w->isEnabled() && !w->focusProxy())
            return w;
    return nullptr;
}

bool DatePartBox::takeShown() {
    if (!m_picker)
        return true;
    if (m_edited || m_refused || m_awaitsDate)
        return endEdit(true);
    showAsBefore(); // the edit is over: the box shows what the window shows
    return true;
}

QValidator::State DatePartBox::state() const {
    if (!m_picker)
        return QValidator::Acceptable;
    if (m_refused && !m_edited)
        return QValidator::Invalid;
    if (!m_edited)
        return m_picker->state();
    bool words = false, begun = false;
    const QString typed = partDigits(text(), &words, &begun);
    if (words && typed.isEmpty())
        return begun ? QValidator::Intermediate : QValidator::Invalid;
    if (verdict(typed).isDate() || leavesDateEmpty(typed))
        return QValidator::Acceptable;
    if (m_holds == Holds::WholeDate)
        return QValidator::Intermediate;
    // A part that may yet make a date with the others, or be one as more digits are typed.
    return judgeTypedPart(DatePart(int(m_holds)), typed, {}, {}, m_picker->minimumDate(),
                          m_picker->maximumDate()) == PartTyping::Fits
               ? QValidator::Intermediate
               : QValidator::Invalid;
}

bool DatePartBox::eventFilter(QObject* watched, QEvent* e) {
    // A box being destroyed still receives events when it is no longer a box.
    auto* area = qobject_cast<TextArea*>(box());
    const bool onBox = watched == box() && (qobject_cast<QLineEdit*>(watched) || area);
    const bool onPage = area && watched == area->viewport();
    if ((!onBox && !onPage) || !m_picker || !box()->isEnabled())
        return false;
    if (auto* line = qobject_cast<QLineEdit*>(box()); line && line->isReadOnly())
        return false;
    switch (e->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        if (onBox && leavesForGood(r) && showsWords())
            showDigits();
        // Entered by the keys, an area selects its part as a line box does, for it to be typed over.
        if (onBox && area &&
            (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason))
            selectAll();
        break;
    }
    case QEvent::FocusOut:
        if (!onBox || !leavesForGood(static_cast<QFocusEvent*>(e)->reason()))
            break;
        // The part alone: whether she left the three boxes is told once the focus is where it goes. A part
        // refused and not typed again is told again by the refusal service where she left it herself.
        if (m_edited)
            endPart(false);
        else
            showAsBefore();
        break;
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        // Tab and Shift+Tab leave only with a part, and for another control only with a date: a part
        // refused keeps the cashier in the box.
        if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) &&
            !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            if (m_holds == Holds::WholeDate)
                return (m_edited || m_refused) && !endEdit(true);
            if (inDate(nextOnTab(k->key() == Qt::Key_Backtab)))
                return (m_edited || m_refused) && !endPart(true);
            return (m_edited || m_refused || awaitsDate()) && !endEdit(true);
        }
        // Enter ends the edit of the part, and starts no line.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (m_edited || m_refused)
                endPart(true);
            return area;
        }
        if (showsWords() && edits(k))
            showDigits();
        break;
    }
    case QEvent::InputMethod: {
        auto* given = static_cast<QInputMethodEvent*>(e);
        if (given->commitString().isEmpty())
            break;
        if (showsWords())
            showDigits();
        break;
    }
    case QEvent::Drop: {
        // A part or a date dropped in is the box's whole text, as a date dropped into the picker is its
        // date; refused once the drop is over.
        auto* drop = static_cast<QDropEvent*>(e);
        if (!drop->mimeData()->hasText())
            break;
        bool several = false;
        const QString item = pastedItem(drop->mimeData()->text(), &several);
        bool words = false;
        const QString dropped = partDigits(showableText(item).trimmed(), &words);
        if (!several && !words && dropped.isEmpty())
            return true;
        const QString why = several                       ? noDateMessage()
                            : words && !isDigits(dropped) ? inDigitsMessage()
                                                          : verdict(dropped).why;
        if (!why.isEmpty()) {
            drop->ignore();
            refusePasted(why); // told once the drop is over
            return true;
        }
        drop->acceptProposedAction();
        putIn(dropped);
        // Dropped from outside, the focus elsewhere: the edit is over with the drop.
        if (!hasFocus())
            endEdit(true);
        return true;
    }
    case QEvent::MouseButtonPress: {
        // A click selects the part whole, for what she types next to replace it (the picker's parts
        // alike).
        const auto* m = static_cast<QMouseEvent*>(e);
        if (m_holds == Holds::WholeDate || m->button() != Qt::LeftButton || m->modifiers() != Qt::NoModifier)
            break;
        if (!hasFocus())
            box()->setFocus(Qt::MouseFocusReason);
        if (hasFocus()) {
            selectToRetype();
            return true;
        }
        break;
    }
    case QEvent::ContextMenu:
        if (showsWords())
            showDigits();
        break;
    case QEvent::MouseButtonRelease:
        if (isSelectionPaste(e) && showsWords())
            showDigits();
        break;
    default:
        break;
    }
    return false;
}

namespace {

class ClickSelectsPart : public QObject {
  public:
    explicit ClickSelectsPart(QLineEdit* box) : QObject(box) { box->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // A box being destroyed still receives events when it is no longer a line box.
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (!box || watched != parent() || e->type() != QEvent::MouseButtonPress || box->isReadOnly())
            return false;
        const auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton || m->modifiers() != Qt::NoModifier)
            return false;
        if (!box->hasFocus())
            box->setFocus(Qt::MouseFocusReason);
        if (!box->hasFocus())
            return false;
        box->selectAll();
        return true;
    }
};

} // namespace

void clickSelectsPart(QWidget* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box))
        new ClickSelectsPart(line);
}

} // namespace ui
