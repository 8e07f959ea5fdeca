#include "engine/FittingBoxes.h"

#include "app/FontFit.h"

#include <QFontMetrics>
#include <QStyle>
#include <QTextDocument>

namespace engine {

int textRoom(const QLineEdit* box) {
    const int frame =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) : 0;
    const QMargins m = box->textMargins();
    return box->width() - 2 * frame - m.left() - m.right() - 2 * 2 - 1; // 2: the box's own margin
}

void fitDigitsToBox(QLineEdit* box, int digits) {
    const QFont f = fontToFit(box->font(), QString(digits, QLatin1Char('0')), textRoom(box));
    if (f != box->font())
        box->setFont(f);
}

SpreadNumber spreadNumber(const QString& number, int blanks, const QFont& font, int width) {
    const QFontMetrics metrics(font);
    for (int b = blanks; b >= 0; --b) {
        QString text;
        for (const QChar ch : number)
            text += ch + QString(b, QLatin1Char(' '));
        if (metrics.horizontalAdvance(text) <= width)
            return {text, font};
        if (b == 0)
            return {text, fontToFit(font, text, width)};
    }
    return {QString(), font};
}

FittingTextArea::FittingTextArea(QWidget* parent) : FitsItsText(parent) {
    document()->setDocumentMargin(0);
    setViewportMargins(2, 1, 2, 0);
}

void FittingTextArea::fit() {
    const qreal room = viewport()->height();
    QTextDocument probe;
    probe.setDocumentMargin(document()->documentMargin());
    probe.setDefaultTextOption(document()->defaultTextOption()); // broken as the area breaks it
    probe.setTextWidth(viewport()->width());
    qsizetype probed = -1; // the length of the text in the probe: the whole text or a beginning of it
    const auto fits = [&](const QFont& font, const QString& text) {
        if (text.size() != probed) {
            probe.setPlainText(text);
            probed = text.size();
        }
        probe.setDefaultFont(font);
        return probe.size().height() <= room;
    };
    const QFont f = fitFont(font(), toPlainText(), fits);
    if (document()->defaultFont() != f)
        document()->setDefaultFont(f);
}

void FittingLineEdit::fit() {
    const int room = textRoom(this);
    bool whole = true;
    const QFont f = fontToFit(m_base, text(), room, &whole);
    if (f != font())
        setFont(f);
    if (!hasFocus() && !whole)
        setCursorPosition(0);
}

} // namespace engine
