#pragma once

#include <QString>
#include <QStringView>
#include <vector>

// The exact sum of amount texts. An amount text counts for the number it begins with, as the
// database's numeric reading of it does: leading blanks skipped, a sign, digits, a point, decimals and
// an exponent; a text that begins with no number counts as 0. No digit is lost however many rows
// are added or however large they are.
class DecimalSum {
  public:
    void clear();
    void add(QStringView amountText);
    bool isZero() const;
    // The sum rounded half to even to two decimals: at least one digit before the point, exactly
    // two after it, no grouping, a minus sign when negative ("0.00" for zero).
    QString toText() const;

  private:
    using Digits = std::vector<unsigned char>; // least significant first
    void rescale(int scale);
    static void addTo(Digits& acc, const Digits& v);

    int m_scale = 0; // decimals held by both accumulators
    Digits m_plus;   // sum of the positive amounts
    Digits m_minus;  // sum of the magnitudes of the negative amounts
};
