#pragma once

// The controls of a voucher window: built from the design's control table (the preview first, frames
// before what they hold), found by name, read and set as the window's handlers see them, and styled
// as the paper form shows them. The adjuster and the printer frame add their own controls here.

#include "engine/VoucherDesign.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QWidget>
#include <functional>

namespace engine {

class VoucherPreview;

class VoucherControls {
  public:
    VoucherControls(const VoucherDesign& design, QWidget* window);

    void build();         // the preview and every control of the design
    void add(QWidget* w); // a control built elsewhere, by its objectName
    QWidget* window() const { return m_window; }
    VoucherPreview* preview() const { return m_preview; }

    QWidget* control(const QString& name) const { return m_controls.value(name); }
    template <class T> T* ctl(const QString& name) const { return qobject_cast<T*>(control(name)); }
    QString textOf(const QString& name) const;                // text box, label, combo, button, tick caption
    void setTextOf(const QString& name, const QString& text); // as code sets it: change handlers run
    bool isTicked(const QString& name) const;                 // only the ticked state counts
    // Whether an item prints the box's text on the page as the ticks stand.
    bool prints(const QString& box) const;
    // The box's text as the page prints it and the history keeps it: a party's name, account, bank or
    // place, or a purpose, without the blanks at its ends, as the saves store it (keptWithoutBlanksAtEnds);
    // any other text as the box holds it.
    QString keptText(const QString& box) const;
    // The same, its lines joined where the print joins them.
    QString printedText(const QString& box) const;
    // Calls `f` with the text of a text box or text area whenever the text changes, typed or set from
    // code (never for a change of its font or layout alone), while `context` (what `f` uses) stands;
    // nothing for another kind of control.
    void onTextChanged(const QString& name, QObject* context, std::function<void(const QString&)> f);
    // The keyboard order (the design's `keyOrder` leading, then the engine's rule, see VoucherDesign),
    // and the focus on its first control that can take it.
    void orderKeys();

    void styleFormBoxes(const QStringList& mirrored, const QStringList& framed);
    void styleBankCaption();

  private:
    const VoucherDesign& m_design;
    QWidget* m_window;
    VoucherPreview* m_preview = nullptr;
    QHash<QString, QWidget*> m_controls;
    QSet<QString> m_keptWithoutBlanks; // keptWithoutBlanksAtEnds of the design
};

} // namespace engine
