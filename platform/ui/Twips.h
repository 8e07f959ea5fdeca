#pragma once

#include "platform/ui/Rounding.h"

#include <QRect>
#include <QWidget>

// Window geometry is given in twips (1/1440 inch); 15 twips make one device-independent pixel.
inline int tw(double twips) {
    return int(roundHalfEven(twips / 15.0));
}
inline double toTwips(int pixels) {
    return pixels * 15.0;
}

inline void placeTw(QWidget* w, double left, double top, double width, double height) {
    w->setGeometry(tw(left), tw(top), tw(width), tw(height));
}
inline void moveTw(QWidget* w, double left, double top) {
    w->move(tw(left), tw(top));
}
