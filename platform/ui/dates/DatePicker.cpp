#include "platform/ui/dates/DatePicker.h"

#include "platform/ui/boxes/BoxKind.h"
#include "platform/ui/boxes/InputFilter.h"
#include "platform/ui/boxes/Refusals.h"
#include "platform/ui/dates/DateJudge.h"
#include "platform/ui/messages/Messages.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <tuple>
#include <utility>

namespace ui {

namespace {

// The key of a character typed as a keyboard of half-width digits and separators types it.
int keyOf(QChar c) {
    if (isAsciiDigit(c))
        return Qt::Key_0 + (c.unicode() - u'0');
    return c == u'-'   ? Qt::Key_Minus
           : c == u'/' ? Qt::Key_Slash
           : c == u'.' ? Qt::Key_Period
                       : Qt::Key_unknown;
}

// The part 年, 月 or 日 comes after; none for the separators that come after any part.
std::optional<DatePart> partBefore(QChar separator) {
    if (separator == u'年')
        return DatePart::Year;
    if (separator == u'月')
        return DatePart::Month;
    if (separator == u'日')
        return DatePart::Day;
    return std::nullopt;
}

// Whether a text given at once is one part's: its digits, and a separator after them that may follow
// that part ("11月" in the month, "2026-" in the year).
bool isOnePart(const QString& given, DatePart part) {
    QString text = halfWidthFigures(given);
    if (!text.isEmpty() && isDateSeparator(text.back())) {
        const std::optional<DatePart> before = partBefore(text.back());
        if (before && *before != part)
            return false;
        text.chop(1);
    }
    return isDigits(text) && text.size() <= (part == DatePart::Year ? 4 : 2);
}

// The picker as a box of a kind: what its validator says of what it shows, and its date taken before a
// print, asked as every kind's are.
class PickerKind : public BoxKind {
  public:
    explicit PickerKind(DatePicker* picker) : BoxKind(picker), m_picker(picker) {}
    QValidator::State state() const override { return m_picker->state(); }
    bool takeShown() override { return m_picker->takeShown(); }

  private:
    DatePicker* m_picker;
};

} // namespace

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent), m_earlier(date()) {
    new PickerKind(this);
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    lineEdit()->installEventFilter(this);
    setAcceptDrops(true); // a date dragged in is taken as a pasted one
    watchCompositions();
    connect(lineEdit(), &QLineEdit::textChanged, this, &DatePicker::shownTextChanged);
    connect(this, &QDateEdit::dateChanged, this, [this](QDate d) {
        if (m_typing || m_inCalendar)
            return;
        // Set through the date edit itself: its date is shown and held, whatever was shown before, as a
        // date given whole.
        m_held.reset();
        m_refusal.reset();
        m_refusedText.clear();
        if (!m_noDate.isEmpty()) {
            m_noDate.clear();
            lineEdit()->setText(QDateEdit::textFromDateTime(dateTime()));
        }
        m_earlier = d;
        noteShown();
    });
}

QValidator::State DatePicker::validate(QString& input, int& pos) const {
    // The date edit makes a day the month lacks the month's last (31 under February its 28th) and puts
    // back a day typed before under a month typed after: here a part stays as the cashier typed it, and
    // where the date edit would change it, the text is no date it holds.
    QString asDateEdit = input;
    int at = pos;
    const QValidator::State state = QDateEdit::validate(asDateEdit, at);
    if (asDateEdit != input)
        return QValidator::Intermediate;
    pos = at;
    return state;
}

void DatePicker::fixup(QString&) const {
    // The date edit would mend a text it cannot take as it is (a day the month lacks, a part short): what
    // is shown is judged as it stands, never mended unseen.
}

QString DatePicker::textFromDateTime(const QDateTime& dateTime) const {
    // Whenever the date edit would show its last date again over parts that make no date (the picker left,
    // the window's activation lost, a part refused), it shows what the cashier typed.
    return m_noDate.isEmpty() ? QDateEdit::textFromDateTime(dateTime) : m_noDate;
}

void DatePicker::shownTextChanged(const QString& text) {
    QString shown = text;
    int at = lineEdit()->cursorPosition();
    m_noDate = validate(shown, at) == QValidator::Acceptable ? QString() : text;
    holdShownDate();
    noteShown();
}

void DatePicker::holdShownDate() {
    if (m_noDate.isEmpty())
        return; // the date edit holds the date it shows
    // Read through the date edit, the date is the one the picker shows where its parts make one, also a
    // date she is still typing ("2026-1" over the 31st). Where they make none, the date edit holds none of
    // hers either: not its last one, from before she typed, which a reader would take for hers, but its
    // least date, unsaid, so that nothing hears of a date she never gave. (A date set from code is then
    // always a change, and shown.)
    const QDate held = shownDate();
    const QDate holds = held.isValid() ? held : minimumDate();
    if (QDateEdit::date() == holds)
        return;
    const QScopedValueRollback typing(m_typing, true);
    std::optional<QSignalBlocker> unsaid;
    if (!held.isValid())
        unsaid.emplace(this);
    QDateEdit::setDate(holds);
}

