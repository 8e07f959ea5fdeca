#include "platform/ui/DatePicker.h"

#include "platform/ui/InputFilter.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PointerFocus.h"
#include "platform/ui/Refusals.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <algorithm>
#include <tuple>
#include <utility>

namespace ui {

namespace {

const QString kNoDate = QStringLiteral("日期不对，请按 2026-11-05 的格式重输！");

// The separators a date is written with: the one the picker shows, the two others in common use and the
// words of a date written the Chinese way.
bool isSeparator(const QString& text) {
    return text == u"-" || text == u"/" || text == u"." || text == u"年" || text == u"月" || text == u"日";
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// A year written with two digits is this century's.
int fullYear(const QString& digits) {
    return digits.size() == 2 ? 2000 + digits.toInt() : digits.toInt();
}

// The date a text is written as: eight digits ("20261006"), year, month and day between separators
// ("2026-1-5", "2026/10/02", "2026.1.5") or in words ("2026年10月3日"), the year of four digits or
// two. Invalid for any other text, and for a month or day no calendar has.
QDate writtenDate(const QString& text) {
    static const QRegularExpression forms[] = {
        QRegularExpression(QRegularExpression::anchoredPattern(u"([0-9]{4})([0-9]{2})([0-9]{2})")),
        QRegularExpression(
            QRegularExpression::anchoredPattern(u"([0-9]{4}|[0-9]{2})[-/.]([0-9]{1,2})[-/.]([0-9]{1,2})")),
        QRegularExpression(
            QRegularExpression::anchoredPattern(u"([0-9]{4}|[0-9]{2})年([0-9]{1,2})月([0-9]{1,2})日?")),
    };
    for (const QRegularExpression& form : forms)
        if (const QRegularExpressionMatch m = form.match(text); m.hasMatch())
            return QDate(fullYear(m.captured(1)), m.captured(2).toInt(), m.captured(3).toInt());
    return {};
}

} // namespace

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent), m_earlier(date()), m_day(date().day()) {
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    lineEdit()->installEventFilter(this);
    setAcceptDrops(true); // a date dragged in is taken as a pasted one
    watchCompositions();
    connect(this, &QDateEdit::dateChanged, this, [this](QDate d) {
        if (m_typing)
            return;
        m_earlier = d;
        m_day = d.day();
    });
    // Crossed by the pointer, the picker is left once the cashier goes on to another control of the window.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (m_refusalPending && !tellingRefusal() && now && now->window() == window() &&
            !takesFocusWithPointer(now)) {
            m_refusalPending = false;
            sayRefused();
        }
    });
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
    if (std::exchange(m_refusalPending, false) || refusalWaiting(this)) {
        sayRefused();
        return false;
    }
    if (!hasFocus() || isReadOnly())
        return true;
    if (!takeTyped(true))
        return false;
    // What is printed is the date to come back to.
    tookDate();
    setSelectedSection(currentSection());
    return true;
}

void DatePicker::tookDate() {
    m_earlier = date();
    m_day = m_earlier.day();
    m_movedOnByItself = false;
    m_partDigits.clear();
}

void DatePicker::selectPart(int part) {
    {
        const QScopedValueRollback typing(m_typing, true);
        interpretText(); // a part typed short ("1" for January) is taken as it stands
    }
    if (part >= 0 && part < sectionCount())
        setCurrentSectionIndex(part);
    setSelectedSection(currentSection());
    m_partDigits.clear();
}

bool DatePicker::takesText() const {
    // As the date edit itself judges the text when it takes it: a text it would only mend to its last
    // date is not taken.
    QString text = lineEdit()->text();
    int pos = lineEdit()->cursorPosition();
    if (validate(text, pos) == QValidator::Acceptable)
        return true;
    const QString typed = text;
    fixup(text);
    return text != typed && validate(text, pos) == QValidator::Acceptable;
}

bool DatePicker::takeTwoDigitYear(const QString& year) {
    if (year.size() != 2 || !isAsciiDigit(year[0]) || !isAsciiDigit(year[1]))
        return false;
    // The other parts as shown; a day the month lacks becomes its last, as when a four-digit year is
    // typed.
    const QDate month(fullYear(year), sectionText(MonthSection).toInt(), 1);
    const int day = sectionText(DaySection).toInt();
    if (!month.isValid() || day < 1)
        return false;
    const QScopedValueRollback typing(m_typing, true);
    const int part = currentSectionIndex();
    setDate(month.addDays(std::min(day, month.daysInMonth()) - 1));
    setCurrentSectionIndex(part);
    return true;
}

bool DatePicker::takeTyped(bool leaving) {
    takeTwoDigitYear(sectionText(YearSection));
    // A day the date edit mended unseen for a month or year typed is no day the cashier gave.
    if (!takesText() || (leaving && sectionText(DaySection).toInt() != m_day)) {
        refuse();
        return false;
    }
    const QScopedValueRollback typing(m_typing, true);
    interpretText();
    return true;
}

void DatePicker::selectFirstPart() {
    setCurrentSectionIndex(0);
    setSelectedSection(currentSection());
    m_partDigits.clear();
}

