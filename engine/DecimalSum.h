#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <array>
#include <vector>

// The exact sum of amounts and of their products, reckoned in decimal digits as the figures say, never in
// binary floating point (1.2 × 3 − 2.7 is 0.9, not 0.899999999999999): the query's sums of a history and a
// voucher's total of its rows alike. An amount text counts for the number it begins with, as the
// database's numeric reading of it does: leading blanks skipped, a sign, digits, a point, decimals and
// an exponent; a text that begins with no number counts as 0. No digit is lost however many rows
// are added or however large they are.
class DecimalSum {
  public:
    void clear();
    void add(QStringView amountText);
    // The same for the stored UTF-8 bytes of an amount text.
    void add(QByteArrayView utf8);
    // Adds the product of two numbers, each read as add reads a text (a price and its count).
    void addProduct(QStringView factor, QStringView otherFactor);
    bool isZero() const;
    // The sum rounded half to even to two decimals: at least one digit before the point, exactly
    // two after it, no grouping, a minus sign when negative ("0.00" for zero).
    QString toText() const;
    // The sum exactly, in its shortest plain form: no grouping, no trailing zeros, no point for a whole
    // number, one 0 before the point below one, a minus sign when negative (7.5, 30, 0.05, -8.5, "0" for
    // zero).
    QString exactText() const;

  private:
    using Digits = std::vector<unsigned char>; // least significant first
    template <class Text> void addSigned(const Text& amountText);
    // The number a text begins with, as read: where its digits stand, how many there are and how many of
    // them are decimals (fewer than none where an exponent moves the point right), and its first
    // SmallDigits digits as one number.
    struct Scanned {
        bool number = false; // the text begins with a number
        bool negative = false;
        qsizetype first = 0, end = 0; // its digits and their point
        int digits = 0, decimals = 0;
        qint64 whole = 0;
        bool small() const { return digits <= SmallDigits && decimals >= 0 && decimals <= SmallDigits; }
    };
    template <class Text> static Scanned scan(const Text& amountText);
    // The scanned number's digits into `v`, least significant first, with its decimals (none below 0).
    template <class Text>
    static void digitsOf(const Text& amountText, const Scanned& s, Digits& v, int* decimals);
    // Adds digits of that many decimals to the positive or the negative sum.
    void addDigits(Digits& digits, int decimals, bool negative);
    // The sum of the positive amounts less the negative ones, with its decimals: its magnitude and sign.
    Digits magnitude(int* scale, bool* negative) const;
    void rescale(int scale);
    static void addTo(Digits& acc, const Digits& v);
    // Adds an amount of at most SmallDigits digits, `whole` in units of its last decimal.
    void addSmall(qint64 whole, int decimals, bool negative);
    // Moves the sums of the small amounts (of those with the given decimals) into the digit sums.
    void addSmall();
    void addSmall(int decimals);

    int m_scale = 0; // decimals held by both accumulators
    Digits m_plus;   // sum of the positive amounts
    Digits m_minus;  // sum of the magnitudes of the negative amounts
    Digits m_digits; // the amount being added
    // The amounts of at most SmallDigits digits, summed by their number of decimals as whole numbers
    // of their smallest unit; a sum that nears the limit of 64 bits moves into the digit sums.
    static constexpr int SmallDigits = 15;
    static constexpr qint64 SmallLimit = 8'000'000'000'000'000'000;
    std::array<qint64, SmallDigits + 1> m_small{};
};

// True when the whole text is a number as an amount box may hold it: blanks around it, a sign, digits
// with at most one point, an exponent. The empty text is no number. When value is given it receives the
// number, and a number a double cannot hold counts as none.
bool readNumber(QByteArrayView utf8, double* value = nullptr);