void DatePicker::noteShown() {
    // The date edit shows its date anew with its signals held: what is shown is compared, not signalled.
    if (const QString shown = lineEdit()->text(); shown != m_lastShown) {
        m_lastShown = shown;
        emit shownChanged();
    }
}

void DatePicker::setDate(QDate date) {
    if (!date.isValid())
        return;
    m_noDate.clear();
    m_held.reset(); // a whole date: no part is refused any more
    m_refusal.reset();
    m_refusedText.clear();
    QDateEdit::setDate(date); // shows it also where it is the date edit's last one
    noteShown();
}

void DatePicker::showTypedPart(DatePart part, const QString& digits) {
    QStringList shown = parts();
    // A month or day typed short shows two digits, as the picker shows one it has left.
    shown[int(part)] =
        part != DatePart::Year && digits.size() == 1 && digits != u"0" ? QLatin1Char('0') + digits : digits;
    if (const DateVerdict v = judgeDateParts(shown[0], shown[1], shown[2], minimumDate(), maximumDate());
        v.isDate())
        return setDate(v.date);
    const QScopedValueRollback typing(m_typing, true);
    m_held.reset();
    lineEdit()->setText(shown.join(u'-'));
}

QValidator::State DatePicker::state() const {
    return validate(lineEdit()->text());
}

QValidator::State DatePicker::validate(const QString& text) const {
    // Refused: what the picker showed as it was refused, told or not, and, until she is told, what it
    // shows over the part refused as she types on in the parts after it.
    if ((!m_refusedText.isEmpty() && text == m_refusedText) || (holding() && text == lineEdit()->text()))
        return QValidator::Invalid;
    QStringList p = text.split(u'-');
    while (p.size() < 3)
        p << QString();
    // The three left empty, where the picker takes that: the date is written by hand.
    if (m_takesNoDate && p[0].isEmpty() && p[1].isEmpty() && p[2].isEmpty())
        return QValidator::Acceptable;
    return judgeDateParts(p[0], p[1], p[2], minimumDate(), maximumDate()).isDate() ? QValidator::Acceptable
                                                                                   : QValidator::Intermediate;
}

bool DatePicker::leftEmpty() const {
    return state() == QValidator::Acceptable && !shownDate().isValid();
}

void DatePicker::showNoDate() {
    m_held.reset();
    m_refusal.reset();
    m_refusedText.clear();
    const QScopedValueRollback typing(m_typing, true);
    lineEdit()->setText(QStringLiteral("--"));
}

std::optional<DatePart> DatePicker::partRefused() const {
    if (state() != QValidator::Invalid)
        return std::nullopt;
    if (holding())
        return m_held->wrong;
    return m_refusal ? std::optional(m_refusal->wrong) : std::nullopt;
}

QStringList DatePicker::parts() const {
    QStringList p = lineEdit()->text().split(u'-');
    while (p.size() < 3)
        p << QString();
    return p.mid(0, 3);
}

QString DatePicker::shownPart(DatePart part) const {
    return parts().at(int(part));
}

QDate DatePicker::shownDate() const {
    // Parts refused hold no date until the part is typed again, whatever the others make.
    if (state() == QValidator::Invalid)
        return {};
    const QStringList p = parts();
    return judgeDateParts(p[0], p[1], p[2], minimumDate(), maximumDate()).date;
}

std::pair<int, int> DatePicker::spanOf(DatePart part) const {
    const QString text = lineEdit()->text();
    int from = 0;
    for (int i = 0; i < int(part); ++i) {
        const int dash = int(text.indexOf(u'-', from));
        if (dash < 0)
            return {int(text.size()), 0};
        from = dash + 1;
    }
    const int end = int(text.indexOf(u'-', from));
    return {from, (end < 0 ? int(text.size()) : end) - from};
}

DatePart DatePicker::partAt(int position) const {
    const QString before = lineEdit()->text().left(position);
    return DatePart(std::min<int>(int(before.count(u'-')), int(DatePart::Day)));
}

DatePart DatePicker::partAtCursor() const {
    return partAt(lineEdit()->hasSelectedText() ? lineEdit()->selectionStart()
                                                : lineEdit()->cursorPosition());
}

void DatePicker::showParts(const QStringList& shown, DatePart at) {
    const QScopedValueRollback typing(m_typing, true);
    lineEdit()->setText(shown.join(u'-'));
    const auto [from, length] = spanOf(at);
    lineEdit()->setCursorPosition(from + length);
}

void DatePicker::showPart(DatePart part, const QString& digits) {
    QStringList shown = parts();
    shown[int(part)] = digits;
    showParts(shown, part);
}

