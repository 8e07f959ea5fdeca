#include "app/WindowRegistry.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace {
QHash<QString, WindowFactory>& table() {
    static QHash<QString, WindowFactory> t;
    return t;
}
} // namespace

void registerWindow(const QString& name, WindowFactory factory) {
    table().insert(name, std::move(factory));
}

bool hasWindow(const QString& name) {
    return table().contains(name);
}

QStringList registeredWindows() {
    QStringList names = table().keys();
    names.sort();
    return names;
}

WindowFactory windowFactory(const QString& name) {
    return table().value(name);
}

void unregisterWindow(const QString& name) {
    table().remove(name);
}

QDialog* createWindow(const QString& name, QWidget* parent) {
    const auto it = table().constFind(name);
    if (it == table().constEnd())
        return nullptr;
    // A parent that goes while the window loads (its load's message read, the print service waited for)
    // takes the window along.
    const QPointer<QWidget> parentStands(parent);
    QDialog* window = (*it)(parent);
    return parent && !parentStands ? nullptr : window;
}
