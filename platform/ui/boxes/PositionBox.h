#pragma once

// A box of the position adjuster: a place or a spacing in millimetres, or the characters a line takes,
// written in figures, a sign and a point ("-12.5", "+3", ".5"), blanks around them aside. An exponent, a
// grouping or any other character makes it no number ("1e1" is none), however it came. Every change the
// cashier makes is judged by its rules: a number they take goes to `taken` (the adjuster stores it); a text
// they refuse (no number, too large, negative) is told with their message and kept for correcting, or the
// box is reset to the text they give (until the message is told, what is typed into it is then refused,
// so the keys after the refused one make no number of what is left). A text one digit more makes one they
// take ("-", ".", the box rubbed out) is still being typed: no refusal until the edit ends (Tab, Enter,
// the focus leaving, the print), then judged as any other. A text set from code (a spinner's value) is
// judged as one typed; what the adjuster shows of the row (`show`) is the row's, taken as it stands until
// it is edited.

#include "platform/ui/boxes/BoxKind.h"

#include <QString>

#include <functional>

class QLineEdit;

namespace ui {

// The number a box of the adjuster holds: figures with a sign and a point; false for anything else.
bool readPosition(const QString& text, double* value = nullptr);

struct PositionRules {
    struct Verdict {
        QString message; // why the text is refused; empty: it is taken
        QString resetTo; // not null: what the box shows once it has refused
    };
    std::function<Verdict(const QString& text)> judge;
    std::function<void(double value)> taken;
    QString caption; // of the messages
};

class PositionBox : public BoxKind {
  public:
    static PositionBox* attach(QLineEdit* box, PositionRules rules);
    static PositionBox* of(const QWidget* box) { return dynamic_cast<PositionBox*>(BoxKind::of(box)); }
    QValidator::State state() const override;
    bool takeShown() override;
    // Shows a value of the row: nothing is judged or taken.
    void show(const QString& text);

  private:
    PositionBox(QLineEdit* box, PositionRules rules);
    QValidator::State validate(const QString& text) const;
    void changed(const QString& text);
    void editEnded();
    void refuse(const QString& text);

    QLineEdit* m_line;
    PositionRules m_rules;
    bool m_showing = false; // the row's value is being shown
    bool m_fromRow = false; // the box shows the row's value, unedited
};

} // namespace ui