bool DatePicker::focusNextPrevChild(bool next) {
    // Past the date edit's own stepping from part to part, straight to the window's next control, once
    // what was typed is a date. The date edit steps through here for a typed separator too;
    // keyPressEvent takes those itself, so only Tab and Shift+Tab come here.
    if (hasFocus() && !isReadOnly() && !takeTyped(true))
        return true;
    return QWidget::focusNextPrevChild(next);
}

bool DatePicker::takeShown() {
    if (state() == QValidator::Invalid && refusalWaiting(this))
        return false; // told in its turn
    if (isReadOnly())
        return true;
    // Left with a date, the picker holds it; parts that make none are refused wherever the focus is.
    if (!hasFocus() && m_noDate.isEmpty())
        return true;
    if (!takeTyped(true))
        return false;
    // What is printed is the date the next typing begins from.
    tookDate();
    if (hasFocus())
        selectWholePart(partAtCursor());
    return true;
}

void DatePicker::tookDate() {
    // The three left empty hold no date to begin from: the calendar opens on the one before.
    if (m_noDate.isEmpty())
        m_earlier = date();
    m_movedOnByItself = false;
    m_partDigits.clear();
}

void DatePicker::selectPart(int part) {
    const DatePart at = partAtCursor();
    {
        const QScopedValueRollback typing(m_typing, true);
        interpretText(); // a part typed short ("1" for January) is taken as it stands
    }
    padShortParts();
    selectWholePart(part >= 0 && part <= int(DatePart::Day) ? DatePart(part) : at);
}

void DatePicker::padShortParts() {
    if (m_noDate.isEmpty())
        return;
    QStringList shown = parts();
    for (int i : {int(DatePart::Month), int(DatePart::Day)})
        if (shown[i].size() == 1 && shown[i] != u"0")
            shown[i].prepend(u'0');
    if (shown != parts())
        showParts(shown, partAtCursor());
}

DateVerdict DatePicker::judgeShown(bool leaving) const {
    QStringList shown = parts();
    // On to another part, each part is judged alone: a part rubbed out stands for any (she may type it
    // again, or rub out the others too, for a date written by hand), and a day the month shown lacks may
    // still be typed anew after it (2-28 over 12-31); both are judged once the picker is left.
    if (!leaving) {
        const QString any[3] = {QStringLiteral("2000"), QStringLiteral("01"), QStringLiteral("01")};
        for (int i = 0; i < 3; ++i)
            if (shown[i].isEmpty())
                shown[i] = any[i];
    }
    if (!leaving && isDigits(shown[0]) && isDigits(shown[2])) {
        const int year = shown[0].size() == 2 ? 2000 + shown[0].toInt() : shown[0].toInt();
        const QDate first(year, shown[1].toInt(), 1);
        if (first.isValid() && shown[2].toInt() > first.daysInMonth())
            shown[2] = QString::number(first.daysInMonth());
    }
    return judgeDateParts(shown[0], shown[1], shown[2], minimumDate(), maximumDate());
}

bool DatePicker::takeTwoDigitYear() {
    QStringList shown = parts();
    if (shown[0].size() != 2 || !isDigits(shown[0]))
        return false;
    // The other parts as shown: a day the month lacks is judged as the four-digit year's would be.
    shown[0] = QString::number(2000 + shown[0].toInt());
    showParts(shown, partAtCursor());
    return true;
}

bool DatePicker::takeTyped(bool leaving) {
    takeTwoDigitYear();
    if (leftEmpty())
        return true; // no date to take: it is written by hand
    const DateVerdict v = judgeShown(leaving);
    if (!v.isDate()) {
        if (leaving)
            padShortParts();
        refuse(v);
        return false;
    }
    if (leaving)
        takeDate(v.date);
    return true;
}

void DatePicker::takeDate(QDate judged) {
    if (m_noDate.isEmpty() && date() == judged)
        return; // held already
    const DatePart part = partAtCursor();
    {
        const QScopedValueRollback typing(m_typing, true);
        setDate(judged); // shown whole, a part typed short in two digits
    }
    selectWholePart(part);
}

void DatePicker::selectWholePart(DatePart part) {
    const auto [from, length] = spanOf(part);
    // The date edit moves a cursor that stands in a part rubbed out between two others ("2026--05") on
    // into the next part, where her digits would go: it is kept in the part, unheard.
    const std::optional<QSignalBlocker> unheard =
        length == 0 ? std::optional<QSignalBlocker>(lineEdit()) : std::nullopt;
    lineEdit()->setSelection(from + length, -length);
    m_partDigits.clear();
}