void DatePicker::showEarlierDate() {
    m_movedOnByItself = false;
    m_day = m_earlier.day();
    const QScopedValueRollback typing(m_typing, true);
    setDate(m_earlier); // shows it again also where it is the date held, a part typed over it
}

void DatePicker::sayRefused() {
    // On a desktop the window is not active yet when the message closes: the focus comes back later,
    // and the year is selected then.
    const auto yearSelected = [this] {
        if (hasFocus())
            selectFirstPart();
        else
            m_yearOnReturn = true;
    };
    // Told once the cashier has stopped typing; what she types meanwhile is typed from the year.
    sayWhy(this, kNoDate, {}, yearSelected);
    yearSelected();
}

void DatePicker::refuse() {
    ++m_refusals;
    showEarlierDate();
    sayRefused();
}

QDate DatePicker::pastedDate(const QString& pasted, bool* nothing) const {
    bool several = false;
    const QString item = pastedItem(pasted, &several);
    // Blanks around the date are no part of it, as in every box that takes a number (a sheet's cell may
    // hold them); what a box never takes is no part of it either.
    const QString text = several ? item : showableText(item).trimmed();
    *nothing = !several && showableText(item).isEmpty(); // nothing pasted, as in every box
    const QDate d = writtenDate(text);
    return d.isValid() && d >= minimumDate() && d <= maximumDate() ? d : QDate();
}

void DatePicker::pasteDate(const QString& pasted) {
    bool nothing = false;
    const QDate d = pastedDate(pasted, &nothing);
    if (nothing)
        return;
    if (!d.isValid())
        return refuse();
    m_movedOnByItself = false;
    setDate(d);
    m_earlier = d; // a date pasted whole is one to come back to
    selectFirstPart();
}

void DatePicker::keyPressEvent(QKeyEvent* e) {
    if (e->matches(QKeySequence::Paste)) {
        e->accept();
        if (!isReadOnly())
            pasteDate(QGuiApplication::clipboard()->text());
        return;
    }
    // A selection over more than one part (the whole date, after Ctrl+A) is typed over from the part it
    // begins with, as a date typed from its start; the date edit would put the character in place of
    // the whole text and make no date of what follows.
    const QString selected = lineEdit()->selectedText();
    const bool typed = e->text().size() == 1 && e->text().front().isPrint() &&
                       !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (typed && std::any_of(selected.begin(), selected.end(), [](QChar c) { return !isAsciiDigit(c); })) {
        lineEdit()->setCursorPosition(lineEdit()->selectionStart());
        setSelectedSection(currentSection());
        m_partDigits.clear();
        m_movedOnByItself = false;
    }
    const bool movedOnByItself = std::exchange(m_movedOnByItself, false);
    // Every key but the steps of Up and Down edits what is being typed.
    const bool step = e->key() == Qt::Key_Up || e->key() == Qt::Key_Down || e->key() == Qt::Key_PageUp ||
                      e->key() == Qt::Key_PageDown;
    const QScopedValueRollback typing(m_typing, !step);
    // A typed separator moves to the next part and never out of the picker (the date edit would step
    // through focusNextPrevChild, which leaves it, and after a part that moved on by itself would skip
    // the part just reached). After a part no date has ("0" for a month) the date is refused: taken, it
    // would put back the part's last value unseen.
    if (isSeparator(e->text())) {
        e->accept();
        const int part = currentSectionIndex();
        if (!movedOnByItself && takeTyped(false))
            selectPart(part + 1);
        return;
    }
    // The date edit moves Left and Right a character at a time, and with Ctrl from part to part and out
    // of the control at its ends, through the same step as Tab; here both move from part to part and
    // never out.
    const bool left = e->key() == Qt::Key_Left, right = e->key() == Qt::Key_Right;
    if ((left || right) && !(e->modifiers() & (Qt::ShiftModifier | Qt::AltModifier))) {
        e->accept();
        const int part = currentSectionIndex();
        if (takeTyped(false))
            selectPart(part + (right ? 1 : -1));
        return;
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !isReadOnly()) {
        if (!takeTyped(true)) {
            e->accept();
            return;
        }
        // The date is taken: what is refused from here on goes back to it.
        tookDate();
    }
    const int part = currentSectionIndex();
    // A digit typed over the part's selection starts it anew.
    if (lineEdit()->hasSelectedText())
        m_partDigits.clear();
    // What the box shows and where its cursor is: a key that changes neither was refused ("5" typed
    // over a day "05" changes only the selection).
    const auto state = [this] {
        return std::tuple(lineEdit()->text(), lineEdit()->cursorPosition(), lineEdit()->selectedText());
    };
    const auto before = state();
    QDateEdit::keyPressEvent(e);
    if (isReadOnly())
        return;
    const bool digit = e->text().size() == 1 && isAsciiDigit(e->text().front());
    const bool movedOn = currentSectionIndex() != part;
    m_movedOnByItself = digit && movedOn;
    const bool refused = state() == before;
    // The cashier's own day, typed or rubbed out.
    if (!refused && !step && sectionAt(part) == DaySection)
        m_day = sectionText(DaySection).toInt();
    if (digit && !refused)
        m_partDigits += e->text();
    else if (!refused)
        m_partDigits = sectionText(currentSection()); // a digit rubbed out
    // A year the date edit can make no date of as it goes on ("12", which no 12xx follows) is two digits
    // of this century's: taken so, the month is next.
    if (digit && refused && sectionAt(part) == YearSection && m_partDigits.size() == 1 &&
        takeTwoDigitYear(m_partDigits + e->text())) {
        selectPart(part + 1);
        m_movedOnByItself = true;
        return;
    }
    // The date edit drops a digit that would make a part no calendar has (a 13th month, 30 February)
    // without a sound, as it drops a letter, or mends the part to one it has (29 February 2025 becomes
    // the 28th): either is a date that is no date. A letter, or a digit past the digits a part has, is a
    // stray key. A key refused changes nothing, a separator that belongs after a part filled just
    // before included; the digits typed count, not those shown ("3" shows as the day "03" in
    // February).
    const int width = sectionAt(part) == YearSection ? 4 : 2;
    if (digit && (refused ? m_partDigits.size() < width
                          : sectionText(sectionAt(part)).toInt() != m_partDigits.toInt()))
        return refuse();
    if (movedOn)
        m_partDigits.clear();
    if (typed && refused) {
        m_movedOnByItself = movedOnByItself;
        messages().beep();
    }
}

