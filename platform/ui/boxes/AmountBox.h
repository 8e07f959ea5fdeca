#pragma once

// A box for an amount typed in figures (a voucher's amount, the query's bounds). It reads the full-width
// digits and point and the ideographic full stop as the half-width figures and point (halfWidthFigures),
// and shows and keeps them so ("１２．５" and "12。5" are 12.5). Every change, typed, pasted, dropped,
// committed or set from code, is judged by the amount it makes, never by the box's length: a text that is
// no figures (a sign, an exponent, a blank between two digits: "+5", "1e3", "12 3") is no amount, however
// it came, and one the rules refuse is told with their message; the box then empties (no amount at all:
// until the message is told nothing typed into it is taken, so the keys after the refused one make no
// amount of what is left) or keeps the text for correcting (a third decimal). A key, or an input method's
// character, that the rules refuse as it comes (a digit past the form's cells) leaves no trace: the box
// keeps the amount it held, and what she types after it before she is told is refused with a beep. A lone
// point is an amount still being typed: no refusal until the edit ends. Blanks before and after the figures
// are no part of the amount: one typed before them is left out at once, the digits after it kept (" 12" is
// 12); one typed after them shows until the edit ends, so that a digit typed after it is seen to be refused.
// A paste or a drop is judged whole before the box takes it in: refused whole (several lines or cells are no
// amount), or taken as the amount it makes without its leading zeros, however long the paste. Leading zeros
// typed stay while the cashier types, so the cursor stays where it is; once the edit ends (Enter, or the
// cursor leaving the box) and before a print the box shows the amount without them and without the blanks
// typed after it.

#include "platform/ui/boxes/BoxKind.h"

#include <QString>

#include <functional>

class QLineEdit;

namespace ui {

struct AmountRules {
    // Why the text is no amount the box takes (empty when it takes it; an empty text it always takes),
    // and whether the box then empties.
    struct Verdict {
        QString message;
        bool empties = true;
        // A key or a character that makes the text is refused itself: the box keeps what it held.
        bool refusesTheKey = false;
    };
    std::function<Verdict(const QString& text)> judge;
    // A taken amount as the box shows it once the edit ends: without its leading zeros.
    std::function<QString(const QString& text)> shown;
    QString notAmount; // what a text that is no figures, or a paste of several lines or cells, is told
    QString caption;   // of the messages
};

class AmountBox : public BoxKind {
  public:
    static AmountBox* attach(QLineEdit* box, AmountRules rules);
    static AmountBox* of(const QWidget* box) { return dynamic_cast<AmountBox*>(BoxKind::of(box)); }
    QValidator::State state() const override;
    bool takeShown() override;
    // Shows a taken amount as it prints, without its leading zeros.
    void endEdit();

  private:
    AmountBox(QLineEdit* box, AmountRules rules);
    AmountRules::Verdict verdict(const QString& text) const;
    QValidator::State validate(const QString& text) const;
    void changed(const QString& text);
    void judgeTyped();

    QLineEdit* m_line;
    AmountRules m_rules;
};

} // namespace ui
