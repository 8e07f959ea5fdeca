#include "app/WindowPlacement.h"

#include "app/ModulePubvar.h"
#include "app/NodeKeyTable.h"
#include "app/WindowRegistry.h"
#include "platform/ui/Twips.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>

void showPlacedModal(QDialog* window, double leftTwips, double topTwips) {
    if (!window)
        return;
    QPointer<QDialog> guard(window);
    try {
        window->move(tw(leftTwips), tw(topTwips));
        window->setModal(true);
        window->exec();
    } catch (...) {
        // A window that fails after its load has already reported what it could; the main window goes on.
    }
    delete guard.data();
}

bool openNodeWindow(const QString& key, double paneLeft, double paneTop, QWidget* parent) {
    const NodeKeyEntry* e = findNodeKey(key);
    if (!e || !hasWindow(e->window))
        return false;
    pub().CurrentBank = e->bank;
    QDialog* w = nullptr;
    try {
        w = createWindow(e->window, parent);
    } catch (...) {
        w = nullptr;
    }
    if (!w)
        return false;
    // The caption is set after the load, so the load itself sees the design caption.
    if (!e->cmbType.isEmpty())
        if (auto* label = w->findChild<QLabel*>(QStringLiteral("CmbType")))
            label->setText(e->cmbType);
    showPlacedModal(w, paneLeft + NodeWindowIndent, e->topFor(paneTop));
    return true;
}

bool openToolWindow(const QString& name, double paneLeft, QWidget* parent) {
    QDialog* w = nullptr;
    try {
        w = createWindow(name, parent);
    } catch (...) {
        w = nullptr;
    }
    if (!w)
        return false;
    showPlacedModal(w, paneLeft + 40, 720);
    return true;
}
