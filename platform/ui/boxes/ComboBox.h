#pragma once

#include <QComboBox>

namespace ui {

// An editable drop-down list with the event semantics the windows rely on:
// `changed` for typed text and for text set from code (never for a pick), `chosen` for a pick (never for
// typing, not even a typed text that ends, with Enter or by leaving the box, on an entry's text).
// An arrow (Down, Up, a page key or the wheel) after typing picks the entry that is the typed text whole,
// else the first entry that begins with it, as picking it with the mouse does, and leaves a text no entry
// begins with as typed; from
// an entry the box shows picked it moves on to the entry after or before it; in an empty box it picks
// the first entry. The list opens on the entry the text stands for.
class ComboBox : public QComboBox {
    Q_OBJECT
  public:
    explicit ComboBox(QWidget* parent = nullptr, bool editable = true);

    QString text() const { return currentText(); }
    // Sets the text as code does: runs the change handling, never the choice handling.
    void setText(const QString& t);
    // Picks an entry as the user does: the text becomes the entry, then `chosen` runs.
    void pick(int index);
    void pick(const QString& entry);
    // The entry the box stands for: the one picked (or set from code) while the box shows its text and
    // nothing was typed since, else the first entry that is the text whole, else the first that begins
    // with it (ASCII letter case aside, as the lists compare names); -1 for an empty text or one no entry
    // begins with. Finding it never changes the text or picks anything.
    int entryOfText() const;
    void showPopup() override;

  Q_SIGNALS:
    void changed(const QString& text);
    void chosen(int index);

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

  private:
    // Whether the box shows its current entry as picked or set, not a text typed over it.
    bool showsEntry() const;
    // An arrow's pick: the entry `step` after the one the box shows, else the one its text stands for.
    void moveOn(int step);

    // The text the cashier last typed or pasted, while nothing was picked since; the box shows a typed
    // text while it shows this one.
    QString m_typedText;
};

} // namespace ui