void DatePicker::sayRefused(const DateVerdict& refusal, bool selectNow, bool shown) {
    // What it shows stands refused; a date given whole that it did not take leaves it holding what it held.
    if (shown) {
        m_refusedText = lineEdit()->text();
        m_refusal = refusal;
    }
    // On a desktop the window is not active yet when the message closes: the focus comes back later,
    // and the part is selected then.
    const DatePart wrong = refusal.wrong;
    const auto partSelected = [this, wrong] {
        if (hasFocus())
            selectWholePart(wrong);
        else
            m_partOnReturn = wrong;
    };
    // Told once the cashier has stopped typing, of what the picker shows then, and only while it still
    // stands: a part typed again since, still being typed, is no refusal; a date given whole and not
    // taken stands while the picker shows what it showed.
    std::function<bool()> stillTrue;
    if (shown)
        stillTrue = [this] { return state() == QValidator::Invalid; };
    sayWhy(
        this, refusal.why, {},
        [this, partSelected] {
            m_held.reset();
            partSelected();
        },
        std::move(stillTrue));
    // What she typed stays hers to mend.
    if (shown)
        keepForMending(this);
    if (selectNow)
        partSelected();
}

void DatePicker::refuse(const DateVerdict& refusal, bool typed) {
    ++m_refusals;
    m_movedOnByItself = false;
    m_held.reset();
    sayRefused(refusal, true, typed);
    // Until she is told, a separator goes on from the part refused, so what she types on lands in the
    // parts after it; what she types into it is that part typed again. A date given whole is given again
    // whole.
    if (typed)
        m_held = refusal;
}

bool DatePicker::rubOutParts(QKeyEvent* e) {
    // The date edit keeps a selection over several parts as it was when it is rubbed out (the whole date
    // after Ctrl+A, Delete), and the year selected too, whose date "-03-15" would read as a year before
    // Christ: each part the selection covers is emptied, whole, as one part selected is.
    const bool rubs = ((e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete) &&
                       !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) ||
                      e->matches(QKeySequence::Cut);
    const QString selected = lineEdit()->selectedText();
    const int from = lineEdit()->selectionStart();
    const int first = int(partAt(from)), last = int(partAt(from + int(selected.size()) - 1));
    const bool wholePart =
        !selected.isEmpty() && spanOf(DatePart(first)) == std::pair(from, int(selected.size()));
    if (!rubs || isReadOnly() || (!selected.contains(u'-') && !wholePart))
        return false;
    e->accept();
    if (e->matches(QKeySequence::Cut))
        QGuiApplication::clipboard()->setText(selected);
    QStringList shown = parts();
    for (int i = first; i <= last; ++i)
        shown[i].clear();
    // A part refused and rubbed out is typed anew.
    if (m_held && int(m_held->wrong) >= first && int(m_held->wrong) <= last)
        m_held.reset();
    m_movedOnByItself = false;
    m_partDigits.clear();
    showParts(shown, DatePart(first));
    return true;
}

bool DatePicker::holding() const {
    return m_held && refusalWaiting(this);
}

DateVerdict DatePicker::pastedDate(const QString& pasted, bool* nothing) const {
    bool several = false;
    const QString item = pastedItem(pasted, &several);
    // Blanks around the date are no part of it, as in every box that takes a number (a sheet's cell may
    // hold them); what a box never takes is no part of it either.
    const QString text = several ? item : showableText(item).trimmed();
    *nothing = !several && showableText(item).isEmpty(); // nothing pasted, as in every box
    DateVerdict v = judgeWrittenDate(text, minimumDate(), maximumDate());
    v.wrong = DatePart::Year; // a date given whole is given again whole
    return v;
}

void DatePicker::pasteDate(const QString& pasted) {
    bool nothing = false;
    const DateVerdict v = pastedDate(pasted, &nothing);
    if (nothing)
        return;
    if (!v.isDate())
        return refuse(v, false); // the picker as it was
    setDate(v.date);
    tookDate(); // a date pasted whole is one the next typing begins from
    selectWholePart(DatePart::Year);
}

