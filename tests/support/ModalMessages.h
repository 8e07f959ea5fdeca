#pragma once

#include "tests/support/ScriptedMessages.h"

#include <algorithm>
#include <functional>
#include <utility>

// Scripted messages that behave as message boxes on a desktop: each is a modal window that stays open while
// the cashier reads it (readingMs), the program's event loop turning meanwhile (its timers run, what was
// posted is delivered) and the keys typed meanwhile reaching it; `alsoWhileOpen` runs as the next one opens,
// and it records whether one message ever opened inside another.
class ModalMessages : public ui::ScopedScriptedMessages {
  public:
    explicit ModalMessages(int reading = 400) {
        readingMs = reading;
        whileOpen = [this] {
            if (const std::function<void()> f = std::exchange(alsoWhileOpen, {}))
                f();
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
