#pragma once

#include <QIcon>
#include <QRect>
#include <QString>

class QPainter;

// The pictures of the start-up and main windows, drawn at paint time so they stay sharp at any scale.

// The login window's background: the product name, the labels of the two boxes and the login and
// cancel buttons under the given click areas (all in the window's pixels).
void paintLoginBackground(QPainter& p, const QRect& window, const QRect& userBox, const QRect& passwordBox,
                          const QRect& loginButton, const QRect& cancelButton);
// The main window's pane picture with the product name.
void paintPanePicture(QPainter& p, const QRect& pane);
// The picture of a toolbar button by its key; a null icon for an unknown key.
QIcon toolbarIcon(const QString& key);
// The program's window icon: a voucher with a seal.
QIcon programIcon();