void DatePicker::keyPressEvent(QKeyEvent* e) {
    // A full-width digit or separator (an input method's full-width mode) is the key it stands for.
    if (e->text().size() == 1)
        if (const QString half = halfWidthFigures(e->text()); half != e->text()) {
            QKeyEvent k(e->type(), keyOf(half.front()), e->modifiers(), half, e->isAutoRepeat());
            keyPressEvent(&k);
            e->setAccepted(k.isAccepted());
            return;
        }
    if (e->matches(QKeySequence::Paste)) {
        e->accept();
        if (!isReadOnly())
            pasteDate(QGuiApplication::clipboard()->text());
        return;
    }
    // Alt+Down opens the calendar, as in every date box with one; the date edit would step the part.
    if (e->key() == Qt::Key_Down && (e->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier) {
        e->accept();
        openCalendar();
        return;
    }
    if (rubOutParts(e))
        return;
    // A selection over more than one part (the whole date, after Ctrl+A) is typed over from the part it
    // begins with, as a date typed from its start; the date edit would put the character in place of
    // the whole text and make no date of what follows.
    const QString selected = lineEdit()->selectedText();
    const bool typed = e->text().size() == 1 && typesText(e);
    if (typed && std::any_of(selected.begin(), selected.end(), [](QChar c) { return !isAsciiDigit(c); })) {
        selectWholePart(partAt(lineEdit()->selectionStart()));
        m_movedOnByItself = false;
    }
    const bool movedOnByItself = std::exchange(m_movedOnByItself, false);
    // Every key but the steps of Up and Down edits what is being typed.
    const bool step = e->key() == Qt::Key_Up || e->key() == Qt::Key_Down || e->key() == Qt::Key_PageUp ||
                      e->key() == Qt::Key_PageDown;
    const QScopedValueRollback typing(m_typing, !step);
    // A part refused and not told yet is held: a separator or an arrow goes on from it unjudged, so the keys
    // the cashier types on (the day after a month 13) land in the parts after it; the date is judged again
    // as she leaves the picker. What they change keeps the refusal standing, told of what the picker shows
    // then. A key typed into the part refused is that part typed again, as the message will ask: from then
    // on it is judged as any typing, and the refusal waiting, no longer true, is told nothing.
    const bool separator = e->text().size() == 1 && isDateSeparator(e->text().front());
    const bool arrow = (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right) &&
                       !(e->modifiers() & (Qt::ShiftModifier | Qt::AltModifier));
    std::optional<DateVerdict> retyped;
    const auto keepHeld = qScopeGuard([this, &retyped, before = lineEdit()->text()] {
        // A key that typed nothing (a letter) leaves the part as refused as it was.
        if (retyped && !m_held && lineEdit()->text() == before)
            m_held = retyped;
        if (holding() && lineEdit()->text() != before)
            sayRefused(*m_held, false);
    });
    // A Right or a separator straight after the picker moved on to the next part by itself is the one that
    // belongs after the part filled: it stays on the part reached, where the picker shows the selection.
    const bool stays = movedOnByItself && (separator || (arrow && e->key() == Qt::Key_Right));
    if (holding() && !isReadOnly()) {
        const DatePart part = partAtCursor();
        if (separator || arrow) {
            e->accept();
            if (!stays)
                selectPart(int(part) + (e->key() == Qt::Key_Left ? -1 : 1));
            return;
        }
        const bool edits = typed || e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete ||
                           e->matches(QKeySequence::Cut);
        if (edits && part == m_held->wrong)
            retyped = std::exchange(m_held, std::nullopt);
    }
    // A typed separator moves to the next part and never out of the picker (the date edit would step
    // through focusNextPrevChild, which leaves it, and after a part that moved on by itself would skip
    // the part just reached). After a part no date has ("0" for a month) the date is refused: taken, it
    // would put back the part's last value unseen. 年, 月 and 日 say which part the digits before them are:
    // after another part's ("12月" typed into the year) they make no date of that part.
    if (separator) {
        e->accept();
        const DatePart part = partAtCursor();
        const DatePart ended = movedOnByItself ? DatePart(std::max(int(part) - 1, 0)) : part;
        if (const std::optional<DatePart> named = partBefore(e->text().front()); named && *named != ended) {
            if (isReadOnly())
                return;
            // Shown as typed, so that the part holds no date until it is typed again.
            showPart(ended, shownPart(ended) + e->text());
            return refuse({{}, ended, noDateMessage()});
        }
        // Refused, it still goes on: what is typed after it is the next part's.
        if (!stays) {
            takeTyped(false);
            selectPart(int(part) + 1);
        }
        return;
    }
    // Nothing but digits and separators is typed into a date: any other character is a stray key, refused
    // here, for the date edit's parser lets one through over a text it has already refused (a letter over
    // a refused month 13).
    if (typed && !isAsciiDigit(e->text().front())) {
        e->accept();
        messages().beep();
        return;
    }
    // The date edit moves Left and Right a character at a time, and with Ctrl from part to part and out
    // of the control at its ends, through the same step as Tab; here both move from part to part and
    // never out.
    if (arrow) {
        e->accept();
        if (stays)
            return;
        const int part = int(partAtCursor());
        takeTyped(false);
        selectPart(part + (e->key() == Qt::Key_Right ? 1 : -1));
        return;
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !isReadOnly()) {
        if (!takeTyped(true)) {
            e->accept();
            return;
        }
        // The date is taken: what is typed from here on begins from it.
        tookDate();
    }
    const DatePart part = partAtCursor();
    // A digit typed over the part's selection starts it anew.
    if (lineEdit()->hasSelectedText())
        m_partDigits.clear();
    // What the box shows and where its cursor is: a key that changes neither was refused ("5" typed
    // over a day "05" changes only the selection).
    const auto state = [this] {
        return std::tuple(lineEdit()->text(), lineEdit()->cursorPosition(), lineEdit()->selectedText());
    };
    const auto before = state();
    const QStringList partsBefore = parts();
    QDateEdit::keyPressEvent(e);
    if (isReadOnly())
        return;
    const bool digit = e->text().size() == 1 && isAsciiDigit(e->text().front());
    const bool movedOn = partAtCursor() != part;
    m_movedOnByItself = digit && movedOn;
    const bool refused = state() == before;
    if (digit && !refused)
        m_partDigits += e->text();
    else if (!refused)
        m_partDigits = shownPart(partAtCursor()); // a digit rubbed out
    // The date edit drops a digit that would make a part no calendar has (a 13th month, 30 February)
    // without a sound, as it drops a letter, and one it cannot make a date of yet (a year "12", which no
    // 12xx follows). A letter is a stray key; a key refused changes nothing, a separator that belongs after
    // a part filled just before included. The digits typed count, not those shown ("3" shows as the day "03"
    // in February), and the part shows them: a digit that makes a part no calendar has is shown with the
    // message, the others as typed.
    if (digit) {
        // The digit is this part's, wherever the date edit put it (it carries one on into the next part
        // after a month of one digit from 2 up): a part is left only once it is whole, so a digit that
        // makes no value of it is refused with a word, never carried on.
        const QString digits = refused ? m_partDigits + e->text() : m_partDigits;
        QStringList typedParts = partsBefore;
        typedParts[int(part)] = digits;
        QString why;
        const PartTyping judged =
            judgeTypedPart(part, digits, shownPart(DatePart::Year), shownPart(DatePart::Month), minimumDate(),
                           maximumDate(), &why);
        // A digit past a day's two is no day either: a date typed whole into the day ("20270315" over its
        // "29") would else be the 20th, each digit after it dropped with a beep alone; she is told how a date
        // is typed.
        if (judged == PartTyping::Refused || (judged == PartTyping::Stray && isDigits(digits))) {
            showParts(typedParts, part);
            return refuse({{}, part, judged == PartTyping::Refused ? why : noDateMessage()});
        }
        if (judged == PartTyping::Fits) {
            // Shown as typed, in this part: the date edit moves on from a month of one digit from 2 up,
            // would show a day the month lacks as its last, and selects a digit typed into a part rubbed
            // out, which her next digit would replace.
            if (refused || movedOn || shownPart(part).toInt() != digits.toInt() ||
                lineEdit()->hasSelectedText()) {
                showParts(typedParts, part);
                m_partDigits = digits;
                m_movedOnByItself = false;
            }
            // A part that can take no further digit is left for the next, as a date typed whole goes on:
            // a year of four digits, a month of two. The year keeps its two digits until it is left ("123"
            // is no year, not 2012 and March).
            const bool full = part == DatePart::Year    ? digits.size() == 4
                              : part == DatePart::Month ? digits.size() == 2
                                                        : false;
            if (full) {
                selectPart(int(part) + 1);
                m_movedOnByItself = true;
            }
            if (partAtCursor() != part)
                m_partDigits.clear();
            return;
        }
    }
    if (movedOn)
        m_partDigits.clear();
    if (typed && refused) {
        m_movedOnByItself = movedOnByItself;
        messages().beep();
    }
}

void DatePicker::openCalendar() {
    if (isReadOnly())
        return;
    // Where the date edit finds its button under a press.
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QPointF button =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this).center();
    QMouseEvent press(QEvent::MouseButtonPress, button, mapToGlobal(button), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QDateEdit::mousePressEvent(&press);
}

void DatePicker::inputMethodEvent(QInputMethodEvent* e) {
    // What an input method composes is not shown: a date takes digits and separators only. What it gives
    // is typed a character at a time, its full-width digits and separators as the keys they stand for, 年,
    // 月 and 日 as separators.
    e->accept();
    if (isReadOnly())
        return;
    // Given whole, a date or several lines or cells is judged as its paste is; one part's (11月 in the
    // month) is typed. Anything else given at once is refused as a paste that is no date, the picker as it
    // was: given to the year, "12.5" or "12月" is no year, and typed it would make the year 2012.
    const QString commit = e->commitString();
    if (isPastedCommit(commit)) {
        bool several = false, nothing = false;
        pastedItem(commit, &several);
        // A date written whole that no calendar has ("2026年2月30日") is refused as its paste is, naming why.
        if (const DateVerdict v = pastedDate(commit, &nothing);
            several || v.isDate() || v.why != noDateMessage())
            return pasteDate(commit);
        if (!isOnePart(commit, partAtCursor()))
            return refuse({{}, partAtCursor(), noDateMessage()}, false);
    }
    // After a character refused with the message, the rest goes too: the date is typed again.
    const int refusals = m_refusals;
    for (QChar c : commit) {
        if (m_refusals != refusals)
            break;
        QKeyEvent typed(QEvent::KeyPress, keyOf(c), Qt::NoModifier, QString(c));
        keyPressEvent(&typed);
    }
}

bool DatePicker::event(QEvent* e) {
    // The date edit hands the input method's events to its line unseen by inputMethodEvent.
    if (e->type() == QEvent::InputMethod) {
        inputMethodEvent(static_cast<QInputMethodEvent*>(e));
        return true;
    }
    return QDateEdit::event(e);
}

void DatePicker::stepBy(int steps) {
    // The part the cursor is in steps, the others as shown: the date edit would step its last date, and
    // put under a month or year stepped the day it lacks as the month's last. A part stepped that the
    // others make no date of (Up on January under the 31st) is refused as a typed one; a day steps within
    // its month.
    const DatePart part = partAtCursor();
    // A step of the part refused would mend the date without a word (31 under February stepped to its
    // 28th, a month 13 to 12): refused, the picker as it was, the refusal standing to be told.
    if (const std::optional<DatePart> refused = partRefused(); refused && *refused == part) {
        messages().beep();
        if (!refusalWaiting(this))
            sayRefused(*m_refusal);
        return;
    }
    takeTwoDigitYear();
    QStringList shown = parts();
    int lowest = 0, highest = 0;
    if (!stepBounds(shown, part, &lowest, &highest)) {
        messages().beep(); // nothing to step: a part rubbed out or half typed
        return;
    }
    const int value = std::clamp(shown[int(part)].toInt() + steps, lowest, highest);
    shown[int(part)] = part == DatePart::Year ? QString::number(value)
                                              : QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    const DateVerdict v = judgeDateParts(shown[0], shown[1], shown[2], minimumDate(), maximumDate());
    if (!v.isDate()) {
        showParts(shown, part);
        return refuse(v);
    }
    {
        const QScopedValueRollback keep(m_typing, true);
        setDate(v.date);
    }
    selectWholePart(part);
    // Stepped outside any typing, the date is one the next typing begins from.
    if (!m_typing)
        tookDate();
}

bool DatePicker::stepBounds(const QStringList& shown, DatePart part, int* lowest, int* highest) const {
    const QString& value = shown[int(part)];
    if (!isDigits(value) || (part == DatePart::Year && value.size() != 4 && value.size() != 2))
        return false;
    *lowest = 1;
    *highest = 12;
    if (part == DatePart::Year) {
        *lowest = minimumDate().year();
        *highest = maximumDate().year();
    } else if (part == DatePart::Day) {
        const QDate first(shown[0].size() == 2 ? 2000 + shown[0].toInt() : shown[0].toInt(), shown[1].toInt(),
                          1);
        *highest = first.isValid() ? first.daysInMonth() : 31;
    }
    return true;
}

QAbstractSpinBox::StepEnabled DatePicker::stepEnabled() const {
    // From the parts shown: the date edit would step from its last date.
    const QStringList shown = parts();
    const DatePart part = partAtCursor();
    if (isReadOnly())
        return {};
    // The part refused takes no step, and says so when one is tried (stepBy).
    if (const std::optional<DatePart> refused = partRefused(); refused && *refused == part)
        return StepUpEnabled | StepDownEnabled;
    int lowest = 0, highest = 0;
    if (!stepBounds(shown, part, &lowest, &highest))
        return {};
    int value = shown[int(part)].toInt();
    if (part == DatePart::Year && shown[0].size() == 2)
        value += 2000;
    StepEnabled steps;
    if (value < highest)
        steps |= StepUpEnabled;
    if (value > lowest)
        steps |= StepDownEnabled;
    return steps;
}

void DatePicker::focusInEvent(QFocusEvent* e) {
    // Back from the calendar or from another window, the typing goes on where it was: the digits typed
    // still stand. Coming in anew, the typing begins from the date shown; parts that make none keep the
    // date they were typed over.
    const Qt::FocusReason r = e->reason();
    // Back from the calendar: what it shows now, stepped through or picked, the boxes that show the
    // picker's date show too.
    if (r == Qt::PopupFocusReason && std::exchange(m_inCalendar, false))
        noteShown();
    if (r != Qt::PopupFocusReason && r != Qt::ActiveWindowFocusReason) {
        m_movedOnByItself = false;
        m_partDigits.clear();
        if (m_noDate.isEmpty())
            m_earlier = date();
    }
    // The date edit selects its last part when entered by Shift+Tab, so a date typed whole would go into
    // the day; entered from either side it selects the year, and takes the date as it is shown.
    if (r == Qt::BacktabFocusReason) {
        QFocusEvent asTab(e->type(), Qt::TabFocusReason);
        QDateEdit::focusInEvent(&asTab);
    } else {
        QDateEdit::focusInEvent(e);
    }
    if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason)
        selectWholePart(DatePart::Year);
    // Back after a refusal, however the focus came (the window made active again keeps the part it
    // had): the part got wrong is typed again.
    if (const std::optional<DatePart> part = std::exchange(m_partOnReturn, std::nullopt))
        selectWholePart(*part);
}

