/*
 * Measures the width a line box leaves for its text and makes fonts smaller until the text fits.
 * Line boxes are judged by the width of one line, text areas by laying the text out in a separate
 * document, since their lines wrap. Both fit methods are run by the base class's refit, whose flag
 * keeps a font set inside a fit from being taken for a newly given one.
 */
#include "engine/FittingBoxes.h"

#include "platform/ui/FontFit.h"

#include <QFontMetrics>
#include <QStyle>
#include <QTextDocument>

namespace engine {

namespace {
const int innerMargin = 2; // Qt's margin inside a line box, on either side of its text
} // namespace

// With a frame 1 pixel thick and no margins, a box 100 wide leaves 100 - 2 - 4 - 1 = 93.
// Borderless and left-aligned, its right margin of -4 makes that 99.
int textRoom(const QLineEdit* box) {
    const int frame =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) : 0;
    const QMargins m = box->textMargins();
    return box->width() - 2 * frame - m.left() - m.right() - 2 * innerMargin - 1; // 1: the cursor
}

void useWholeWidthWithoutFrame(QLineEdit* box) {
    QMargins m;
    if (!box->hasFrame()) {
        // Resolves leading and trailing alignment for right-to-left layouts, so the margin is
        // given up on the side really seen.
        const Qt::Alignment a = QStyle::visualAlignment(box->layoutDirection(), box->alignment());
        if (a & Qt::AlignHCenter)
            m = QMargins(-innerMargin, 0, -innerMargin, 0);
        else if (a & Qt::AlignRight)
            m = QMargins(-2 * innerMargin, 0, 0, 0);
        else
            m = QMargins(0, 0, -2 * innerMargin, 0);
    }
    if (box->textMargins() != m)
        box->setTextMargins(m);
}

void fitDigitsToBox(QLineEdit* box, int digits) {
    if (auto* fitting = dynamic_cast<FittingLineEdit*>(box)) {
        fitting->keepRoomForDigits(digits);
        return;
    }
    useWholeWidthWithoutFrame(box);
    const QFont f = fontToFit(box->font(), QString(digits, QLatin1Char('0')), textRoom(box));
    if (f != box->font())
        box->setFont(f);
}

SpreadNumber spreadNumber(const QString& number, int blanks, const QFont& font, int width) {
    const QFontMetrics metrics(font);
    // For "12" and 2 blanks this tries "1  2  ", "1 2 " and "12"; the blanks after the last
    // character count towards the width too.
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
    // The length is enough to tell the texts apart, as they are all beginnings of one text.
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
    useWholeWidthWithoutFrame(this);
    const int room = textRoom(this);
    // Starts from the given font, not the current one, which may already be reduced: otherwise a
    // shortened text would never grow back.
    const QFont base = m_digits > 0 ? fontToFit(m_base, QString(m_digits, QLatin1Char('0')), room) : m_base;
    bool whole = true;
    const QFont f = fontToFit(base, text(), room, &whole);
    if (f != font())
        setFont(f);
    if (!hasFocus() && !whole)
        setCursorPosition(0);
}

} // namespace engine
