#include "engine/FittingBoxes.h"

#include "app/FontFit.h"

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

void FittingTextArea::fit() {
    QFont f = font();
    const qreal room = viewport()->height();
    QTextDocument probe;
    probe.setDocumentMargin(document()->documentMargin());
    probe.setPlainText(toPlainText());
    probe.setTextWidth(viewport()->width());
    const auto height = [&](const QFont& font) {
        probe.setDefaultFont(font);
        return probe.size().height();
    };
    while (f.pointSizeF() > 6 && height(f) > room)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    if (document()->defaultFont() != f)
        document()->setDefaultFont(f);
}

void FittingLineEdit::fit() {
    const int room = textRoom(this);
    const QFont f = fontToFit(m_base, text(), room);
    if (f != font())
        setFont(f);
    if (!hasFocus() && QFontMetrics(f).horizontalAdvance(text()) > room)
        setCursorPosition(0);
}

} // namespace engine
