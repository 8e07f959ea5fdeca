#pragma once

// Text written in a UTF-8 source file, as a QString: u("收款人全称"), or u(entry.caption) for the
// texts of a table of `const char*`. The one helper every window and test uses for it.

#include <QString>

inline QString u(const char* s) {
    return QString::fromUtf8(s);
}
