#pragma once

// The boxes on the voucher picture that keep their whole text in sight: a text too long for the box
// at the font it was given is drawn smaller (down to six points).

#include "platform/ui/boxes/TextArea.h"

#include <QEvent>
#include <QFont>
#include <QLineEdit>

namespace engine {

// The width a line box has for its text: inside its frame and margins, with room for the cursor.
int textRoom(const QLineEdit* box);

// A box without a frame has no inner margin either, so its text may run from edge to edge. Qt keeps a
// margin inside every line box, framed or not; here a borderless box gives it up on the side its text
// grows towards (both sides for a centred text), so a text that fitted before stands where it stood and
// a longer one uses the rest of the box before it is drawn smaller. A framed box keeps its margins.
void useWholeWidthWithoutFrame(QLineEdit* box);

// The box's font made smaller, half a point at a time, until `digits` digits fit. Stops at 6 points.
// A box on the voucher (FittingLineEdit) keeps that room from then on, measured again whenever its
// frame, size or given font changes; any other box is fitted once, as it stands.
void fitDigitsToBox(QLineEdit* box, int digits);

// A number spread over a strip of the voucher as its paper cells spread it: each character followed by
// `blanks` blanks, in `font`. Where that does not fit `width`, the blanks give way first, one at a time,
// and only a number too long even without them is drawn smaller: every character stays in sight.
struct SpreadNumber {
    QString text;
    QFont font;
};
SpreadNumber spreadNumber(const QString& number, int blanks, const QFont& font, int width);

// A box that fits its text again whenever the text, the font it is given or its size changes, from the
// moment it shows.
template <class Box> class FitsItsText : public Box {
  public:
    explicit FitsItsText(QWidget* parent) : Box(parent) {
        QObject::connect(this, &Box::textChanged, this, [this] { refit(); });
    }

  protected:
    virtual void fit() = 0;
    virtual void fontGiven() {}
    void changeEvent(QEvent* e) override {
        Box::changeEvent(e);
        if (e->type() == QEvent::FontChange && !m_fitting) {
            fontGiven();
            refit();
        }
    }
    void resizeEvent(QResizeEvent* e) override {
        Box::resizeEvent(e);
        refit();
    }
    // A frame or alignment given after the last fit changes the room; it shows from here on.
    void showEvent(QShowEvent* e) override {
        Box::showEvent(e);
        refit();
    }
    // A box is fitted when it shows and on every change while it shows: fitting the box of a window still
    // being built, for each text, size and font it passes through, would show nothing.
    void refit() {
        if (m_fitting || !this->isVisible())
            return;
        m_fitting = true;
        fit();
        m_fitting = false;
    }

  private:
    bool m_fitting = false;
};

// A text area on the voucher shows all its text: where its lines would run past the bottom of the box
// at the font it was given, the text is drawn smaller (down to six points). The area's own font stays
// as set, so what the layout says about it is unchanged.
// Its text stands close to the box's edges, as in a line box, so a line still fits a box drawn one line
// high.
class FittingTextArea : public FitsItsText<ui::TextArea> {
  public:
    explicit FittingTextArea(QWidget* parent);

  protected:
    void fit() override;
};

// A box on the voucher shows its whole text: a text too long for the box at the font it was given is
// drawn smaller (down to six points), and one too long even then shows from its first character.
// Without a frame it has its whole width for the text (useWholeWidthWithoutFrame).
class FittingLineEdit : public FitsItsText<QLineEdit> {
  public:
    explicit FittingLineEdit(QWidget* parent) : FitsItsText(parent), m_base(font()) {}

    // The box is drawn in a size that `digits` digits fit, whatever it holds (a date part).
    void keepRoomForDigits(int digits) {
        m_digits = digits;
        refit();
    }

  protected:
    void fontGiven() override { m_base = font(); }
    void fit() override;

  private:
    QFont m_base;
    int m_digits = 0;
};

} // namespace engine
