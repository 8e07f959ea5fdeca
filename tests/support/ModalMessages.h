#pragma once

#include "platform/ui/Messages.h"

#include <QCoreApplication>
#include <algorithm>
#include <functional>
#include <utility>

// Scripted messages that behave as message boxes on a desktop: while one is open the program's event loop
// turns (its timers run, what was posted is delivered), `alsoWhileOpen` runs in it once, and it records
// whether one message ever opened inside another.
class ModalMessages : public ui::ScopedScriptedMessages {
  public:
    ModalMessages() {
        whileOpen = [this] {
            if (const std::function<void()> f = std::exchange(alsoWhileOpen, {}))
                f();
            for (int i = 0; i < 3; ++i)
                QCoreApplication::processEvents();
        };
    }
    int open = 0, deepest = 0;
    std::function<void()> alsoWhileOpen;
    ui::Answer show(const QString& text, const QString& caption, ui::Buttons buttons,
                    ui::Icon icon) override {
        deepest = std::max(deepest, ++open);
        const ui::Answer a = ScriptedMessages::show(text, caption, buttons, icon);
        --open;
        return a;
    }
};
