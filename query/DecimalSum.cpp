/*
 * Adds decimal amounts digit by digit, so no binary rounding enters the total. addSigned reads the
 * number at the head of a text, brings it to the common scale with rescale and adds its magnitude
 * through addTo to one of two unsigned accumulators, picked by sign. They meet when a result is
 * asked for: isZero compares them, toText subtracts the smaller from the larger and rounds, both
 * on copies, so adding can go on afterwards. Digits lie least significant first, and zero is the
 * empty vector. readNumber stands apart and takes a text only when all of it is a number.
 */
#include "query/DecimalSum.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Exponents beyond this are not amounts; they are left out rather than grown into huge numbers.
constexpr int MaxExponent = 400;

// Drops zeros at the most significant end. notLess relies on this, as it takes the longer number
// for the larger.
void trim(std::vector<unsigned char>& d) {
    while (!d.empty() && d.back() == 0)
        d.pop_back();
}

// a >= b, both trimmed
bool notLess(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    if (a.size() != b.size())
        return a.size() > b.size();
    for (size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i])
            return a[i] > b[i];
    return true;
}

// a - b for a >= b
std::vector<unsigned char> minus(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    std::vector<unsigned char> r(a.size());
    int borrow = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        int d = int(a[i]) - borrow - (i < b.size() ? int(b[i]) : 0);
        // A digit below zero borrows ten from the next: 12 - 5 gives 2 - 5 = -3, stored as 7 with
        // a borrow, then 1 - 1 = 0, which trim removes.
        borrow = d < 0;
        r[i] = static_cast<unsigned char>(d + (borrow ? 10 : 0));
    }
    trim(r);
    return r;
}

} // namespace

void DecimalSum::clear() {
    m_scale = 0;
    m_plus.clear();
    m_minus.clear();
}

// The scale only grows here. Zeros put in at the front multiply both accumulators by the same
// power of ten, so their values stand: 125 at scale 1 becomes 1250 at scale 2.
void DecimalSum::rescale(int scale) {
    if (scale <= m_scale)
        return;
    const auto shift = size_t(scale - m_scale);
    for (Digits* d : {&m_plus, &m_minus})
        if (!d->empty())
            d->insert(d->begin(), shift, 0);
    m_scale = scale;
}

void DecimalSum::addTo(Digits& acc, const Digits& v) {
    if (acc.size() < v.size())
        acc.resize(v.size(), 0);
    int carry = 0;
    for (size_t i = 0; i < acc.size(); ++i) {
        const int s = acc[i] + (i < v.size() ? v[i] : 0) + carry;
        acc[i] = static_cast<unsigned char>(s % 10);
        carry = s / 10;
        // Past the end of v with nothing carried, the higher digits of acc stay as they are.
        if (i >= v.size() && carry == 0)
            break;
    }
    if (carry)
        acc.push_back(static_cast<unsigned char>(carry));
}

void DecimalSum::add(QStringView amountText) {
    addSigned(amountText, false);
}

void DecimalSum::subtract(QStringView amountText) {
    addSigned(amountText, true);
}

void DecimalSum::addSigned(QStringView t, bool opposite) {
    qsizetype i = 0;
    const qsizetype n = t.size();
    while (i < n && t[i].isSpace())
        ++i;
    bool negative = false;
    if (i < n && (t[i] == u'+' || t[i] == u'-'))
        negative = t[i++] == u'-';
    std::vector<unsigned char> mostFirst; // digits as written
    int decimals = 0;
    bool any = false;
    while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
        mostFirst.push_back(static_cast<unsigned char>(t[i++].unicode() - '0'));
        any = true;
    }
    if (i < n && t[i] == u'.') {
        ++i;
        while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
            mostFirst.push_back(static_cast<unsigned char>(t[i++].unicode() - '0'));
            ++decimals;
            any = true;
        }
    }
    if (!any)
        return;
    // An exponent counts only when digits follow it, as the database reads it.
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        qsizetype j = i + 1;
        bool expNegative = false;
        if (j < n && (t[j] == u'+' || t[j] == u'-'))
            expNegative = t[j++] == u'-';
        if (j < n && t[j].isDigit() && t[j].unicode() < 128) {
            long exp = 0;
            while (j < n && t[j].isDigit() && t[j].unicode() < 128) {
                // The cap keeps a long run of exponent digits from overflowing, and still lies
                // above MaxExponent, so such a text is left out below.
                exp = std::min<long>(exp * 10 + (t[j++].unicode() - '0'), 100000);
            }
            if (exp > MaxExponent)
                return;
            // The exponent moves the point: 12.5e3 has digits 125 and 1 - 3 = -2 decimals, so two
            // zeros are put in below and v holds 12500.
            decimals -= expNegative ? -int(exp) : int(exp);
        }
    }
    Digits v(mostFirst.rbegin(), mostFirst.rend());
    if (decimals < 0) {
        v.insert(v.begin(), size_t(-decimals), 0);
        decimals = 0;
    }
    trim(v);
    // A zero amount leaves before rescale, so its decimals never widen the accumulators.
    if (v.empty())
        return;
    rescale(decimals);
    if (decimals < m_scale)
        v.insert(v.begin(), size_t(m_scale - decimals), 0);
    // Taking away a negative amount adds to the positive side, so the two flags cancel out when
    // both are set.
    addTo(negative != opposite ? m_minus : m_plus, v);
}

