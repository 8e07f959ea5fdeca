#pragma once

#include "platform/ui/messages/FileDialogs.h"

#include <functional>
#include <utility>

// A file dialog during which something happens, as the program's event loop runs under it.
class ActingFileDialogs : public ui::ScopedScriptedFileDialogs {
  public:
    std::function<void()> whileChoosing;
    QString choose(const ui::FileDialogRequest& request) override {
        if (whileChoosing)
            std::exchange(whileChoosing, {})();
        return ScriptedFileDialogs::choose(request);
    }
};
