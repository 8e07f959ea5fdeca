#pragma once

// What a box of one kind does beyond what every box does (InputFilter.h): its judge, its message and
// what it does as an edit ends, carried by an object the box owns. The judge is the kind's validator: of
// what the box shows it says taken (Acceptable), still being typed (Intermediate: a text one digit more
// makes one it takes, no refusal until the edit ends) or refused (Invalid). The refusal service asks it
// whether a refusal still stands, and before a print (or a query) every box takes what it shows or says
// why it cannot, whatever holds the focus and however the print is reached: a date picker its typed date,
// an amount its leading zeros, a count its number, a position still being typed is refused.

#include <QObject>
#include <QValidator>

#include <functional>

class QLineEdit;
class QWidget;

namespace ui {

class BoxKind : public QObject {
    Q_OBJECT
  public:
    explicit BoxKind(QWidget* box);
    QWidget* box() const { return m_box; }
    // What the kind's validator says of what the box shows now.
    virtual QValidator::State state() const = 0;
    // Takes what the box shows, or says why it cannot and puts the focus there; whether it took it.
    virtual bool takeShown() = 0;
    // The kind a box was given; null for a box of no kind of its own.
    static BoxKind* of(const QWidget* box);

  private:
    QWidget* m_box;
};

// What the box's kind says of what it shows (a date picker is a box of a kind); a box of no kind of
// its own (a line box, a list, an area, which refuse an edit whole and so always hold what they take) holds
// what it shows. A box whose refusal left it as it was (below) says refused.
QValidator::State stateOf(const QWidget* box);
// The box refused what it was given and shows what it showed before, or what the refusal put back (a
// paste refused whole, a key refused, an amount emptied): until what it shows changes (typed, given or set
// from code) or its refusal is told (forgetRefusal), its state is refused, whatever its kind would say of
// what it shows.
void refusedAsItWas(QWidget* box);
void forgetRefusal(QWidget* box);

// Whether the box judges what it shows: a box of a kind.
bool judgesWhatItShows(const QWidget* box);

// Every box of `window` takes what it shows, the one with the focus first: an input method's composition
// left open is dropped, a date picker takes its typed date, each box of a kind its own. False, after the
// message of the first box that cannot (the focus in it), when one cannot, and while a refusal of a box of
// the window is still to be told (it is told then). A hidden or disabled box is
// passed over: the cashier could not mend it.
bool takeWhatBoxesShow(QWidget* window);

// Whether a text reads as a number: not empty, converted whole (blanks around it allowed), finite.
bool isNumber(const QString& text, double* value = nullptr);
// Whether a text is a number as a cashier writes it in figures: digits with at most one point (12, 12.5,
// 12., .5), blanks around them allowed (none between them); no sign, exponent or grouping, which she
// cannot type in their place either. `whole`: digits only. `sign`: one + or - may lead the figures
// (-12.5, a place on the paper).
bool isFigures(const QString& text, bool whole = false, bool sign = false);
// Whether a character is one of the digits 0 to 9; whether a text is such digits only, one at the least.
bool isAsciiDigit(QChar c);
bool isDigits(QStringView text);

// The text with the full-width digits as digits and the full-width point, minus and slash and the
// ideographic full stop as ".", "-", "/" and "." (an input method gives them in its full-width mode, 。
// for "."); of the same length. Every box of figures or of a date reads them so.
QString halfWidthFigures(const QString& text);
// Has a box take what is typed into it (a key's character) or given by an input method as `fold` makes it,
// before anything else of it judges it; a key folded to nothing types nothing.
void foldTyped(QWidget* box, std::function<QString(const QString&)> fold);
// Has a box take the characters above, typed into it or given by an input method, as the half-width ones
// they stand for. A paste's or a drop's judge reads them so itself (halfWidthFigures).
void typeHalfWidth(QWidget* box);

// Whether a text that `takes` refuses is one the cashier is still typing: one digit more makes it one it
// takes (a lone point, a sign where the box takes one, a box rubbed out to be retyped). Such a text is no
// refusal while she types; it is judged once the edit ends (Tab, Enter, the focus leaving, the print), as
// a validator judges an intermediate text. The one rule of every box of figures.
bool stillTyping(const std::function<bool(const QString&)>& takes, const QString& text);
// The validator's answer for a text by that rule: taken, still being typed, or refused.
QValidator::State judged(const std::function<bool(const QString&)>& takes, const QString& text);

// The text of a line box or a TextArea, the boxes a kind of text is given (empty for any other); and a call
// of `changed`, for as long as `context` lives, whenever it changes (for an area, also where only its
// layout changed).
QString textOf(const QWidget* box);
void whenTextChanges(QWidget* box, QObject* context, std::function<void()> changed);

// Runs `ended` when the cashier's edit of a line box or an area ends: Enter in a line box, or the focus
// leaving it (not for the box's own menu). A box with a validator of its own tells Qt nothing of it
// (editingFinished). `windowLeft`: whether the box's window losing the activation (the cashier in another
// window, or the window going) ends it too; a judge of what she is still typing waits for her to come back.
enum class WindowLeft { EndsTheEdit, WaitsForHer };
void whenEditEnds(QWidget* box, std::function<void()> ended, WindowLeft windowLeft = WindowLeft::EndsTheEdit);

} // namespace ui
