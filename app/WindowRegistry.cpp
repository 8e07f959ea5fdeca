#include "app/WindowRegistry.h"

#include <QHash>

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
    return it == table().constEnd() ? nullptr : (*it)(parent);
}
