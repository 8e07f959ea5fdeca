#pragma once

#include <QString>

class QDialog;
class QWidget;

// The smallest screen the windows are laid out for, in pixels: a window opened at its place lies within
// it, or no further past its edge than its own form takes it.
inline constexpr int LaidOutScreenWidth = 1024;
inline constexpr int LaidOutScreenHeight = 768;
// The main window's picture pane starts this many twips from the left; the tree opens a voucher window
// NodeWindowIndent twips right of it.
inline constexpr double PaneLeftTwips = 2520;
inline constexpr double NodeWindowIndent = 10;
// The most a desktop's frame takes on either side of a window, in pixels.
inline constexpr int WindowBorderPixels = 4;

// Places a loaded window at a screen position in twips and shows it modal; the window is released
// when it closes. Nothing escapes from the window's own handlers.
void showPlacedModal(QDialog* window, double leftTwips, double topTwips);

// A tree click: sets CurrentBank, opens the key's voucher window at PaneLeft + 10 and the key's Top,
// gives the cheque windows their CmbType caption and shows it modal. A key not in the table, or whose
// window no module provides, opens nothing and leaves CurrentBank as it was. True when a window opened.
bool openNodeWindow(const QString& key, double paneLeft, double paneTop, QWidget* parent);

// A tool window of the menus and the toolbar: at PaneLeft + 40 and top 720, modal.
bool openToolWindow(const QString& name, double paneLeft, QWidget* parent);
