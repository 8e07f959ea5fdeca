#pragma once

// A box for a count or a number (a bill count, a date part typed in digits, a fee row's price, an order):
// empty or a number written in figures (isFigures: no exponent or grouping, no sign unless the box takes
// one; a box of whole numbers digits only). A character typed, or given by an input method, that would make
// it no number is refused with the box's message and leaves no trace; a text that can still become a number
// as the cashier types on (a lone point in a box of decimals, a lone sign in one that takes a sign) is no
// refusal until the edit ends (Tab, Enter, the focus leaving, the print), and is refused then with the
// message, kept for correcting. A paste, a drop or a commit of several lines is taken only whole and only as
// a number (several lines or cells, "1,000", "1e3" are refused with the message, the box keeping what it
// held); a text that is no number otherwise (set from code) is told and stays for correcting, and before a
// print the box holds a number or nothing, or says why. A line box or a TextArea. A box of whole numbers
// takes full-width digits as the digits they are (a part of a date typed freely, an order).

#include "platform/ui/boxes/BoxKind.h"

#include <QString>

#include <functional>

namespace ui {

class NumberBox : public BoxKind {
  public:
    // Signed: a decimal number that may carry a sign (-4), a lone sign being a number still being typed.
    enum class Kind { Decimal, Whole, Signed };
    // `most` characters at the most; `message` with `caption` says why a text is refused.
    static NumberBox* attach(QWidget* box, int most, const QString& message, const QString& caption,
                             Kind kind = Kind::Decimal);
    static NumberBox* of(const QWidget* box) { return dynamic_cast<NumberBox*>(BoxKind::of(box)); }
    QValidator::State state() const override;
    bool takeShown() override;
    // A further test of a number the box would hold, typed, pasted or dropped (a year's fifth digit): what
    // `judge` returns, when set, says why it is refused, and the box keeps what it held.
    using Judge = std::function<std::function<void()>(const QString& after)>;
    void judgeAlso(Judge judge) { m_also = std::move(judge); }
    // A further judge of the number the box holds, which may rest on other boxes (a fee row's price judged
    // by the total the rows make): the message it gives, when not empty, refuses it, told with `caption`.
    // What she typed stays as she typed it, is told once she stops and is then selected whole for her to
    // type again; until the judge takes it (her next keys, or another box that makes it one it takes) the
    // box says refused, and a print says why. A paste or a drop it refuses leaves the box as it was.
    using HeldJudge = std::function<QString(const QString& text)>;
    void judgeHeld(HeldJudge judge, QString caption);
    // Judges the number the box holds again by that judge, where what it rests on changed (another fee
    // row): refused, it is told and selected as if she had typed it.
    void judgeHeldAgain();

  private:
    NumberBox(QWidget* box, QString message, QString caption, Kind kind);
    // Whether the text is one the box holds: a number or nothing.
    bool holds(const QString& text) const;
    // The validator's answer: a number or nothing is taken, a lone point is still being typed.
    QValidator::State validate(const QString& text) const;
    // Why the box refuses to hold `after`; nothing when it takes it.
    std::function<void()> refusal(const QString& after) const;
    // Why the further judge refuses the number `text` makes; empty when it takes it, or `text` is no number.
    QString heldRefusal(const QString& text) const;
    void sayHeld(const QString& why) const;
    // Selects the box's text once its refusal is told.
    std::function<void()> selectWhenTold() const;
    QString text() const;
    void changed();
    void editEnded();
    void say() const;

    QString m_message, m_caption;
    Kind m_kind;
    Judge m_also;
    HeldJudge m_held;
    QString m_heldCaption;
    QString m_last; // the text last judged
};

} // namespace ui
