#pragma once

// A box for a count or a number (a bill count, a date part typed in digits, a fee row's price, an order):
// empty or a number. A character typed, or given by an input method, that would make it no number is
// refused with the box's message and leaves no trace; a paste or a drop is taken only whole and only as a
// number (several lines or cells, "1,000" are refused with the message, the box keeping what it held); a
// text that is no number otherwise (rubbed out to "1e", set from code) is told and stays for correcting,
// and before a print the box holds a number or nothing, or says why. A line box or a TextArea. A box of
// digits (a part of a date typed freely) takes digits only, full-width ones as the digits they are.

#include "platform/ui/BoxKind.h"

#include <QString>

namespace ui {

class NumberBox : public BoxKind {
  public:
    // `most` characters at the most; `message` with `caption` says why a text is refused.
    static NumberBox* attach(QWidget* box, int most, const QString& message, const QString& caption,
                             bool digitsOnly = false);
    bool takeShown() override;

  private:
    NumberBox(QWidget* box, QString message, QString caption, bool digitsOnly);
    // Whether the text is one the box holds: a number (its digits) or nothing.
    bool holds(const QString& text) const;
    QString text() const;
    void changed();
    void say() const;

    QString m_message, m_caption;
    bool m_digitsOnly;
    QString m_last; // the text last judged
};

} // namespace ui
