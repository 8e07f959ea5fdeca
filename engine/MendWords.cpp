/*
 * Turns the faults found in a typed copy into the wording of a refusal and into a callback that
 * selects what must be retyped. The message joins one phrase per distinct fault and fits its
 * lead-in to the first. The selecting functions change nothing when called: they return a closure
 * with its own copy of the text and range. Fault positions count characters of the copy, so the
 * faults must come from the same text that is passed as `copy` or `printed`.
 */
#include "engine/MendWords.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <QTextCursor>

namespace engine {

namespace {

// How one fault is told, after the copy is quoted ("中" before it but where it is "前少了…", or a writing
// of the whole copy: "应用大写数字写作…").
QString faultWords(const QString& copy, const WritingFault& f) {
    switch (f.kind) {
    case WritingFault::Missing:
        // At 0 no character stands before the gap to quote; elsewhere `at` must lie within 1 and
        // the copy's length.
        return f.at == 0 ? QStringLiteral("前少了“%1”").arg(f.chars)
                         : QStringLiteral("“%1”后少了“%2”").arg(copy.at(f.at - 1)).arg(f.chars);
    case WritingFault::Written:
    case WritingFault::Figures: {
        const QString words = QStringLiteral("%1写作“%2”")
                                  .arg(f.kind == WritingFault::Figures || numeralsForCapitals(f.chars)
                                           ? QStringLiteral("应用大写数字")
                                           : QStringLiteral("应"),
                                       f.as);
        // A fault spanning the whole copy isn't quoted again, since mendMessage has just quoted
        // it.
        return f.at == 0 && f.chars == copy ? words : QStringLiteral("“%1”").arg(f.chars) + words;
    }
    case WritingFault::Repeated:
        return QStringLiteral("“%1”只写一次").arg(f.chars);
    case WritingFault::Separator:
        return QStringLiteral("分隔符“%1”要去掉").arg(f.chars);
    case WritingFault::Stray:
        break;
    }
    return f.chars.trimmed().isEmpty() ? QStringLiteral("不能留空") : QStringLiteral("多了“%1”").arg(f.chars);
}

} // namespace

QString mendMessage(const QString& what, const QString& copy, const QList<WritingFault>& faults) {
    QStringList parts;
    for (const WritingFault& f : faults)
        if (const QString words = faultWords(copy, f); !parts.contains(words))
            parts << words;
    const QString joined = parts.join(QStringLiteral("，"));
    // One call fills all four places, so a "%1" typed in the copy stays as typed.
    return QStringLiteral("%1“%2”%3%4，请重输！")
        .arg(what, copy,
             joined.startsWith(u'前') || joined.startsWith(u'应') ? QString() : QStringLiteral("中"), joined);
}

QString rewriteWords(const QString& hers, const QList<WritingFault>& faults) {
    bool numerals = false;
    // One numeral fault is enough to word the whole part as numerals.
    for (const WritingFault& f : faults)
        numerals = numerals || f.kind == WritingFault::Figures ||
                   (f.kind == WritingFault::Written && numeralsForCapitals(f.chars));
    return QStringLiteral("“%1”%2写作“%3”")
        .arg(hers, numerals ? QStringLiteral("应用大写数字") : QStringLiteral("应"),
             mendedWriting(hers, faults));
}

std::function<void()> selectsPrinted(QWidget* box, const QString& printed, qsizetype from, qsizetype to) {
    // The box may be destroyed before this runs; the pointer is then null, both casts fail and
    // nothing happens.
    return [box = QPointer<QWidget>(box), printed, from, to] {
        const auto inBox = [&printed](const QString& text, qsizetype place) {
            qsizetype k = 0;
            // Box characters the print lacks are stepped over: with "ab\ncd" printed as "abcd",
            // place 3 gives 4.
            for (qsizetype p = 0; k < text.size() && p < place; ++k)
                if (p < printed.size() && text[k] == printed[p])
                    ++p;
            return k;
        };
        if (auto* line = qobject_cast<QLineEdit*>(box)) {
            if (from < 0)
                line->selectAll();
            else
                line->setSelection(int(inBox(line->text(), from)), int(to - from));
        } else if (auto* area = qobject_cast<QPlainTextEdit*>(box)) {
            if (from < 0) {
                area->selectAll();
                return;
            }
            const QString text = area->toPlainText();
            QTextCursor c = area->textCursor();
            c.setPosition(int(inBox(text, from)));
            c.setPosition(int(inBox(text, to)), QTextCursor::KeepAnchor);
            area->setTextCursor(c);
        }
    };
}

std::function<void()> selectsFirstFault(QWidget* box, const QString& printed,
                                        const QList<WritingFault>& faults) {
    if (faults.isEmpty())
        return selectsPrinted(box);
    const WritingFault& first = faults.first();
    // Missing characters aren't in the text, so their range is empty: at 3 it is 3 to 3, while two
    // wrong characters there give 3 to 5.
    const qsizetype to = first.at + (first.kind == WritingFault::Missing ? 0 : first.chars.size());
    return selectsPrinted(box, printed, first.at, to);
}

} // namespace engine
