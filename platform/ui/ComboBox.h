#pragma once

#include <QComboBox>

namespace ui {

// An editable drop-down list with the event semantics the windows rely on:
// `changed` for typed text and for text set from code (never for a pick), `chosen` for a pick (never for
// typing, not even a typed text that ends, with Enter or by leaving the box, on an entry's text).
// Its current entry follows the text typed into it: Down and Up (and the wheel) pick the entry after or
// before the typed name, and the list opens on it; an arrow in a box no entry stands for picks the
// first entry.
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
    // The entry the box stands for: the one picked while the box shows its text, else the first entry
    // that begins with the text (ASCII letter case aside, as the lists compare names); -1 for an empty
    // text or one no entry begins with. Finding it never changes the text or picks anything.
    int entryOfText() const;
    void showPopup() override;

  Q_SIGNALS:
    void changed(const QString& text);
    void chosen(int index);

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

  private:
    // Picks the entry `step` after the one the box stands for, or the first where it stands for none.
    void moveOn(int step);
};

} // namespace ui
