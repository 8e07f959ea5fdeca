#include "platform/ui/FixedWindow.h"

#include "platform/ui/Twips.h"

#include <QWidget>

namespace ui {

void fixWindowSize(QWidget* window, double widthTw, double heightTw) {
    // Customised, so that Qt adds no buttons of its own; the kind (window or dialog) stays.
    const Qt::WindowFlags kind = window->windowFlags() & Qt::WindowType_Mask;
    window->setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window->setFixedSize(tw(widthTw), tw(heightTw));
}

} // namespace ui
