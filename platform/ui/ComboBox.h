#pragma once

#include <QComboBox>

namespace ui {

// An editable drop-down list with the event semantics the windows rely on:
// `changed` for typed text and for text set from code (never for a pick), `chosen` for a pick (never for
// typing, not even a typed text that ends, with Enter or by leaving the box, on an entry's text).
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

  Q_SIGNALS:
    void changed(const QString& text);
    void chosen(int index);

  private:
    bool m_setting = false;
};

} // namespace ui
