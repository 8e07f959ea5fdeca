#include "engine/DecimalSum.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Exponents beyond this are not amounts; they are left out rather than grown into huge numbers.
constexpr int MaxExponent = 400;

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
    m_small.fill(0);
}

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
        if (i >= v.size() && carry == 0)
            break;
    }
    if (carry)
        acc.push_back(static_cast<unsigned char>(carry));
}

namespace {

// An amount text read a character at a time: QString's characters, or the stored UTF-8 bytes of a
// text whose leading blanks are ASCII (the number itself is always ASCII).
struct Utf16Text {
    QStringView t;
    qsizetype size() const { return t.size(); }
    char16_t at(qsizetype i) const { return t[i].unicode(); }
    bool blank(qsizetype i) const { return t[i].isSpace(); }
};
struct AsciiText {
    QByteArrayView t;
    qsizetype size() const { return t.size(); }
    char16_t at(qsizetype i) const { return static_cast<unsigned char>(t[i]); }
    bool blank(qsizetype i) const { return t[i] == ' ' || (t[i] >= '\t' && t[i] <= '\r'); }
};

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

void DecimalSum::add(QStringView amountText) {
    addSigned(Utf16Text{amountText});
}

void DecimalSum::add(QByteArrayView utf8) {
    const char* p = utf8.data();
    const char* const end = p + utf8.size();
    while (p < end && (*p == ' ' || (*p >= '\t' && *p <= '\r')))
        ++p;
    // A blank outside ASCII (an ideographic space) is told only by the text's characters.
    if (p < end && static_cast<unsigned char>(*p) >= 0x80) {
        add(QString::fromUtf8(utf8));
        return;
    }
    // The amounts of a history, a few digits and their decimals with nothing after them that could
    // still change their value, are read here in one go; every other text as below.
    const bool negative = p < end && *p == '-';
    if (p < end && (*p == '-' || *p == '+'))
        ++p;
    qint64 whole = 0;
    // The digits from `from` on, at most `room` of them: one more than a small amount has sends the text
    // the long way.
    const auto readDigits = [&](const char* from, qsizetype room) {
        const char* const stop = end - from > room ? from + room : end;
        const char* q = from;
        for (; q < stop && unsigned(*q - '0') < 10; ++q)
            whole = whole * 10 + (*q - '0');
        return q;
    };
    const char* q = readDigits(p, SmallDigits + 1);
    qsizetype digits = q - p, decimals = 0;
    if (q < end && *q == '.') {
        const char* const first = q + 1;
        q = readDigits(first, SmallDigits + 1 - digits);
        decimals = q - first;
        digits += decimals;
    }
    if (digits > 0 && digits <= SmallDigits &&
        (q == end || (*q != 'e' && *q != 'E' && unsigned(*q - '0') >= 10))) {
        addSmall(whole, int(decimals), negative);
        return;
    }
    addSigned(AsciiText{utf8});
}

template <class Text> DecimalSum::Scanned DecimalSum::scan(const Text& t) {
    Scanned s;
    qsizetype i = 0;
    const qsizetype n = t.size();
    while (i < n && t.blank(i))
        ++i;
    if (i < n && (t.at(i) == u'+' || t.at(i) == u'-'))
        s.negative = t.at(i++) == u'-';
    // The digits are counted and, while there are at most SmallDigits of them, read as one number; they
    // are kept one by one only for an amount too long for that.
    s.first = i;
    const auto digit = [&] {
        if (++s.digits <= SmallDigits)
            s.whole = s.whole * 10 + (t.at(i) - u'0');
        ++i;
    };
    while (i < n && isDigit(t.at(i)))
        digit();
    if (i < n && t.at(i) == u'.') {
        ++i;
        while (i < n && isDigit(t.at(i))) {
            digit();
            ++s.decimals;
        }
    }
    if (s.digits == 0)
        return s;
    s.end = i;
    // An exponent counts only when digits follow it, as the database reads it.
    if (i < n && (t.at(i) == u'e' || t.at(i) == u'E')) {
        qsizetype j = i + 1;
        bool expNegative = false;
        if (j < n && (t.at(j) == u'+' || t.at(j) == u'-'))
            expNegative = t.at(j++) == u'-';
        if (j < n && isDigit(t.at(j))) {
            long exp = 0;
            while (j < n && isDigit(t.at(j)))
                exp = std::min<long>(exp * 10 + (t.at(j++) - u'0'), 100000);
            if (exp > MaxExponent)
                return s;
            s.decimals -= expNegative ? -int(exp) : int(exp);
        }
    }
    s.number = true;
    return s;
}

template <class Text> void DecimalSum::digitsOf(const Text& t, const Scanned& s, Digits& v, int* decimals) {
    v.clear();
    for (qsizetype k = s.end; k-- > s.first;)
        if (isDigit(t.at(k)))
            v.push_back(static_cast<unsigned char>(t.at(k) - u'0'));
    *decimals = s.decimals;
    if (*decimals < 0) {
        v.insert(v.begin(), size_t(-*decimals), 0);
        *decimals = 0;
    }
    trim(v);
}

template <class Text> void DecimalSum::addSigned(const Text& t) {
    const Scanned s = scan(t);
    if (!s.number)
        return;
    // Most amounts have a few digits and two decimals: they are summed as whole numbers of their
    // smallest unit, and join the digit sums only when the sum is read.
    if (s.small()) {
        addSmall(s.whole, s.decimals, s.negative);
        return;
    }
    // The digits, in a list kept between calls so that adding allocates nothing.
    int decimals = 0;
    digitsOf(t, s, m_digits, &decimals);
    addDigits(m_digits, decimals, s.negative);
}

void DecimalSum::addDigits(Digits& v, int decimals, bool negative) {
    if (v.empty())
        return;
    rescale(decimals);
    if (decimals < m_scale)
        v.insert(v.begin(), size_t(m_scale - decimals), 0);
    addTo(negative ? m_minus : m_plus, v);
}

void DecimalSum::addProduct(QStringView factor, QStringView otherFactor) {
    const Utf16Text a{factor}, b{otherFactor};
    const Scanned sa = scan(a), sb = scan(b);
    if (!sa.number || !sb.number)
        return;
    Digits da, db;
    int decimalsA = 0, decimalsB = 0;
    digitsOf(a, sa, da, &decimalsA);
    digitsOf(b, sb, db, &decimalsB);
    if (da.empty() || db.empty())
        return;
    // Long multiplication of the digits, carried once at the end: each column holds at most a few
    // thousand products of two digits.
    std::vector<unsigned> columns(da.size() + db.size(), 0);
    for (size_t i = 0; i < da.size(); ++i)
        for (size_t j = 0; j < db.size(); ++j)
            columns[i + j] += unsigned(da[i]) * db[j];
    Digits product(columns.size() + 1, 0);
    unsigned carry = 0;
    for (size_t k = 0; k < columns.size(); ++k) {
        const unsigned c = columns[k] + carry;
        product[k] = static_cast<unsigned char>(c % 10);
        carry = c / 10;
    }
    for (size_t k = columns.size(); carry != 0; ++k) {
        if (k == product.size())
            product.push_back(0);
        product[k] = static_cast<unsigned char>(carry % 10);
        carry /= 10;
    }
    trim(product);
    addDigits(product, decimalsA + decimalsB, sa.negative != sb.negative);
}

void DecimalSum::addSmall(qint64 whole, int decimals, bool negative) {
    qint64& sum = m_small[size_t(decimals)];
    if (sum > SmallLimit || sum < -SmallLimit)
        addSmall(decimals);
    sum += negative ? -whole : whole;
}

void DecimalSum::addSmall(int decimals) {
    const qint64 sum = m_small[size_t(decimals)];
    if (sum == 0)
        return;
    m_small[size_t(decimals)] = 0;
    // |sum| stays below 2^63, so its magnitude is exact.
    quint64 magnitude = sum < 0 ? quint64(-sum) : quint64(sum);
    Digits v;
    for (; magnitude != 0; magnitude /= 10)
        v.push_back(static_cast<unsigned char>(magnitude % 10));
    rescale(decimals);
    if (decimals < m_scale)
        v.insert(v.begin(), size_t(m_scale - decimals), 0);
    addTo(sum < 0 ? m_minus : m_plus, v);
}

void DecimalSum::addSmall() {
    for (int decimals = 0; decimals <= SmallDigits; ++decimals)
        addSmall(decimals);
}

bool DecimalSum::isZero() const {
    DecimalSum all = *this;
    all.addSmall();
    Digits p = all.m_plus, m = all.m_minus;
    trim(p);
    trim(m);
    return p == m;
}

DecimalSum::Digits DecimalSum::magnitude(int* scale, bool* negative) const {
    DecimalSum all = *this;
    all.addSmall();
    Digits p = all.m_plus, m = all.m_minus;
    trim(p);
    trim(m);
    *scale = all.m_scale;
    *negative = !notLess(p, m);
    return *negative ? minus(m, p) : minus(p, m);
}

QString DecimalSum::toText() const {
    int scale = 0;
    bool negative = false;
    Digits mag = magnitude(&scale, &negative);
    // Bring the magnitude to exactly two decimals, rounding half to even.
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
    while (cents.size() < 3)
        cents.prepend(u'0');
    const bool zero = mag.empty();
    QString out = cents.left(cents.size() - 2) + u'.' + cents.right(2);
    if (negative && !zero)
        out.prepend(u'-');
    return out;
}

QString DecimalSum::exactText() const {
    int scale = 0;
    bool negative = false;
    Digits mag = magnitude(&scale, &negative);
    // The decimals' trailing zeros say nothing.
    size_t zeros = 0;
    while (zeros < size_t(scale) && zeros < mag.size() && mag[zeros] == 0)
        ++zeros;
    mag.erase(mag.begin(), mag.begin() + long(zeros));
    scale -= int(zeros);
    if (mag.empty())
        return QStringLiteral("0");
    if (mag.size() <= size_t(scale))
        mag.resize(size_t(scale) + 1, 0); // one 0 before the point
    QString out;
    if (negative)
        out += u'-';
    for (size_t k = mag.size(); k-- > 0;) {
        out += QChar(u'0' + mag[k]);
        if (k == size_t(scale) && scale > 0)
            out += u'.';
    }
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
        if (p == exponent)
            return false;
    }
    if (p != end)
        return false;
    if (!value)
        return true;
    double v = 0;
    const auto [stop, ec] = std::from_chars(number, end, v);
    if (ec != std::errc() || stop != end || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}
