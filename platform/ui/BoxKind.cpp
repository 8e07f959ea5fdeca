#include "platform/ui/BoxKind.h"

#include "platform/ui/DatePicker.h"
#include "platform/ui/InputFilter.h"

#include <QApplication>
#include <QWidget>

#include <cmath>

namespace ui {

BoxKind::BoxKind(QWidget* box) : QObject(box), m_box(box) {}

BoxKind* BoxKind::of(const QWidget* box) {
    return box ? box->findChild<BoxKind*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

namespace {

// A box of the window that can take what it shows: a date picker, or a box of a kind.
bool takeShown(QWidget* w, QWidget* window) {
    if (!w->isVisibleTo(window) || !w->isEnabled())
        return true;
    if (auto* picker = qobject_cast<DatePicker*>(w))
        return picker->takeShown();
    BoxKind* kind = BoxKind::of(w);
    return !kind || kind->takeShown();
}

} // namespace

bool takeWhatBoxesShow(QWidget* window) {
    dropComposition();
    // The box the cashier is in first: a list's or a picker's own line stands for it.
    QWidget* focused = nullptr;
    for (QWidget* f = QApplication::focusWidget(); f && f != window; f = f->parentWidget())
        if (qobject_cast<DatePicker*>(f) || BoxKind::of(f))
            focused = f;
    if (focused && window->isAncestorOf(focused) && !takeShown(focused, window))
        return false;
    const QList<QWidget*> boxes = window->findChildren<QWidget*>();
    for (QWidget* w : boxes)
        if (w != focused && !takeShown(w, window))
            return false;
    return true;
}

bool isNumber(const QString& text, double* value) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    if (value)
        *value = v;
    return true;
}

bool isFigures(const QString& text, bool whole) {
    const QString t = text.trimmed();
    bool digit = false, point = false;
    for (const QChar c : t) {
        if (c >= u'0' && c <= u'9')
            digit = true;
        else if (c == u'.' && !point && !whole)
            point = true;
        else
            return false;
    }
    return digit;
}

} // namespace ui
