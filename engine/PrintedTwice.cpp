#include "engine/PrintedTwice.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace engine {

QList<QPair<QString, QString>> copiedTexts(const VoucherDesign& d) {
    QList<QPair<QString, QString>> copies;
    const auto add = [&copies](const QString& source, const QString& target) {
        const QPair<QString, QString> copy{source, target};
        if (!source.isEmpty() && !target.isEmpty() && source != target && !copies.contains(copy))
            copies.append(copy);
    };
    for (const ListCopy& c : d.listCopies)
        for (const QString& target : c.targets)
            add(c.list, target);
    for (const PartySide& p : d.parties) {
        add(p.nameList, p.nameBox);
        add(p.accountList, p.accountBox);
    }
    for (const BoxCopy& c : d.boxCopies)
        add(c.source, c.target);
    return copies;
}

namespace {

// The first print item that prints the box; -1 where none does.
qsizetype printPlace(const VoucherDesign& d, const QString& box) {
    const QList<PrintItem>& items = d.print.items;
    const auto item =
        std::find_if(items.begin(), items.end(), [&](const PrintItem& i) { return i.source == box; });
    return item == items.end() ? -1 : item - items.begin();
}

// Whether a column of the history keeps what the box shows.
bool keptByHistory(const VoucherDesign& d, const QString& box) {
    return std::any_of(d.history.columns.begin(), d.history.columns.end(), [&](const RecordColumn& c) {
        return c.source == ValueSource::Controls && c.controls.contains(box);
    });
}

// The value a copy shows, named as the adjuster lists the copy, less the name of the part it stands on.
QString valueName(const VoucherDesign& d, const QString& box) {
    QString name = box;
    for (const AdjusterItem& i : d.adjuster.items)
        if (i.preview == box) {
            name = i.text;
            break;
        }
    const QString& part = d.copyParts.other;
    if (!part.isEmpty() && name.startsWith(part) && name.size() > part.size()) {
        name.remove(0, part.size());
        if (name.startsWith(QLatin1Char('_')))
            name.remove(0, 1);
    }
    return name;
}

} // namespace

PrintedTwice valuesPrintedTwice(const VoucherDesign& d) {
    const QList<QPair<QString, QString>> copies = copiedTexts(d);
    // The lists and boxes that copy into one another hold one value: each group under one of them.
    QStringList named;
    QHash<QString, QString> leader;
    const auto leaderOf = [&leader](QString name) {
        while (leader.value(name, name) != name)
            name = leader.value(name);
        return name;
    };
    for (const auto& [source, target] : copies)
        for (const QString& name : {source, target})
            if (!leader.contains(name)) {
                leader.insert(name, name);
                named << name;
            }
    for (const auto& [source, target] : copies) {
        const QString a = leaderOf(source), b = leaderOf(target);
        if (a != b)
            leader.insert(b, a);
    }

    PrintedTwice twice;
    QSet<QString> done;
    for (const QString& first : std::as_const(named)) {
        const QString group = leaderOf(first);
        if (done.contains(group))
            continue;
        done.insert(group);
        QStringList printed; // the group's boxes the page prints, in the design's order
        for (const QString& name : std::as_const(named))
            if (leaderOf(name) == group && printPlace(d, name) >= 0)
                printed << name;
        if (printed.size() < 2)
            continue;
        QStringList kept;
        for (const QString& box : std::as_const(printed))
            if (keptByHistory(d, box))
                kept << box;
        if (kept.size() > 1) {
            for (qsizetype i = 1; i < kept.size(); ++i)
                twice.apart.append({kept.first(), kept[i]});
            continue;
        }
        // Where the history keeps none of them, the copy that no other printed copy fills.
        if (kept.isEmpty()) {
            const auto filledByAnother = [&](const QString& box) {
                return std::any_of(copies.begin(), copies.end(), [&](const QPair<QString, QString>& c) {
                    return c.second == box && printed.contains(c.first);
                });
            };
            const auto origin = std::find_if_not(printed.begin(), printed.end(), filledByAnother);
            kept << (origin == printed.end() ? printed.first() : *origin);
        }
        for (const QString& box : std::as_const(printed))
            if (box != kept.first())
                twice.copies.append({kept.first(), box, valueName(d, box)});
    }
    // A refusal names the first copy the page prints that differs.
    std::stable_sort(twice.copies.begin(), twice.copies.end(),
                     [&d](const PrintedCopy& a, const PrintedCopy& b) {
                         return printPlace(d, a.other) < printPlace(d, b.other);
                     });
    return twice;
}

} // namespace engine
