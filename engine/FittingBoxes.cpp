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
