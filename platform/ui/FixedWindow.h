#pragma once

class QWidget;

namespace ui {

// A window of one size, as the program's windows are: laid out in twips, they are neither resized nor
// maximised. It keeps its title and close box and shows no minimise or maximise button, whatever the
// window's kind would get from Qt by default. Width and height in twips.
void fixWindowSize(QWidget* window, double widthTw, double heightTw);

} // namespace ui
