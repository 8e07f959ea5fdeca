#include "app/WindowRegistry.h"

#include <QHash>

namespace {
QHash<QString, WindowFactory>& table() {
    static QHash<QString, WindowFactory> t;
    return t;
}
} // namespace

void registerWindow(const QString& name, WindowFactory factory) { table().insert(name, std::move(factory)); }

bool hasWindow(const QString& name) { return table().contains(name); }

QDialog* createWindow(const QString& name, QWidget* parent) {
    const auto it = table().constFind(name);
    return it == table().constEnd() ? nullptr : (*it)(parent);
}
