#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QWidget;

// Windows are created by their name (`FrmCheck`, `FrmReckoning`, ...). Each window module registers
// a factory from a static object, so the main window and the cheque windows can open windows of
// modules they do not know.
using WindowFactory = std::function<QDialog*(QWidget* parent)>;

void registerWindow(const QString& name, WindowFactory factory);
bool hasWindow(const QString& name);
// The names of every registered window, sorted.
QStringList registeredWindows();
// The registered factory (empty when none), and its removal; tests put fakes in and take them out.
WindowFactory windowFactory(const QString& name);
void unregisterWindow(const QString& name);
// A new, loaded instance of the window, or null when no module registered it or the parent went while
// the window loaded, taking it along.
QDialog* createWindow(const QString& name, QWidget* parent = nullptr);

struct WindowRegistration {
    WindowRegistration(const char* name, WindowFactory factory) {
        registerWindow(QString::fromUtf8(name), std::move(factory));
    }
};