void DatePicker::focusOutEvent(QFocusEvent* e) {
    // Leaving for another control, the parts typed are judged as Tab judges them; parts that make no date
    // stay as typed (the date edit, which would show its last date again, shows them), so whatever the
    // click goes on to do reads no date, and the refusal is told once the click is over, the focus taken
    // back. (Tab and Shift+Tab refuse before they leave.)
    const Qt::FocusReason r = e->reason();
    if (r == Qt::PopupFocusReason) {
        watchCalendar();
        QCalendarWidget* calendar = calendarWidget();
        m_inCalendar = calendar && calendar->window()->isVisible();
        // The calendar opens on the month shown (where the parts make none, on the date they were typed
        // over); a day is the picker's only once it is picked.
        if (m_inCalendar && !m_noDate.isEmpty()) {
            const DateVerdict near = judgeShown(false);
            const QSignalBlocker quiet(calendar);
            calendar->setSelectedDate(near.isDate() && !parts().contains(QString()) ? near.date : m_earlier);
        }
    }
    bool refused = false;
    DateVerdict left;
    // Left still showing what was refused, there is nothing new to judge: the refusal service tells it
    // again where she left it herself, and says nothing where the program moved the keyboard.
    const bool asRefused = !m_refusedText.isEmpty() && lineEdit()->text() == m_refusedText;
    if (!isReadOnly() && !asRefused &&
        (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason ||
         r == Qt::ShortcutFocusReason || r == Qt::OtherFocusReason)) {
        takeTwoDigitYear();
        left = judgeShown(true);
        refused = !left.isDate() && !leftEmpty();
        if (refused)
            padShortParts();
        else if (left.isDate())
            takeDate(left.date);
    }
    QDateEdit::focusOutEvent(e);
    if (refused)
        sayRefused(left);
}

