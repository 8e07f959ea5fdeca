#include "platform/ui/InputFilter.h"

#include "platform/ui/TextArea.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QValidator>

namespace ui {

namespace {

bool isLineBreak(char16_t c) {
    return c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// C0 (tab included), DEL and C1, and the two code points that are no characters at all.
bool isControl(char16_t c) {
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0xfffe || c == 0xffff;
}

// The filter of a line box: a validator, because Qt runs it on every change of the text, however it
// came (keys, paste, drop, input method, code).
class LineFilter : public QValidator {
  public:
    LineFilter(QLineEdit* box, int most) : QValidator(box), m_box(box), m_most(most), m_held(box->text()) {}

    void setMost(int most) { m_most = most; }
    int most() const { return m_most; }

    State validate(QString& input, int& pos) const override {
        // The user's edits leave an undo step; text set from code clears them and keeps its length.
        // A refused edit (Invalid) is undone by the box and signals nothing.
        const bool edited = m_box->isUndoAvailable();
        if (!isShowable(input)) {
            // What the edit put in ends at the cursor; where it brought nothing that can be shown, it
            // changes nothing (a stray break pasted over a name does not delete it).
            qsizetype from = 0;
            while (from < pos && from < m_held.size() && input[from] == m_held[from])
                ++from;
            if (edited && from < pos && showableText(input.mid(from, pos - from)).isEmpty())
                return Invalid;
            pos = int(qMin(showableText(input.left(pos)).size(), showableText(input).size()));
            input = showableText(input);
        }
        if (edited) {
            if (input == m_held)
                return Invalid; // nothing changed
            if (m_most > 0 && input.size() > m_most && input.size() > m_held.size()) {
                QApplication::beep();
                return Invalid;
            }
        }
        m_held = input;
        return Acceptable;
    }

  private:
    QLineEdit* m_box;
    int m_most;
    mutable QString m_held; // the text the box holds, as this filter last let it through
};

QLineEdit* lineOf(QWidget* box) {
    if (auto* combo = qobject_cast<QComboBox*>(box))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(box);
}

LineFilter* filterOf(const QLineEdit* line) {
    return line ? dynamic_cast<LineFilter*>(const_cast<QValidator*>(line->validator())) : nullptr;
}

} // namespace

bool isShowable(const QString& text, bool multiLine) {
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            ++i;
            continue;
        }
        if (c == u'\n' && multiLine)
            continue;
        if (QChar::isSurrogate(c) || isControl(c) || isLineBreak(c))
            return false;
    }
    return true;
}

QString showableText(const QString& text, bool multiLine) {
    if (isShowable(text, multiLine))
        return text;
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            out += text[i];
            out += text[++i];
        } else if (isLineBreak(c)) {
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i; // CR LF is one break
            if (multiLine)
                out += QLatin1Char('\n');
        } else if (!QChar::isSurrogate(c) && !isControl(c)) {
            out += text[i];
        }
    }
    return out;
}

void filterInput(QWidget* box, int most) {
    if (auto* area = qobject_cast<TextArea*>(box)) {
        area->setInputLimit(most);
        return;
    }
    QLineEdit* line = lineOf(box);
    if (!line)
        return;
    if (LineFilter* f = filterOf(line))
        f->setMost(most);
    else
        line->setValidator(new LineFilter(line, most));
}

int inputLimit(const QWidget* box) {
    if (auto* area = qobject_cast<const TextArea*>(box))
        return area->inputLimit();
    const LineFilter* f = filterOf(lineOf(const_cast<QWidget*>(box)));
    return f ? f->most() : 0;
}

} // namespace ui