void DatePicker::inputMethodEvent(QInputMethodEvent* e) {
    // What an input method composes is not shown: a date takes digits and separators only. What it gives
    // is typed a character at a time, its wide digits as digits, 年, 月 and 日 as separators.
    e->accept();
    if (isReadOnly())
        return;
    // After a character refused with the message, the rest goes too: the date is typed again.
    const int refusals = m_refusals;
    for (QChar c : e->commitString()) {
        if (m_refusals != refusals)
            break;
        if (c >= u'０' && c <= u'９')
            c = QChar(u'0' + (c.unicode() - u'０'));
        const int key = isAsciiDigit(c) ? Qt::Key_0 + (c.unicode() - u'0') : Qt::Key_unknown;
        QKeyEvent typed(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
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
    // A step of the month or the year that the day does not fit (Up on January under the 31st) would mend
    // the day unseen: refused as a typed date no calendar has.
    const Section stepped = currentSection();
    const int dayBefore = sectionText(DaySection).toInt();
    const bool typing = m_typing;
    {
        const QScopedValueRollback keep(m_typing, true);
        QDateEdit::stepBy(steps);
    }
    if (stepped != DaySection && sectionText(DaySection).toInt() != dayBefore)
        return refuse();
    m_day = sectionText(DaySection).toInt();
    if (!typing)
        m_earlier = date();
}

void DatePicker::focusInEvent(QFocusEvent* e) {
    m_movedOnByItself = false;
    m_partDigits.clear();
    m_earlier = date();
    m_day = m_earlier.day();
    // The date edit selects its last part when entered by Shift+Tab, so a date typed whole would go into
    // the day; entered from either side it selects the year, and takes the date as it is shown.
    if (e->reason() == Qt::BacktabFocusReason) {
        QFocusEvent asTab(e->type(), Qt::TabFocusReason);
        QDateEdit::focusInEvent(&asTab);
    } else {
        QDateEdit::focusInEvent(e);
    }
    // Back after a refusal, however the focus came (the window made active again keeps the part it
    // had): the date is typed again from its year.
    if (std::exchange(m_yearOnReturn, false))
        selectFirstPart();
}

void DatePicker::focusOutEvent(QFocusEvent* e) {
    // Leaving for another control with a part no date has, the date edit would show its last date again
    // without a word, and that holds the parts typed before. The picker shows the date it had before
    // the typing began at once, so whatever the click goes on to do reads that date, and says so once
    // the click is over, taking the focus back. (Tab and Shift+Tab refuse before they leave.)
    const Qt::FocusReason r = e->reason();
    bool refused = false;
    if (!isReadOnly() &&
        (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason ||
         r == Qt::ShortcutFocusReason || r == Qt::OtherFocusReason)) {
        takeTwoDigitYear(sectionText(YearSection));
        refused = !takesText() || sectionText(DaySection).toInt() != m_day;
        if (refused)
            showEarlierDate();
    }
    QDateEdit::focusOutEvent(e);
    if (!refused)
        return;
    // Only crossed by the pointer on its way to the print button, the picker is not left yet: it says so
    // at the click there, or once the cashier goes on from there.
    if (pointerMovesFocus())
        m_refusalPending = true;
    else
        sayRefused();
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
    if (pastedDate(text, &nothing).isValid()) {
        e->acceptProposedAction();
        pasteDate(text);
        return;
    }
    // Refused once the drop is over, so the program the text was dragged from is not held up while the
    // message is open.
    e->ignore();
    if (!nothing)
        refuse();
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
            lineEdit()->setCursorPosition(lineEdit()->cursorPositionAt(m->position().toPoint()));
            setSelectedSection(currentSection());
            m_partDigits.clear();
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