void DatePicker::watchCalendar() {
    QCalendarWidget* calendar = calendarWidget();
    if (!calendar || std::exchange(m_watchingCalendar, true))
        return;
    // A day picked in the calendar is the cashier's own, also where it is the one shown or the date edit's
    // last one.
    for (auto picked : {&QCalendarWidget::clicked, &QCalendarWidget::activated})
        connect(calendar, picked, this, [this](QDate day) {
            setDate(day);
            tookDate();
        });
}

void DatePicker::contextMenuEvent(QContextMenuEvent* e) {
    // The box's menu, its 粘贴 taking the clipboard as the keys do (the date edit would drop every form of
    // date but its own), with the date edit's steps.
    const QPoint at = e->reason() == QContextMenuEvent::Mouse
                          ? e->globalPos()
                          : mapToGlobal(QPoint(e->pos().x(), 0)) + QPoint(width() / 2, height() / 2);
    showBoxMenu(
        lineEdit(), at, [this](const QString& text) { pasteDate(text); },
        [this](QMenu* menu) {
            menu->addSeparator();
            const StepEnabled steps = stepEnabled();
            menu->addAction(QAbstractSpinBox::tr("&Step up"), this, [this] { stepBy(1); })
                ->setEnabled(steps & StepUpEnabled);
            menu->addAction(QAbstractSpinBox::tr("Step &down"), this, [this] { stepBy(-1); })
                ->setEnabled(steps & StepDownEnabled);
        });
    e->accept();
}

