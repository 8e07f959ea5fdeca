#pragma once

// The words of a refusal of a copy that writes the right amount or date as the form does not take it, and
// what is selected for her to mend: one wording for the capitals, the stub figures and the face date.

#include "engine/Amount.h"

#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace engine {

// "<what>“<copy>”中“佰”后少了“零”，“一千”应用大写数字写作“壹仟”，…，请重输！", each fault in the order it
// stands (the same words once).
QString mendMessage(const QString& what, const QString& copy, const QList<WritingFault>& faults);

// "“<hers>”应写作“<mended>”", or "“二〇二六”应用大写数字写作“贰零贰陆”" where she wrote numerals for its
// capitals: how a part that must be written whole (a part of the face date) is told what to write.
QString rewriteWords(const QString& hers, const QList<WritingFault>& faults);

// Selects, in a box told of its refusal, the characters `from` to `to` of `printed`, the text it prints (a
// text area's, where the print joins its lines, is its text without the line breaks), or the whole text
// where `from` is negative: what she types next replaces it. `from` equal to `to` puts the cursor there.
std::function<void()> selectsPrinted(QWidget* box, const QString& printed = {}, qsizetype from = -1,
                                     qsizetype to = -1);

// Selects the first fault's characters (the cursor where missing ones belong), only what she wrote wrongly.
std::function<void()> selectsFirstFault(QWidget* box, const QString& printed,
                                        const QList<WritingFault>& faults);

} // namespace engine
