#include "engine/VoucherEntry.h"

#include "engine/Amount.h"
#include "engine/Capitals.h"
#include "engine/EntryRules.h"
#include "engine/FittingBoxes.h"
#include "engine/MendWords.h"
#include "engine/ProgramContext.h"
#include "engine/VoucherControls.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/KeptReads.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/boxes/BoxKind.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/boxes/InputFilter.h"
#include "platform/ui/boxes/NumberBox.h"
#include "platform/ui/boxes/Refusals.h"
#include "platform/ui/boxes/TextArea.h"
#include "platform/ui/boxes/TextList.h"
#include "platform/ui/dates/DateJudge.h"
#include "platform/ui/dates/DatePartBox.h"
#include "platform/ui/dates/DatePicker.h"
#include "platform/ui/messages/Messages.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QSet>

#include <algorithm>
#include <memory>
#include <utility>

namespace engine {

namespace {
// Selects the text of a box of a date part whole, told of its refusal: what she types next replaces it.
std::function<void()> selectsWhole(QWidget* box) {
    return [line = QPointer<QLineEdit>(qobject_cast<QLineEdit*>(box))] {
        if (line)
            line->selectAll();
    };
}
} // namespace

VoucherEntry::VoucherEntry(const VoucherDesign& design, VoucherControls& controls)
    : m_design(design), m_controls(controls), m_twice(valuesPrintedTwice(design)) {}

void VoucherEntry::wireDate() {
    const DateDesign& d = m_design.date;
    if (auto* picker = m_controls.ctl<ui::DatePicker>(d.picker)) {
        // A voucher's date may be left to the pen: the picker's three parts emptied print none, and the
        // history keeps none.
        picker->setTakesNoDate(true);
        // A change of what the picker shows shows it in digits; a date typed into a box on the picture,
        // in the words the boxes showed it in.
        QObject::connect(picker, &ui::DatePicker::shownChanged, m_handlers.context(),
                         [this] { showPickerDate(m_typedOnPicture && m_pickerCapitals); });
        if (auto* lower = m_controls.ctl<ui::CheckBox>(d.lowerTick))
            QObject::connect(lower, &ui::CheckBox::toggledByAnyone, m_handlers.context(),
                             [this](bool set) { showPickerDate(!set); });
        // The boxes that show the picker's date on the picture print it: a date typed there is the
        // picker's (a part refused there is shown among the picker's parts), so what prints and what is
        // stored are one date. What the picker shows then, the boxes show in their words, the one she types
        // in aside.
        const auto asTyped = m_handlers.whileHere([this](const ui::DatePartBox::PickerChange& change) {
            const QScopedValueRollback typed(m_typedOnPicture, true);
            change();
            showPickerDate(m_pickerCapitals);
        });
        using Holds = ui::DatePartBox::Holds;
        const std::pair<QString, Holds> shown[] = {{d.yearBox, Holds::Year},
                                                   {d.monthBox, Holds::Month},
                                                   {d.dayBox, Holds::Day},
                                                   {d.pickerTextBox, Holds::WholeDate}};
        // A box only the program writes shows the picker's date and takes nothing.
        const QSet<QString> readOnly = readOnlyBoxes(m_design);
        for (const auto& [name, holds] : shown)
            if (QWidget* box = m_controls.control(name);
                !readOnly.contains(name) &&
                (qobject_cast<QLineEdit*>(box) || qobject_cast<ui::TextArea*>(box)))
                ui::DatePartBox::attach(
                    box, picker, holds, asTyped, [](ui::DatePart part, const QString& digits) {
                        return part == ui::DatePart::Year ? yearToCapital(digits) : monthDayToCapital(digits);
                    });
    }
    for (const DateBoxes& b : typedDates()) {
        // A date box too narrow for its digits at its font would scroll the first digit out of sight.
        for (int part = 0; part < 3; ++part)
            if (auto* box = m_controls.ctl<QLineEdit>(b.parts[part]))
                fitDigitsToBox(box, part == 0 && !d.twoDigitYear ? 4 : 2);
        // The parts of a date are number boxes (entryRules): they refuse what is no number in their own
        // words, and a year typed past its four digits with the length message (the box holds more, so that
        // it is told, not stopped with a beep at the fourth).
        if (auto* year = ui::NumberBox::of(m_controls.control(b.parts[0])))
            year->judgeAlso(m_handlers.whileHere([this, b](const QString& after) -> std::function<void()> {
                if (after.size() <= 4)
                    return {};
                return m_handlers.whileHere([this, b] { refusePart(b, 0, yearLengthMessage, {}, false); });
            }));
        judgeWhenLeft(b);
        for (int part = 0; part < 3; ++part)
            if (auto* box = m_controls.ctl<QLineEdit>(b.parts[part])) {
                ui::clickSelectsPart(box);
                // The copy is judged for what is typed into it; what the date writes there is judged where
                // it was typed.
                QObject::connect(box, &QLineEdit::textChanged, m_handlers.context(), [this, b, part] {
                    if (!m_copying)
                        dateBoxChanged(b, part);
                });
                // A part no date has alone (the month 0), or of a length the form cannot print, is told once
                // its edit is over (the print tells it too), not at every digit of it; a year half typed
                // waits for her to come back.
                ui::whenEditEnds(box, m_handlers.whileHere([this, b, part] { partEnded(b, part); }),
                                 ui::WindowLeft::WaitsForHer);
            }
    }
    // The copy follows the date: a number or nothing, as the date's own boxes take it.
    const DateBoxes date = dateBoxes(false), copy = dateBoxes(true);
    for (int part = 0; part < 3; ++part)
        if (!copy.parts[part].isEmpty())
            copyOnChange(BoxCopy{date.parts[part], copy.parts[part], true});
}

VoucherEntry::DateBoxes VoucherEntry::dateBoxes(bool copy) const {
    const DateDesign& d = m_design.date;
    if (!copy)
        return {{d.yearBox, d.monthBox, d.dayBox}, {d.yearCaps, d.monthCaps, d.dayCaps}};
    DateBoxes b;
    for (int part = 0; part < qMin<qsizetype>(3, d.copyBoxes.size()); ++part)
        b.parts[part] = d.copyBoxes[part];
    b.copy = true;
    return b;
}

QList<VoucherEntry::DateBoxes> VoucherEntry::typedDates() const {
    const DateDesign& d = m_design.date;
    QList<DateBoxes> dates;
    for (const QStringList& parts : engine::typedDates(m_design)) {
        if (parts == QStringList{d.yearBox, d.monthBox, d.dayBox}) {
            dates << dateBoxes(false);
        } else if (parts == d.copyBoxes) {
            dates << dateBoxes(true);
        } else {
            DateBoxes other;
            for (int part = 0; part < 3; ++part)
                other.parts[part] = parts[part];
            other.other = true;
            dates << other;
        }
    }
    return dates;
}

void VoucherEntry::partEnded(const DateBoxes& b, int part) {
    const auto why = m_handlers.whileHere([this, b, part] { return partRefusal(b, part); });
    if (const QString now = why(); !now.isEmpty())
        refusePart(b, part, now, [why] { return !why().isEmpty(); });
}

QString VoucherEntry::partRefusal(const DateBoxes& b, int part) const {
    if (const QString length = lengthRefusal(b, part); !length.isEmpty())
        return length;
    // A part rubbed out is judged with the others once she leaves the three: she may be emptying them all,
    // for a date written by hand.
    if (part == 0)
        return {};
    return ui::partAloneRefusal(ui::DatePart(part), m_controls.textOf(b.parts[part]), QDate(1, 1, 1),
                                QDate(9999, 12, 31));
}

QString VoucherEntry::lengthRefusal(const DateBoxes& b, int part) const {
    const DateDesign& d = m_design.date;
    // The capitals of a part too long or too short cannot be written; a typed date prints each part as
    // typed, so a year of two digits ("26") would print 26 where the form has four (and the history keeps
    // 2026).
    if (b.parts[0].isEmpty())
        return {};
    const QString text = m_controls.textOf(b.parts[part]);
    if (part == 0)
        return !text.isEmpty() && text.size() != 4 && !d.twoDigitYear ? yearLengthMessage : QString();
    return text.size() > 2 ? monthDayLengthMessage : QString();
}

void VoucherEntry::copyOnChange(const BoxCopy& b) {
    m_controls.onTextChanged(b.source, m_handlers.context(), [this, b](const QString& text) {
        if (b.numberOrEmpty && !text.isEmpty() && !isNumber(text))
            return; // the source's own check refuses it; the copy keeps what it had
        const QScopedValueRollback copying(m_copying, true);
        m_controls.setTextOf(b.target, text);
    });
}

void VoucherEntry::wireLists() {
    for (const BoxCopy& b : m_design.boxCopies)
        copyOnChange(b);
    // A value a list fills into two boxes is the copy the history keeps: the other copy follows what she
    // types over it, as a box's copy does. (The list writes every copy, so a pick makes them one again.)
    for (const PrintedCopy& c : m_twice.copies)
        if (std::none_of(m_design.boxCopies.begin(), m_design.boxCopies.end(),
                         [&c](const BoxCopy& b) { return b.source == c.kept && b.target == c.other; }))
            copyOnChange(BoxCopy{c.kept, c.other});
    for (const ListCopy& c : m_design.listCopies)
        if (auto* combo = m_controls.ctl<ui::ComboBox>(c.list)) {
            const auto copy = [this, combo, targets = c.targets] {
                for (const QString& t : targets)
                    m_controls.setTextOf(t, combo->text());
            };
            QObject::connect(combo, &ui::ComboBox::changed, m_handlers.context(), copy);
            QObject::connect(combo, &ui::ComboBox::chosen, m_handlers.context(), copy);
        }
    for (int i = 0; i < m_design.parties.size(); ++i) {
        const PartySide& p = m_design.parties[i];
        auto* names = m_controls.ctl<ui::ComboBox>(p.nameList);
        auto* accounts = m_controls.ctl<ui::ComboBox>(p.accountList);
        if (!names || !accounts)
            continue;
        QObject::connect(names, &ui::ComboBox::changed, m_handlers.context(), [this, i](const QString& t) {
            m_controls.setTextOf(m_design.parties[i].nameBox, t);
        });
        QObject::connect(accounts, &ui::ComboBox::changed, m_handlers.context(), [this, i](const QString& t) {
            m_controls.setTextOf(m_design.parties[i].accountBox, t);
        });
        QObject::connect(names, &ui::ComboBox::chosen, m_handlers.context(),
                         [this, i](int) { lookUpPartyName(m_design.parties[i]); });
        QObject::connect(accounts, &ui::ComboBox::chosen, m_handlers.context(),
                         [this, i](int) { lookUpPartyAccount(m_design.parties[i]); });
    }
}

void VoucherEntry::loadDate() {
    const DateDesign& d = m_design.date;
    if (auto* picker = m_controls.ctl<ui::DatePicker>(d.picker)) {
        picker->setDate(QDate::currentDate());
        showPickerDate(false);
    }
    // Every date typed on the picture starts as the day of loading (its copy follows it).
    const QDate today = QDate::currentDate();
    const QString year = QString::number(today.year());
    for (const DateBoxes& b : typedDates()) {
        if (b.copy)
            continue;
        m_controls.setTextOf(b.parts[0], d.twoDigitYear ? year.right(2) : year);
        m_controls.setTextOf(b.parts[1], padTwoDigits(QString::number(today.month())));
        m_controls.setTextOf(b.parts[2], padTwoDigits(QString::number(today.day())));
    }
    if (d.picker.isEmpty() && d.style == DateStyle::Capitals) {
        m_controls.setTextOf(d.yearCaps, yearToCapital(m_controls.textOf(d.yearBox)));
        m_controls.setTextOf(d.monthCaps, monthDayToCapital(m_controls.textOf(d.monthBox)));
        m_controls.setTextOf(d.dayCaps, monthDayToCapital(m_controls.textOf(d.dayBox)));
    }
}

void VoucherEntry::dateBoxChanged(const DateBoxes& b, int part) {
    const DateDesign& d = m_design.date;
    const QString text = m_controls.textOf(b.parts[part]);
    // Told only while the parts still make no date (the month retyped after it may make one).
    // Her keys until she is told make nothing else of the part she typed that is refused; one refused
    // again as she types another part is hers to type again.
    const auto refuse = [&](int refused, const QString& message) {
        refusePart(b, refused, message, m_handlers.whileHere([this, b] {
            int wrong = 0;
            return !impossibleDate(b, true, &wrong).isEmpty();
        }));
        if (refused == part)
            ui::holdTyping(m_controls.control(b.parts[refused]));
    };
    if (!text.isEmpty() && !isNumber(text))
        return; // the part has said so itself
    int refused = part;
    const QString why = impossibleDate(b, true, &refused);
    // The capitals follow the part as typed, a refused one too (the month 13 is 壹拾叁): the face stands as
    // the stub's part does, and nothing prints until the date is one.
    if (d.style == DateStyle::Capitals && !b.caps[part].isEmpty())
        m_controls.setTextOf(b.caps[part], part == 0 ? yearToCapital(text) : monthDayToCapital(text));
    if (part > 0 && !why.isEmpty())
        refuse(refused, why);
}

QString VoucherEntry::impossibleDate(const DateBoxes& b, bool typing, int* part) const {
    if (b.parts[0].isEmpty() || b.parts[1].isEmpty() || b.parts[2].isEmpty())
        return {};
    const QString parts[3] = {m_controls.textOf(b.parts[0]), m_controls.textOf(b.parts[1]),
                              m_controls.textOf(b.parts[2])};
    if (typing) {
        // As it is typed, each part alone: a month or a day that no digit typed after it makes one (the
        // month 13, the day 32, "00"). The boxes stand in the form's order, so the parts beside it may still
        // be typed after it (the month 2 over the 31st): the three are judged as a date once she leaves them
        // (judgeWhenLeft), a part whose length is wrong once its edit ends, and all of it at the print.
        for (const ui::DatePart p : {ui::DatePart::Month, ui::DatePart::Day}) {
            QString why;
            if (ui::judgeTypedPart(p, parts[int(p)], {}, {}, QDate(1, 1, 1), QDate(9999, 12, 31), &why) ==
                ui::PartTyping::Refused) {
                *part = int(p);
                return why;
            }
        }
        return {};
    }
    // A part whose capitals cannot be written, or that would print otherwise than the history keeps it:
    // refused before the print, the first such part told.
    for (int p = 0; p < 3; ++p)
        if (const QString why = lengthRefusal(b, p); !why.isEmpty()) {
            *part = p;
            return why;
        }
    // A typed date is a calendar date, a year of two digits this century's, or nothing at all (the
    // cashier writes the date by hand). Judged as the print begins, the first wrong part told.
    if (parts[0].isEmpty() && parts[1].isEmpty() && parts[2].isEmpty())
        return {};
    // In the one judge's words for each fault, as every date of the program is told: a part left empty
    // beside the others named as empty.
    const ui::DateVerdict v = ui::judgeDateParts(parts[0], parts[1], parts[2]);
    *part = int(v.wrong);
    return v.why;
}

void VoucherEntry::judgeWhenLeft(const DateBoxes& b) {
    QList<QLineEdit*> boxes;
    for (const QString& name : b.parts)
        if (auto* box = m_controls.ctl<QLineEdit>(name))
            boxes << box;
    if (boxes.isEmpty())
        return;
    // Whether she has typed into them since the three last made a date: boxes she only passes through, or
    // that the window fills, are left to the print.
    const auto typed = std::make_shared<bool>(false);
    for (QLineEdit* box : boxes)
        QObject::connect(box, &QLineEdit::textEdited, m_handlers.context(), [typed] { *typed = true; });
    const auto stillNoDate = m_handlers.whileHere([this, b] {
        int part = 0;
        return !impossibleDate(b, false, &part).isEmpty();
    });
    QObject::connect(
        qApp, &QApplication::focusChanged, m_handlers.context(),
        [this, b, boxes, typed, stillNoDate](QWidget* old, QWidget* now) {
            const auto inDate = [&boxes](const QWidget* w) {
                return std::any_of(boxes.begin(), boxes.end(),
                                   [w](const QLineEdit* box) { return box == w; });
            };
            if (!*typed || !inDate(old) || inDate(now) || !ui::movedByHerWithin(old->window(), old, now))
                return;
            // The copy on the form's other part, and a further date, are judged only where
            // they print, as the print judges them. Refused, the three are judged again as she
            // next leaves them, typed again or not.
            if (((b.copy || b.other) && !m_controls.prints(b.parts[0])) || readyToPrint(b, stillNoDate))
                *typed = false;
        });
}

bool VoucherEntry::dateReadyToPrint() {
    for (const DateBoxes& b : typedDates())
        if ((!(b.copy || b.other) || m_controls.prints(b.parts[0])) && !readyToPrint(b))
            return false;
    return true;
}

bool VoucherEntry::readyToPrint(const DateBoxes& b, std::function<bool()> stillTrue) {
    int part = 0;
    const QString why = impossibleDate(b, false, &part);
    if (why.isEmpty())
        return true;
    // Refused at the print, it stands while the boxes make no date.
    if (!stillTrue)
        stillTrue = m_handlers.whileHere([this, b] {
            int wrong = 0;
            return !impossibleDate(b, false, &wrong).isEmpty();
        });
    refusePart(b, part, why, std::move(stillTrue));
    return false;
}

void VoucherEntry::refusePart(const DateBoxes& b, int part, const QString& why,
                              std::function<bool()> stillTrue, bool kept) {
    QWidget* w = m_controls.control(b.parts[part]);
    if (!w)
        return;
    ui::sayWhy(w, datePartWords(m_design, b.copy, why), ui::messageCaption(), selectsWhole(w),
               std::move(stillTrue));
    // What she typed stays in the box for her to type again.
    if (kept)
        ui::keepForMending(w);
}

namespace {
// How a refusal names two copies of one value: "<other part><what>“<other>”与<kept part><what>“<kept>”不同".
QString twoCopiesMessage(const CopyParts& parts, const QString& what, const QString& kept,
                         const QString& other) {
    return QStringLiteral("%1%2“%3”与%4%2“%5”不同，请重输！").arg(parts.other, what, other, parts.kept, kept);
}
} // namespace

bool VoucherEntry::copiesAgree() {
    const CopyParts& parts = m_design.copyParts;
    // A slip that prints its date on two parts prints only one date: the two make the same date (a part
    // written "7" or "07" alike), or both are empty.
    const DateBoxes date = dateBoxes(false), copy = dateBoxes(true);
    if (m_controls.prints(copy.parts[0])) {
        const auto texts = [this](const DateBoxes& b) {
            return QStringList{m_controls.textOf(b.parts[0]), m_controls.textOf(b.parts[1]),
                               m_controls.textOf(b.parts[2])};
        };
        const auto written = [](const QStringList& t) {
            return t.join(QString()).isEmpty() ? QString()
                                               : QStringLiteral("%1年%2月%3日").arg(t[0], t[1], t[2]);
        };
        // The first part whose value differs; -1 where the two make one date.
        const auto differing = [texts, date, copy] {
            const QStringList kept = texts(date), other = texts(copy);
            const ui::DateVerdict k = ui::judgeDateParts(kept[0], kept[1], kept[2]);
            if (kept == other ||
                (k.isDate() && k.date == ui::judgeDateParts(other[0], other[1], other[2]).date))
                return -1;
            for (int part = 0; part < 3; ++part)
                if (kept[part].isEmpty() != other[part].isEmpty() ||
                    kept[part].toInt() != other[part].toInt())
                    return part;
            return 0;
        };
        if (const int part = differing(); part >= 0) {
            if (QWidget* w = m_controls.control(copy.parts[part]))
                ui::sayWhy(w,
                           twoCopiesMessage(parts, QStringLiteral("日期"), written(texts(date)),
                                            written(texts(copy))),
                           ui::messageCaption(), selectsWhole(w),
                           m_handlers.whileHere([differing] { return differing() >= 0; }));
            return false;
        }
    }
    // The date in capitals where the cashier may type over it (a transfer cheque's face): it prints only
    // while it is a writing of what the date's parts make that the banks take: the converter's, or a month
    // from 3 to 9 without the 零 the converter puts before it (only 壹, 贰 and 壹拾 must have one); 貳 and 陸
    // as for an amount; nothing before it, which would leave a gap to write into. A writing of the right
    // part the banks do not take (壹拾 for the 10th, 二〇二六) is told what to write for the part, and the
    // part is selected, as the words name it whole; another number (叁拾 for the 3rd) is another date, told
    // as such, naming both.
    const DateDesign& d = m_design.date;
    const QSet<QString> programs = readOnlyBoxes(m_design);
    const QString caps[3] = {d.yearCaps, d.monthCaps, d.dayCaps};
    const auto saysPart = [this, date](int part, const QString& capitals) {
        const QString digits = m_controls.textOf(date.parts[part]);
        const QString written = part == 0 ? yearToCapital(digits) : monthDayToCapital(digits);
        const QString text = inConvertersCharacters(withoutBlanksAfter(capitals));
        if (text == written)
            return true;
        const int month = digits.toInt();
        return part == 1 && month >= 3 && month <= 9 && QStringLiteral("零") + text == written;
    };
    for (int part = 0; part < 3 && d.picker.isEmpty() && d.style == DateStyle::Capitals; ++part) {
        if (programs.contains(caps[part]) || !m_controls.prints(caps[part]))
            continue;
        const auto differs = m_handlers.whileHere(
            [this, caps, part, saysPart] { return !saysPart(part, m_controls.printedText(caps[part])); });
        if (!differs())
            continue;
        QStringList shown, figures;
        for (int p = 0; p < 3; ++p) {
            shown << m_controls.printedText(caps[p]);
            figures << m_controls.textOf(date.parts[p]);
        }
        const auto dated = [](const QStringList& p) {
            return QStringLiteral("%1年%2月%3日").arg(p[0], p[1], p[2]);
        };
        const QString hers = shown[part];
        const QList<WritingFault> faults = datePartFaults(hers, figures[part], ui::DatePart(part));
        if (QWidget* w = m_controls.control(caps[part]))
            ui::sayWhy(w,
                       faults.isEmpty() ? QStringLiteral("大写日期“%1”与小写日期 %2 不符，请重输！")
                                              .arg(dated(shown), dated(figures))
                                        : QStringLiteral("大写日期“%1”中%2，请重输！")
                                              .arg(dated(shown), rewriteWords(hers, faults)),
                       ui::messageCaption(), selectsPrinted(w), differs);
        return false;
    }
    // A party, a purpose or any value printed on two parts: the texts the page prints.
    const auto printed = [this](const QString& box) { return m_controls.printedText(box); };
    for (const PrintedCopy& c : m_twice.copies) {
        if (!m_controls.prints(c.other) || printed(c.kept) == printed(c.other))
            continue;
        if (QWidget* w = m_controls.control(c.other))
            ui::sayWhy(w, twoCopiesMessage(parts, c.what, printed(c.kept), printed(c.other)),
                       ui::messageCaption(), {},
                       m_handlers.whileHere([printed, c] { return printed(c.kept) != printed(c.other); }));
        return false;
    }
    return true;
}

void VoucherEntry::showPickerDate(bool capitals) {
    const DateDesign& d = m_design.date;
    auto* picker = m_controls.ctl<ui::DatePicker>(d.picker);
    if (!picker)
        return;
    m_pickerCapitals = capitals;
    // The date the picker holds; where it holds none (a month typed that lacks the day, a part refused),
    // the parts it shows, as the cashier typed them: never a date from before her typing.
    const QDate date = picker->shownDate();
    const QString y = date.isValid() ? QString::number(date.year()) : picker->shownPart(ui::DatePart::Year);
    const QString m = date.isValid() ? QString::number(date.month()) : picker->shownPart(ui::DatePart::Month);
    const QString day = date.isValid() ? QString::number(date.day()) : picker->shownPart(ui::DatePart::Day);
    // The box the cashier types in keeps what she types: the picker shows it.
    const auto show = [this](const QString& box, const QString& text) {
        if (auto* typed = dynamic_cast<ui::DatePartBox*>(ui::BoxKind::of(m_controls.control(box)));
            !typed || !typed->isBeingTyped())
            m_controls.setTextOf(box, text);
    };
    show(d.yearBox, capitals ? yearToCapital(y) : y);
    show(d.monthBox, capitals ? monthDayToCapital(m) : padTwoDigits(m));
    show(d.dayBox, capitals ? monthDayToCapital(day) : padTwoDigits(day));
    if (!d.pickerTextBox.isEmpty()) {
        QString text = d.pickerTextFormat;
        text.replace(QStringLiteral("yyyy"), y)
            .replace(QStringLiteral("MM"), padTwoDigits(m))
            .replace(QStringLiteral("dd"), padTwoDigits(day));
        // A date left to the pen shows nothing, not its separators.
        show(d.pickerTextBox, picker->leftEmpty() ? QString() : text);
    }
}

namespace {
// The non-empty values of a column of a query as a box would take them, in the query's order; with
// `once` each once, ASCII letter case aside as the database compares names, as its first row has it;
// none, and `*read` false, when the query fails. Reading in row order and leaving out repeats here cost
// a hundred thousand payees less than half of what grouping them in SQL and ordering the groups by
// their first row did.
ui::TextList columnValues(const QString& column, const QString& sql, const QVariantList& params,
                          bool once = false, bool* read = nullptr) {
    ui::TextList values;
    if (read)
        *read = false;
    auto rows = program().openCursor(sql, params);
    if (!rows)
        return values;
    const int c = rows->columnIndex(column);
    while (c >= 0 && rows->next()) {
        const QString value = ui::showableText(rows->text(c));
        if (!value.isEmpty())
            values.append(value);
    }
    if (!rows->error().isEmpty()) {
        program().showSqlError(rows->error());
        return {};
    }
    // Repeats are left out once all is read: a lookup as each value comes would reach all over a
    // table far larger than the processor's cache, for a hundred thousand payees the dearest part of
    // the read.
    if (once)
        values.removeRepeats();
    if (read)
        *read = true;
    return values;
}

// How a whole column is listed: every row's value, or each value once (see Repeats).
enum class Listing { EveryRow, OnceRarelyRepeated, OnceOftenRepeated };

// The lists of the last few whole columns read (a window's lists, on a database or two): a voucher
// opened again lists a hundred thousand payees without reading them again, as long as their table
// stays as it was.
db::KeptReads<ui::TextList>& keptColumns() {
    static db::KeptReads<ui::TextList> kept(8);
    return kept;
}

// The non-empty values of a column of `table` as a box would take them, in the order saved, listed as
// `listing` says: the list kept from an earlier read while the table has not changed since, else read.
ui::TextList tableColumn(const QString& table, const QString& column, Listing listing) {
    db::Connection* conn = program().connection();
    // Taken before the read: a change made while reading makes the next mark differ.
    const auto mark = db::KeptReads<ui::TextList>::markOf(conn, table);
    const QString key =
        QStringLiteral("%1\n%2\n%3").arg(table.toCaseFolded(), column.toCaseFolded()).arg(int(listing));
    if (const ui::TextList* earlier = keptColumns().find(key, mark))
        return *earlier;
    const QString t = db::quotedName(table), c = db::quotedName(column);
    const QString sql = listing == Listing::OnceOftenRepeated
                            ? QStringLiteral("SELECT %1 FROM %2 GROUP BY %1 ORDER BY min(rowid)").arg(c, t)
                            : QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(c, t);
    bool read = false;
    ui::TextList values = columnValues(column, sql, {}, listing == Listing::OnceRarelyRepeated, &read);
    if (read)
        keptColumns().keep(key, mark, values);
    return values;
}
} // namespace

void VoucherEntry::setEntries(const QString& list, const ui::TextList& entries) {
    auto* combo = m_controls.ctl<QComboBox>(list);
    if (!combo)
        return;
    const QString text = combo->currentText();
    // The list shows the texts as read: a box's own model would make an item object, its data and a
    // copy of the text for every entry, which for a hundred thousand payees costs far more than
    // reading them.
    auto* names = qobject_cast<ui::TextListModel*>(combo->model());
    if (!names) {
        names = new ui::TextListModel(combo);
        combo->setModel(names);
    }
    names->setTexts(entries);
    combo->setEditText(text);
}

void VoucherEntry::fillList(const QString& list, const QString& column, const QString& sql,
                            const QVariantList& params) {
    if (m_controls.ctl<QComboBox>(list))
        setEntries(list, columnValues(column, sql, params));
}

void VoucherEntry::fillListOnce(const QString& list, const QString& table, const QString& column,
                                Repeats repeats) {
    if (m_controls.ctl<QComboBox>(list))
        setEntries(list, tableColumn(table, column,
                                     repeats == Repeats::Often ? Listing::OnceOftenRepeated
                                                               : Listing::OnceRarelyRepeated));
}

namespace {
const QString kPayee = QStringLiteral("payee");
const QString kPartyName = QStringLiteral("收款人全称");
const QString kPartyAccounts =
    QStringLiteral("SELECT 收款人帐号 FROM payee WHERE 收款人全称 = ? ORDER BY rowid");
const QString kPartyRow =
    QStringLiteral("SELECT * FROM payee WHERE 收款人全称 = ? AND 收款人帐号 = ? ORDER BY rowid");
} // namespace

void VoucherEntry::loadParties() {
    if (m_design.parties.isEmpty())
        return;
    for (const PartySide& p : m_design.parties)
        for (const QString& l : {p.nameList, p.accountList})
            if (auto* c = m_controls.ctl<ui::ComboBox>(l)) {
                c->clear();
                c->setText(QString());
            }
    // Both sides list the same names, read once: each once in the order they were first saved, or
    // once a row.
    const ui::TextList names = tableColumn(
        kPayee, kPartyName, m_design.partyNamesPerRow ? Listing::EveryRow : Listing::OnceRarelyRepeated);
    for (const PartySide& p : m_design.parties)
        setEntries(p.nameList, names);
    // A side's accounts are those of the name it shows; with none chosen, none (not those of a payee kept
    // without a name).
    for (const PartySide& p : m_design.parties)
        if (const QString name = m_controls.textOf(p.nameList); !name.isEmpty())
            fillList(p.accountList, QStringLiteral("收款人帐号"), kPartyAccounts, {name});
}

void VoucherEntry::fillPayeeNames(const QString& list) {
    fillListOnce(list, kPayee, kPartyName, Repeats::Rarely);
}

void VoucherEntry::fillPurposes(const QString& list) {
    fillList(list, QStringLiteral("用途"), QStringLiteral("SELECT 用途 FROM purpose ORDER BY rowid"));
}

QString VoucherEntry::remittanceKind() const {
    return !m_controls.isTicked(QStringLiteral("Chk_General")) &&
                   m_controls.isTicked(QStringLiteral("Chk_Urgency"))
               ? QStringLiteral("加急")
               : QStringLiteral("普通");
}

void VoucherEntry::fillPartyPlace(const PartySide& p, const QString& name, const QString& account,
                                  bool bankOnly) {
    auto rs = program().runSql(kPartyRow, {name, account});
    if (!rs || rs->isEOF())
        return; // no such row: the boxes keep what they hold
    m_controls.setTextOf(p.bankBox, rs->text(QStringLiteral("收款人开户银行")));
    if (bankOnly)
        return;
    m_controls.setTextOf(p.provinceBox, rs->text(QStringLiteral("省")));
    m_controls.setTextOf(p.cityBox, rs->text(QStringLiteral("市")));
    m_controls.setTextOf(p.addressBox, rs->text(QStringLiteral("地址")));
}

void VoucherEntry::lookUpPartyName(const PartySide& p) {
    auto* accounts = m_controls.ctl<ui::ComboBox>(p.accountList);
    const QString name = m_controls.textOf(p.nameList);
    accounts->clear();
    accounts->setText(QString());
    auto rs = program().runSql(kPartyAccounts, {name});
    if (rs && !rs->isEOF()) {
        const QString first = ui::showableText(rs->text(QStringLiteral("收款人帐号")));
        accounts->setText(first);
        for (; !rs->isEOF(); rs->moveNext())
            if (const QString a = ui::showableText(rs->text(QStringLiteral("收款人帐号"))); !a.isEmpty())
                accounts->addItem(a);
        accounts->setEditText(first); // adding the first entry would show it instead
    }
    fillPartyPlace(p, name, accounts->text());
    m_controls.setTextOf(p.nameBox, name);
}

void VoucherEntry::lookUpPartyAccount(const PartySide& p) {
    const QString account = m_controls.textOf(p.accountList);
    fillPartyPlace(p, m_controls.textOf(p.nameList), account, p.accountPickFillsBankOnly);
    m_controls.setTextOf(p.accountBox, account);
    if (p.accountPickFillsName)
        m_controls.setTextOf(p.nameBox, m_controls.textOf(p.nameList));
}

} // namespace engine