void DatePicker::dragEnterEvent(QDragEnterEvent* e) {
    if (!isReadOnly() && e->mimeData()->hasText())
        e->acceptProposedAction();
}

void DatePicker::dragMoveEvent(QDragMoveEvent* e) {
    if (!isReadOnly() && e->mimeData()->hasText())
        e->acceptProposedAction();
}

void DatePicker::dropEvent(QDropEvent* e) {
    if (isReadOnly() || !e->mimeData()->hasText())
        return;
    const QString text = e->mimeData()->text();
    bool nothing = false;
    const DateVerdict v = pastedDate(text, &nothing);
    if (v.isDate()) {
        e->acceptProposedAction();
        pasteDate(text);
        return;
    }
    // Refused once the drop is over, so the program the text was dragged from is not held up while the
    // message is open.
    e->ignore();
    if (!nothing)
        refuse(v, false);
}

bool DatePicker::eventFilter(QObject* watched, QEvent* e) {
    if (watched != lineEdit())
        return QDateEdit::eventFilter(watched, e);
    // The input method's text reaches the picker's own line too.
    if (e->type() == QEvent::InputMethod) {
        inputMethodEvent(static_cast<QInputMethodEvent*>(e));
        return true;
    }
    // A click puts the cursor inside a part, where a typed digit would make a date no calendar has and be
    // dropped; here a click selects the whole part it lands on, so what is typed next replaces it.
    if (e->type() == QEvent::MouseButtonPress) {
        m_movedOnByItself = false;
        const auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::LeftButton && m->modifiers() == Qt::NoModifier) {
            selectWholePart(partAt(lineEdit()->cursorPositionAt(m->position().toPoint())));
            return true;
        }
    }
    // The middle button pastes the selection where the desktop has one: as every paste.
    if (isSelectionPaste(e) && !isReadOnly()) {
        pasteDate(selectionText());
        return true;
    }
    return QDateEdit::eventFilter(watched, e);
}

} // namespace ui
