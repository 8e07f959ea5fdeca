#pragma once

// A box of the position adjuster: a place or a spacing in millimetres, or the characters a line takes,
// written in figures, a sign and a point ("-12.5", "+3", ".5"), blanks around them aside. An exponent, a
// grouping or any other character makes it no number ("1e1" is none), however it came. Every change is
// judged by its rules: a number they take goes to `taken` (the adjuster stores it), a number typed key by
// key only once her edit ends (Tab, Enter, the focus leaving, the print, the window closing: `keepTyped`),
// for until then it may still grow into another ("50" on the way to 500), and meanwhile to `follows`; a
// text they refuse (no number, too large, negative) is told with their message and stays hers to mend as
// any refused box's (the keyboard kept in it until she types over it, its text selected once told), or the
// box is reset to the text they give (until the message is told, what is typed into it is then refused,
// so the keys after the refused one make no number of what is left). A paste or a drop they refuse leaves
// the box as it was, unless they reset it. A text one digit more makes a number ("-", ".", the box rubbed
// out) is still being typed, also where that number would be refused (a lone sign in 每行字数): no refusal
// until the edit ends, then judged as any other. A text set from code (a spinner's value, a reset) and a
// paste are whole: taken at once; what the adjuster shows of the row (`show`) is the row's, taken as it
// stands until it is edited.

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
    std::function<void(double value)> follows; // a number typed key by key, not taken yet
    QString caption;                           // of the messages
};

class PositionBox : public BoxKind {
  public:
    static PositionBox* attach(QLineEdit* box, PositionRules rules);
    static PositionBox* of(const QWidget* box) { return dynamic_cast<PositionBox*>(BoxKind::of(box)); }
    QValidator::State state() const override;
    bool takeShown() override;
    // Shows a value of the row: nothing is judged or taken, and what she typed and was not taken yet is
    // forgotten.
    void show(const QString& text);
    // Takes the number she typed, where it was not taken yet and the rules take it, as her edit's end
    // would; tells nothing of a text they refuse (the window closing).
    void keepTyped();

  private:
    PositionBox(QLineEdit* box, PositionRules rules);
    QValidator::State validate(const QString& text) const;
    void changed(const QString& text);
    void editEnded();
    void refuse(const QString& text);
    // Takes the number the box shows.
    void take();

    QLineEdit* m_line;
    PositionRules m_rules;
    bool m_showing = false; // the row's value is being shown
    bool m_fromRow = false; // the box shows the row's value, unedited
    bool m_pending = false; // the box shows what she typed, not taken yet
    bool m_pasted = false;  // the change coming is a paste's or a drop's, whole
};

} // namespace ui
