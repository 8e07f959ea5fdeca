#pragma once

#include <QString>

class QDialog;
class QWidget;

// Places a loaded window at a screen position in twips and shows it modal; the window is released
// when it closes. Nothing escapes from the window's own handlers.
void showPlacedModal(QDialog* window, double leftTwips, double topTwips);

// A tree click: sets CurrentBank, opens the key's voucher window at PaneLeft + 10 and the key's Top,
// gives the cheque windows their CmbType caption and shows it modal. A key not in the table, or whose
// window no module provides, opens nothing and leaves CurrentBank as it was. True when a window opened.
bool openNodeWindow(const QString& key, double paneLeft, double paneTop, QWidget* parent);

// A tool window of the menus and the toolbar: at PaneLeft + 40 and top 720, modal.
bool openToolWindow(const QString& name, double paneLeft, QWidget* parent);
