#include "platform/ui/DatePicker.h"

#include "platform/ui/BoxKind.h"
#include "platform/ui/DateJudge.h"
#include "platform/ui/InputFilter.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Refusals.h"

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
#include <QScopedValueRollback>
#include <algorithm>
#include <tuple>
#include <utility>

namespace ui {

namespace {

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The key of a character typed as a keyboard of half-width digits and separators types it.
int keyOf(QChar c) {
    if (isAsciiDigit(c))
        return Qt::Key_0 + (c.unicode() - u'0');
    return c == u'-'   ? Qt::Key_Minus
           : c == u'/' ? Qt::Key_Slash
           : c == u'.' ? Qt::Key_Period
                       : Qt::Key_unknown;
}

// The part a section of the picker's text shows.
DatePart partOf(QDateTimeEdit::Section s) {
    return s == QDateTimeEdit::YearSection    ? DatePart::Year
           : s == QDateTimeEdit::MonthSection ? DatePart::Month
                                              : DatePart::Day;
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
    if (refusalWaiting(this))
        return false; // told in its turn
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

DateVerdict DatePicker::judgeShown(bool leaving) const {
    // A day the date edit mended unseen for a month or year typed is no day the cashier gave.
    const QString day = leaving ? QString::number(m_day) : sectionText(DaySection);
    return judgeDateParts(sectionText(YearSection), sectionText(MonthSection), day, m_earlier, minimumDate(),
                          maximumDate());
}

bool DatePicker::takeTwoDigitYear(const QString& year) {
    if (year.size() != 2 || !isAsciiDigit(year[0]) || !isAsciiDigit(year[1]))
        return false;
    // The other parts as shown; a day the month lacks becomes its last, as when a four-digit year is
    // typed.
    const QDate month(2000 + year.toInt(), sectionText(MonthSection).toInt(), 1);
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
    const DateVerdict v = judgeShown(leaving);
    if (!v.isDate()) {
        refuse(v);
        return false;
    }
    const QScopedValueRollback typing(m_typing, true);
    interpretText();
    takeOwnDay(v.date);
    return true;
}

void DatePicker::takeOwnDay(QDate judged) {
    // The date edit mended the day under a month typed before (the 31st under February): where the month
    // shown now has the cashier's own day, it is hers.
    if (judged.isValid() && date() != judged) {
        const QScopedValueRollback typing(m_typing, true);
        const int part = currentSectionIndex();
        setDate(judged);
        setCurrentSectionIndex(part);
    }
}

void DatePicker::selectWholePart(DatePart part) {
    for (int i = 0; i < sectionCount(); ++i)
        if (partOf(sectionAt(i)) == part)
            setCurrentSectionIndex(i);
    setSelectedSection(currentSection());
    m_partDigits.clear();
}

void DatePicker::showEarlierDate() {
    m_movedOnByItself = false;
    m_day = m_earlier.day();
    const QScopedValueRollback typing(m_typing, true);
    setDate(m_earlier); // shows it again also where it is the date held, a part typed over it
}

void DatePicker::sayRefused(const DateVerdict& refusal) {
    // On a desktop the window is not active yet when the message closes: the focus comes back later,
    // and the part is selected then.
    const DatePart wrong = refusal.wrong;
    const auto partSelected = [this, wrong] {
        if (hasFocus())
            selectWholePart(wrong);
        else
            m_partOnReturn = wrong;
    };
    // Told once the cashier has stopped typing; what she types meanwhile is typed from the part got wrong.
    sayWhy(this, refusal.why, {}, partSelected);
    partSelected();
}

void DatePicker::refuse(const DateVerdict& refusal, bool typed) {
    ++m_refusals;
    showEarlierDate();
    sayRefused(refusal);
    // Nor do the keys typed after the refused one fill the date shown again before she is told (a date
    // given whole is typed again whole).
    if (typed)
        holdTyping(this);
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
        return refuse(v, false);
    setDate(v.date);
    tookDate(); // a date pasted whole is one to come back to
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
    // A selection over more than one part (the whole date, after Ctrl+A) is typed over from the part it
    // begins with, as a date typed from its start; the date edit would put the character in place of
    // the whole text and make no date of what follows.
    const QString selected = lineEdit()->selectedText();
    const bool typed = e->text().size() == 1 && typesText(e);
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
    if (e->text().size() == 1 && isDateSeparator(e->text().front())) {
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
    if (digit) {
        const DatePart typedPart = partOf(sectionAt(part));
        const QString digits = refused ? m_partDigits + e->text() : m_partDigits;
        QString why;
        const PartTyping judged =
            judgeTypedPart(typedPart, digits, sectionText(YearSection), sectionText(MonthSection),
                           minimumDate(), maximumDate(), &why);
        if (judged == PartTyping::Refused)
            return refuse({{}, typedPart, why});
        // What the date edit cannot show as typed is no date either.
        if (judged == PartTyping::Fits && (refused || sectionText(sectionAt(part)).toInt() != digits.toInt()))
            return refuse({{}, typedPart, noDateMessage()});
    }
    if (movedOn)
        m_partDigits.clear();
    if (typed && refused) {
        m_movedOnByItself = movedOnByItself;
        messages().beep();
    }
}

void DatePicker::inputMethodEvent(QInputMethodEvent* e) {
    // What an input method composes is not shown: a date takes digits and separators only. What it gives
    // is typed a character at a time, its full-width digits and separators as the keys they stand for, 年,
    // 月 and 日 as separators.
    e->accept();
    if (isReadOnly())
        return;
    // Given whole, a date or several lines or cells is judged as its paste is; the rest (a part, 11月) is
    // typed.
    const QString commit = e->commitString();
    if (isPastedCommit(commit)) {
        bool several = false, nothing = false;
        pastedItem(commit, &several);
        if (several || pastedDate(commit, &nothing).isDate())
            return pasteDate(commit);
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
    // A step of the month or the year puts the day shown under it: where that is not the cashier's own
    // day (one a month typed before made the date edit mend), her day it is. A month or year stepped that
    // lacks her day (Up on January under the 31st) would mend it unseen: refused as a typed date no
    // calendar has.
    const Section stepped = currentSection();
    const bool typing = m_typing;
    {
        const QScopedValueRollback keep(m_typing, true);
        QDateEdit::stepBy(steps);
    }
    if (stepped == DaySection) {
        m_day = sectionText(DaySection).toInt();
    } else if (sectionText(DaySection).toInt() != m_day) {
        DateVerdict v = judgeDateParts(sectionText(YearSection), sectionText(MonthSection),
                                       QString::number(m_day), m_earlier, minimumDate(), maximumDate());
        if (!v.isDate()) {
            v.wrong = partOf(stepped);
            return refuse(v);
        }
        const QScopedValueRollback keep(m_typing, true);
        setDate(v.date);
        setCurrentSection(stepped);
        setSelectedSection(stepped);
    }
    if (!typing)
        m_earlier = date();
}

void DatePicker::focusInEvent(QFocusEvent* e) {
    // Back from the calendar or from another window, the typing goes on where it was: the digits typed,
    // and the day the cashier gave, still stand.
    if (e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason) {
        m_movedOnByItself = false;
        m_partDigits.clear();
        m_earlier = date();
        m_day = m_earlier.day();
    }
    // The date edit selects its last part when entered by Shift+Tab, so a date typed whole would go into
    // the day; entered from either side it selects the year, and takes the date as it is shown.
    if (e->reason() == Qt::BacktabFocusReason) {
        QFocusEvent asTab(e->type(), Qt::TabFocusReason);
        QDateEdit::focusInEvent(&asTab);
    } else {
        QDateEdit::focusInEvent(e);
    }
    // Back after a refusal, however the focus came (the window made active again keeps the part it
    // had): the part got wrong is typed again.
    if (const std::optional<DatePart> part = std::exchange(m_partOnReturn, std::nullopt))
        selectWholePart(*part);
}

void DatePicker::focusOutEvent(QFocusEvent* e) {
    // Leaving for another control with a part no date has, the date edit would show its last date again
    // without a word, and that holds the parts typed before. The picker shows the date it had before
    // the typing began at once, so whatever the click goes on to do reads that date, and says so once
    // the click is over, taking the focus back. (Tab and Shift+Tab refuse before they leave.)
    const Qt::FocusReason r = e->reason();
    if (r == Qt::PopupFocusReason)
        watchCalendar();
    bool refused = false;
    DateVerdict left;
    if (!isReadOnly() &&
        (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason ||
         r == Qt::ShortcutFocusReason || r == Qt::OtherFocusReason)) {
        takeTwoDigitYear(sectionText(YearSection));
        left = judgeShown(true);
        refused = !left.isDate();
        if (refused)
            showEarlierDate();
        else if (sectionText(DaySection).toInt() != m_day)
            takeOwnDay(left.date);
    }
    QDateEdit::focusOutEvent(e);
    // Only crossed by the pointer on its way to the print button, the picker is not left yet: the refusal
    // is told at the click there, or once the cashier goes on from there.
    if (refused)
        sayRefused(left);
}

void DatePicker::watchCalendar() {
    QCalendarWidget* calendar = calendarWidget();
    if (!calendar || std::exchange(m_watchingCalendar, true))
        return;
    // A day picked in the calendar is the cashier's own, also where it is the one shown.
    for (auto picked : {&QCalendarWidget::clicked, &QCalendarWidget::activated})
        connect(calendar, picked, this, [this] {
            if (date() == calendarWidget()->selectedDate())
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
