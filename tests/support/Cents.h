#pragma once

// Amounts as whole numbers of cents, the arithmetic a test checks the program's decimal reckoning against.

#include <QString>

// The figures of an amount of `cents` with its two decimals and a minus where it is below nothing
// (-0.05, 12.50).
inline QString figuresOfCents(qint64 cents) {
    const qint64 m = cents < 0 ? -cents : cents;
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? "-" : "")
        .arg(m / 100)
        .arg(m % 100, 2, 10, QLatin1Char('0'));
}

// The same in its shortest form: no trailing zeros, no point for a whole amount (-0.05, 12.5, 30).
inline QString shortestOfCents(qint64 cents) {
    const qint64 m = cents < 0 ? -cents : cents;
    QString s = (cents < 0 ? QStringLiteral("-") : QString()) + QString::number(m / 100);
    if (m % 100 != 0) {
        s += QLatin1Char('.') + QString::number(m % 100 / 10);
        if (m % 10 != 0)
            s += QString::number(m % 10);
    }
    return s;
}
