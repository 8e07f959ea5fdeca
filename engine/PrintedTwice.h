#pragma once

// The values a voucher's page prints more than once, found from what its design copies into what: an
// entry list whose text goes into two or more boxes the page prints (its `listCopies` targets, a party
// side's name or account box) and a box copied into another (`boxCopies`). Of each such value the history
// keeps one copy; every other copy follows it as it changes, and a print while one of them shows another
// text is refused (VoucherEntry::copiesAgree). Where the history keeps two of the copies in columns of
// their own, the form holds two values filled alike, and each stays its own.

#include "engine/VoucherDesign.h"

#include <QList>
#include <QPair>
#include <QString>

namespace engine {

// Another copy of a value the page prints: `other` prints what `kept` prints, `kept` being the copy the
// history keeps (where it keeps none, the copy the others are copied from).
struct PrintedCopy {
    QString kept, other;
    // The value as a refusal names it: the adjuster's name for the other copy without the name of its
    // part (`copyParts.other`): "存根用途" on a cheque's counterfoil is "用途", "回执_委托人帐号"
    // "委托人帐号".
    QString what;
};

struct PrintedTwice {
    QList<PrintedCopy> copies; // in the order the page prints the other copies
    // Two boxes filled alike that the history keeps in two columns: two values, neither a copy.
    QList<QPair<QString, QString>> apart;
};

PrintedTwice valuesPrintedTwice(const VoucherDesign& design);

// What the design copies into what, as (source, target), in the design's order: each entry list into its
// targets, each party side's name and account list into its name and account box, each box into its copy.
QList<QPair<QString, QString>> copiedTexts(const VoucherDesign& design);

} // namespace engine