bool DecimalSum::isZero() const {
    Digits p = m_plus, m = m_minus;
    trim(p);
    trim(m);
    return p == m;
}

QString DecimalSum::toText() const {
    Digits p = m_plus, m = m_minus;
    trim(p);
    trim(m);
    bool negative = false;
    Digits mag;
    if (notLess(p, m)) {
        mag = minus(p, m);
    } else {
        mag = minus(m, p);
        negative = true;
    }
    // Bring the magnitude to exactly two decimals, rounding half to even.
    int scale = m_scale;
    if (scale < 2) {
        if (!mag.empty())
            mag.insert(mag.begin(), size_t(2 - scale), 0);
        scale = 2;
    }
    if (scale > 2) {
        const size_t drop = size_t(scale - 2);
        bool up = false;
        if (mag.size() >= drop) {
            const int first = mag[drop - 1];
            const bool restNonZero = std::any_of(mag.begin(), mag.begin() + long(drop - 1),
                                                 [](unsigned char d) { return d != 0; });
            const int kept = mag.size() > drop ? mag[drop] : 0;
            // Half to even: 1.005 keeps 1.00 as the kept digit 0 is even, 1.015 becomes 1.02, and
            // 1.0051 goes up because a digit after the 5 is not zero.
            up = first > 5 || (first == 5 && (restNonZero || kept % 2 == 1));
            mag.erase(mag.begin(), mag.begin() + long(drop));
        } else {
            mag.clear(); // less than half a cent: rounds to zero
        }
        if (up)
            addTo(mag, Digits{1});
        trim(mag);
    }
    QString cents;
    for (auto it = mag.rbegin(); it != mag.rend(); ++it)
        cents += QChar(u'0' + *it);
    // Three digits at least, so one stands before the point: 5 becomes 005 and then 0.05.
    while (cents.size() < 3)
        cents.prepend(u'0');
    const bool zero = mag.empty();
    QString out = cents.left(cents.size() - 2) + u'.' + cents.right(2);
    // Tested after rounding, so -0.004 gives 0.00 without a sign.
    if (negative && !zero)
        out.prepend(u'-');
    return out;
}

bool readNumber(QByteArrayView t, double* value) {
    auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const char* p = t.data();
    const char* end = p + t.size();
    while (p < end && blank(*p))
        ++p;
    while (end > p && blank(end[-1]))
        --end;
    const bool plus = p < end && *p == '+';
    if (plus)
        ++p;
    const char* number = p; // from_chars takes a minus sign, not a plus
    if (!plus && p < end && *p == '-')
        ++p;
    const char* mantissa = p;
    while (p < end && digit(*p))
        ++p;
    bool digits = p > mantissa;
    if (p < end && *p == '.') {
        const char* decimals = ++p;
        while (p < end && digit(*p))
            ++p;
        // Digits on either side of the point are enough: "5." and ".5" pass, "." does not.
        digits = digits || p > decimals;
    }
    if (!digits)
        return false;
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p < end && (*p == '+' || *p == '-'))
            ++p;
        const char* exponent = p;
        while (p < end && digit(*p))
            ++p;
        // Unlike addSigned, which ignores an exponent mark without digits, this refuses the whole
        // text.
        if (p == exponent)
            return false;
    }
    if (p != end)
        return false;
    // With no value asked for, the form alone decides and the range is not looked at.
    if (!value)
        return true;
    double v = 0;
    const auto [stop, ec] = std::from_chars(number, end, v);
    if (ec != std::errc() || stop != end || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}
