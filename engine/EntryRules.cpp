#include "engine/EntryRules.h"

#include "engine/PrintedTwice.h"
#include "engine/TextLengths.h"

#include <algorithm>
#include <initializer_list>

namespace engine {

namespace {

bool takesText(ControlKind k) {
    return k == ControlKind::TextBox || k == ControlKind::TextArea || k == ControlKind::ComboBox;
}

bool endsWithOneOf(const QString& column, std::initializer_list<const char*> ends) {
    return std::any_of(ends.begin(), ends.end(),
                       [&](const char* end) { return column.endsWith(QString::fromUtf8(end)); });
}

// A history column that keeps a party's name or account.
bool keepsAPartysNameOrAccount(const QString& column) {
    return endsWithOneOf(column, {"全称", "户名", "收款人", "缴款人", "帐号", "账号"});
}

// A history column that keeps a party's name, account, bank or place, or a purpose.
bool keepsAPartyOrPurpose(const QString& column) {
    return keepsAPartysNameOrAccount(column) ||
           endsWithOneOf(column, {"银行", "行名称", "开户行", "地点", "省", "市", "地址", "用途"});
}

// The boxes together with those copied into them or from them: a copy holds what its source holds, and a
// source what it is copied into.
QSet<QString> withTheirCopies(QSet<QString> boxes, const VoucherDesign& d) {
    const QList<QPair<QString, QString>> copies = copiedTexts(d);
    for (qsizetype before = -1; before != boxes.size();) {
        before = boxes.size();
        for (const auto& [source, target] : copies)
            if (boxes.contains(source) || boxes.contains(target))
                boxes << source << target;
    }
    boxes.remove(QString());
    return boxes;
}

// The boxes of the history columns that `keeps` names.
QSet<QString> keptIn(const VoucherDesign& d, bool (*keeps)(const QString&)) {
    QSet<QString> boxes;
    for (const RecordColumn& c : d.history.columns)
        if (c.source == ValueSource::Controls && keeps(c.column))
            boxes.unite(QSet<QString>(c.controls.begin(), c.controls.end()));
    return boxes;
}

} // namespace

QHash<QString, int> boxLimits(const VoucherDesign& d) {
    QHash<QString, int> own; // what the box itself holds, where the design says
    const auto hold = [&own](const QString& box, int most) {
        if (!box.isEmpty() && !own.contains(box))
            own.insert(box, most);
    };
    // Where it is kept: the narrowest column wins.
    const auto keep = [&own](const QString& box, const QString& column) {
        const int most = textLength::ofColumn(column);
        if (!box.isEmpty() && (!own.contains(box) || own.value(box) > most))
            own.insert(box, most);
    };

    for (const ControlDef& c : d.controls)
        if (c.maxLength > 0)
            hold(c.name, c.maxLength);
    // The typed amount is judged by the amount it makes, never by its length: leading zeros and blanks
    // change no amount, and one too large for the form is told so by its own message.
    hold(d.amount.typedBox, 0);
    hold(d.amount.typedCopyTarget, textLength::Amount);
    // The amount in capitals (美元 and the units of nine digits and two decimals) and in figures.
    hold(d.amount.capitalsTarget, textLength::Line);
    hold(d.amount.figuresTarget, textLength::Line);
    // A year typed into a date judged as it is typed has no length of its own: it is judged by the digits it
    // holds, one past its four refused with the year's length message (VoucherEntry; beside a picker, in the
    // picker's words, DateJudge), never stopped at the box's end with a beep, and what is no digits with the
    // year's own message.
    // Its copy on the form's other part takes what the date's boxes take.
    const DateDesign& t = d.date;
    const QList<QStringList> dates = typedDates(d);
    hold(t.yearBox, 0);
    for (const QStringList& date : dates)
        hold(date.value(0), 0);
    for (const QString& box : {t.yearBox, t.monthBox, t.dayBox})
        hold(box, textLength::DatePart);
    for (const QStringList& date : dates)
        for (const QString& box : date)
            hold(box, textLength::DatePart);
    for (const NumberBox& n : d.numberBoxes)
        hold(n.box, textLength::Number);
    for (const PartySide& p : d.parties) {
        for (const QString& box : {p.nameList, p.nameBox, p.bankBox})
            hold(box, textLength::ofColumn(QStringLiteral("收款人全称")));
        for (const QString& box : {p.accountList, p.accountBox})
            hold(box, textLength::ofColumn(QStringLiteral("收款人帐号")));
        hold(p.provinceBox, textLength::ofColumn(QStringLiteral("省")));
        hold(p.cityBox, textLength::ofColumn(QStringLiteral("市")));
        hold(p.addressBox, textLength::ofColumn(QStringLiteral("地址")));
    }
    const QHash<QString, int> named = own; // the saves and the history narrow only the others
    const auto keepUnnamed = [&](const QString& box, const QString& column) {
        if (!named.contains(box))
            keep(box, column);
    };
    for (const ReferenceSave& s : d.saves) {
        keepUnnamed(s.source, s.nameColumn);
        for (const RecordColumn& c : s.further)
            if (c.source == ValueSource::Controls && c.controls.size() == 1)
                keepUnnamed(c.controls.first(), c.column);
    }
    for (const RecordColumn& c : d.history.columns)
        if (c.source == ValueSource::Controls && c.controls.size() == 1)
            keepUnnamed(c.controls.first(), c.column);

    QHash<QString, int> limits;
    for (const ControlDef& c : d.controls)
        if (takesText(c.kind))
            limits.insert(c.name, own.value(c.name, c.kind == ControlKind::TextArea ? textLength::Area
                                                                                    : textLength::Line));
    const QList<QPair<QString, QString>> copies = copiedTexts(d);
    // A list or box copied into boxes that hold something of their own takes no more than they hold;
    // a box that holds nothing of its own takes what its source takes.
    for (const auto& [source, target] : copies)
        if (limits.contains(source) && own.value(target) > 0 && !own.contains(source))
            limits.insert(source, qMin(limits.value(source), own.value(target)));
    // A copy of a box judged by what it makes instead of its length (the typed amount, a year judged as
    // typed) is judged by nothing of that: it takes the length of what its source makes, never any length.
    QHash<QString, int> made;
    made.insert(d.amount.typedBox, textLength::Amount);
    made.insert(t.yearBox, textLength::DatePart);
    for (const auto& [source, target] : copies)
        if (limits.contains(source) && limits.contains(target) && !own.contains(target))
            limits.insert(target, limits.value(source) > 0 ? limits.value(source)
                                                           : made.value(source, textLength::Line));
    return limits;
}

namespace {

// The boxes and lists that hold a party's name or account.
QSet<QString> partyBoxes(const VoucherDesign& d) {
    QSet<QString> boxes;
    for (const PartySide& p : d.parties)
        boxes << p.nameList << p.accountList << p.nameBox << p.accountBox;
    for (const ReferenceSave& s : d.saves) {
        if (s.table != QStringLiteral("payee"))
            continue;
        boxes << s.source;
        for (const RecordColumn& c : s.further)
            if (c.column == QStringLiteral("收款人帐号") && c.source == ValueSource::Controls)
                boxes.unite(QSet<QString>(c.controls.begin(), c.controls.end()));
    }
    boxes.unite(keptIn(d, keepsAPartysNameOrAccount));
    return withTheirCopies(boxes, d);
}

} // namespace

QSet<QString> keptWithoutBlanksAtEnds(const VoucherDesign& d) {
    QSet<QString> boxes;
    for (const PartySide& p : d.parties)
        boxes << p.nameList << p.accountList << p.nameBox << p.accountBox << p.bankBox << p.provinceBox
              << p.cityBox << p.addressBox;
    // What the saves store, which they store without them.
    for (const ReferenceSave& s : d.saves) {
        boxes << s.source;
        for (const RecordColumn& c : s.further)
            if (c.source == ValueSource::Controls)
                boxes.unite(QSet<QString>(c.controls.begin(), c.controls.end()));
    }
    boxes.unite(keptIn(d, keepsAPartyOrPurpose));
    return withTheirCopies(boxes, d);
}

QSet<QString> oneItemAreas(const VoucherDesign& d) {
    const QSet<QString> party = partyBoxes(d);
    QSet<QString> areas;
    for (const ControlDef& c : d.controls)
        if (c.kind == ControlKind::TextArea && party.contains(c.name))
            areas << c.name;
    return areas;
}

QList<QStringList> typedDates(const VoucherDesign& d) {
    const DateDesign& t = d.date;
    QList<QStringList> dates;
    if (t.picker.isEmpty() && !t.yearBox.isEmpty()) {
        dates << QStringList{t.yearBox, t.monthBox, t.dayBox};
        if (t.copyBoxes.size() == 3)
            dates << t.copyBoxes;
    }
    for (const QStringList& other : t.otherDates)
        if (other.size() == 3)
            dates << other;
    return dates;
}

bool keepsFreeDate(const VoucherDesign& d) {
    return d.date.style == DateStyle::Free && keepsTypedDate(d);
}

bool keepsTypedDate(const VoucherDesign& d) {
    const DateDesign& t = d.date;
    if (!t.picker.isEmpty() || t.yearBox.isEmpty())
        return false;
    const QStringList boxes{t.yearBox, t.monthBox, t.dayBox};
    return std::any_of(d.history.columns.begin(), d.history.columns.end(), [&](const RecordColumn& c) {
        return c.source == ValueSource::Date8 && c.controls == boxes;
    });
}

QSet<QString> readOnlyBoxes(const VoucherDesign& d) {
    QSet<QString> boxes(d.readOnlyBoxes.begin(), d.readOnlyBoxes.end());
    // The figures it prints are the amount the history keeps.
    boxes << d.amount.typedCopyTarget;
    boxes.remove(QString());
    return boxes;
}

QString datePartWords(const VoucherDesign& d, bool copy, const QString& message) {
    if (d.date.copyBoxes.isEmpty() || !copy)
        return message;
    return d.copyParts.other + message;
}

QHash<QString, EntryRule> entryRules(const VoucherDesign& d) {
    const QHash<QString, int> limits = boxLimits(d);
    const QSet<QString> readOnly = readOnlyBoxes(d);
    const QSet<QString> oneItem = oneItemAreas(d);
    QHash<QString, QString> numbers, digits; // box, its message
    QSet<QString> signed_;
    for (const NumberBox& n : d.numberBoxes) {
        numbers.insert(n.box, n.message);
        if (n.sign)
            signed_ << n.box;
    }
    const DateDesign& t = d.date;
    // The parts of every typed date are digits, however the date is typed; the copy's are named so.
    const QString messages[3] = {t.yearNotNumber, t.monthNotNumber, t.dayNotNumber};
    for (const QStringList& date : typedDates(d))
        for (int part = 0; part < 3; ++part)
            digits.insert(date[part], datePartWords(d, date == t.copyBoxes, messages[part]));
    QHash<QString, EntryRule> rules;
    for (const ControlDef& c : d.controls) {
        if (!takesText(c.kind))
            continue;
        EntryRule r{EntryKind::Text,
                    limits.value(c.name),
                    {},
                    c.kind != ControlKind::ComboBox && readOnly.contains(c.name)};
        if (c.kind != ControlKind::ComboBox && numbers.contains(c.name)) {
            r.kind = EntryKind::Number;
            r.message = numbers.value(c.name);
            r.sign = signed_.contains(c.name);
        } else if (c.kind != ControlKind::ComboBox && digits.contains(c.name)) {
            r.kind = EntryKind::Digits;
            r.message = digits.value(c.name);
        } else if (c.kind == ControlKind::TextArea)
            r.kind = oneItem.contains(c.name) ? EntryKind::OneItemArea : EntryKind::Lines;
        else if (c.kind == ControlKind::TextBox && c.name == d.amount.typedBox)
            r.kind = EntryKind::Amount;
        rules.insert(c.name, r);
    }
    return rules;
}

} // namespace engine
