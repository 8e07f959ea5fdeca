#include "engine/Amount.h"

#include "engine/Capitals.h"
#include "platform/ui/boxes/BoxKind.h"
#include "platform/ui/dates/DateJudge.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace engine {

bool isNumber(const QString& text, double* value) {
    return ui::isNumber(text, value);
}

bool isPlainAmountText(const QString& text) {
    QString t = text.trimmed();
    const qsizetype p = t.indexOf(QLatin1Char('.'));
    if (t.count(QLatin1Char('.')) > 1 || (p >= 0 && t.size() - p - 1 > 2) ||
        t.remove(QLatin1Char('.')).isEmpty())
        return false;
    return std::all_of(t.begin(), t.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

QString amountText(double value) {
    if (value == 0.0 || !std::isfinite(value))
        return QStringLiteral("0");
    QString s = QString::number(value, 'g', 15);
    if (s.contains(QLatin1Char('e'))) {
        s = QString::number(value, 'f', 15);
        if (s.contains(QLatin1Char('.'))) {
            while (s.endsWith(QLatin1Char('0')))
                s.chop(1);
            if (s.endsWith(QLatin1Char('.')))
                s.chop(1);
        }
    }
    return s;
}

namespace {

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The separators a writer may put between the figures of the whole number (1,234.50).
bool isSeparator(QChar c) {
    return c == u',' || c == u'，' || c == u'\'' || c == u'’' || c == u'、';
}

// The value of a typed number, exactly, as its significant digits and the place of the point: the value
// is 0.<digits> x 10^point. Leading and trailing zeros are dropped (no digits for zero). False when
// the text is not a decimal numeral with an optional sign and exponent.
bool exactDigits(const QString& trimmed, QString* digits, qint64* point, bool* negative) {
    qsizetype i = 0;
    const qsizetype n = trimmed.size();
    *negative = false;
    if (i < n && (trimmed[i] == QLatin1Char('+') || trimmed[i] == QLatin1Char('-')))
        *negative = trimmed[i++] == QLatin1Char('-');
    QString all;
    qint64 integerDigits = 0;
    for (; i < n && isDigit(trimmed[i]); ++i, ++integerDigits)
        all += trimmed[i];
    if (i < n && trimmed[i] == QLatin1Char('.'))
        for (++i; i < n && isDigit(trimmed[i]); ++i)
            all += trimmed[i];
    if (all.isEmpty())
        return false;
    qint64 exponent = 0;
    if (i < n && (trimmed[i] == QLatin1Char('e') || trimmed[i] == QLatin1Char('E'))) {
        ++i;
        bool minus = false;
        if (i < n && (trimmed[i] == QLatin1Char('+') || trimmed[i] == QLatin1Char('-')))
            minus = trimmed[i++] == QLatin1Char('-');
        if (i == n || !isDigit(trimmed[i]))
            return false;
        // Beyond any text length an exponent only says "far too big" or "far too small".
        for (; i < n && isDigit(trimmed[i]); ++i)
            exponent = qMin<qint64>(exponent * 10 + trimmed[i].digitValue(), qint64(1) << 40);
        if (minus)
            exponent = -exponent;
    }
    if (i != n)
        return false;
    qsizetype lead = 0;
    while (lead < all.size() && all[lead] == QLatin1Char('0'))
        ++lead;
    qsizetype end = all.size();
    while (end > lead && all[end - 1] == QLatin1Char('0'))
        --end;
    *digits = all.mid(lead, end - lead);
    *point = integerDigits - lead + exponent;
    return true;
}

// Splits a plain amount into its integer digits (no leading zeros; empty for 0) and decimals
// (trailing zeros removed). False when the text is not a plain amount.
bool splitPlain(const QString& text, QString* integer, QString* decimals) {
    if (text.isEmpty())
        return false;
    const int p = text.indexOf(QLatin1Char('.'));
    QString i = p < 0 ? text : text.left(p);
    QString d = p < 0 ? QString() : text.mid(p + 1);
    if (i.isEmpty() && d.isEmpty())
        return false;
    for (const QString* part : {&i, &d})
        for (QChar c : *part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
    while (i.startsWith(QLatin1Char('0')))
        i.remove(0, 1);
    while (d.endsWith(QLatin1Char('0')))
        d.chop(1);
    if (i.size() > MaxIntegerDigits || d.size() > 2)
        return false;
    *integer = i;
    *decimals = d;
    return true;
}

QString cap(QChar digit) {
    return digitToCapital(QString(digit));
}

QString unitAt(int placeFromRight) {
    return unitWordTable().value(placeFromRight);
}

// Integer capitals by the written-amount rules: one 零 for a run of zeros between digits, none at
// the end, 万 only when its group holds a digit and never after a 零; with `noZeroAfterWan`, no 零
// between a written 万 and the 仟 digit right after it.
QString integerCapitals(const QString& digits, bool noZeroAfterWan) {
    const int n = int(digits.size());
    QString out;
    bool pendingZero = false;
    for (int i = 0; i < n; ++i) {
        const int place = n - i;
        const QChar d = digits.at(i);
        if (d != QLatin1Char('0')) {
            if (pendingZero && !(noZeroAfterWan && place == 4 && out.endsWith(QStringLiteral("万"))))
                out += QStringLiteral("零");
            pendingZero = false;
            out += cap(d) + unitAt(place);
            continue;
        }
        if (place == 5) {
            bool groupHasDigit = false;
            for (int k = qMax(0, n - 8); k < n - 4; ++k)
                if (digits.at(k) != QLatin1Char('0'))
                    groupHasDigit = true;
            if (groupHasDigit)
                out += QStringLiteral("万");
        }
        if (!out.isEmpty())
            pendingZero = true;
    }
    return out;
}

} // namespace

AmountRefusal checkTypedAmount(const QString& typed, QString* plain, int integerDigitsAllowed) {
    if (typed.isEmpty())
        return AmountRefusal::Empty;
    QString digits;
    qint64 point = 0;
    bool negative = false;
    if (!exactDigits(typed.trimmed(), &digits, &point, &negative))
        return AmountRefusal::NotNumber;
    if (negative)
        return AmountRefusal::Negative;
    // The value decides, however it is written: 1.5e2 is 150, 1e-5 has five decimals, 12.50 has one.
    const qint64 integerDigits = digits.isEmpty() ? 0 : qMax<qint64>(0, point);
    const qint64 decimals = digits.isEmpty() ? 0 : qMax<qint64>(0, digits.size() - point);
    if (integerDigits > qMin(integerDigitsAllowed, MaxIntegerDigits))
        return AmountRefusal::TooManyDigits;
    if (decimals > 2)
        return AmountRefusal::TooManyDecimals;
    if (plain) {
        if (digits.isEmpty())
            *plain = QStringLiteral("0");
        else if (point <= 0)
            *plain = QStringLiteral("0.") + QString(-point, QLatin1Char('0')) + digits;
        else if (point >= digits.size())
            *plain = digits + QString(point - digits.size(), QLatin1Char('0'));
        else
            *plain = digits.left(point) + QLatin1Char('.') + digits.mid(point);
    }
    return AmountRefusal::None;
}

QString largestAmount(int integerDigits) {
    return QString(qBound(1, integerDigits, MaxIntegerDigits), QLatin1Char('9')) + QStringLiteral(".99");
}

QString capitalsOf(const QString& plainAmount, const CapitalsStyle& style) {
    QString integer, decimals;
    if (!splitPlain(plainAmount, &integer, &decimals))
        return {};
    const QString intCaps =
        integerCapitals(integer, style.noZeroBetweenWanAndQian && !plainAmount.contains(QLatin1Char('.')));
    const bool belowOne = integer.isEmpty();
    const bool unitsZero = !belowOne && integer.endsWith(QLatin1Char('0'));
    const QString zheng = QStringLiteral("整");
    if (decimals.isEmpty())
        return (belowOne ? QStringLiteral("零") : intCaps) + QStringLiteral("元整");
    const QString jiao = cap(decimals.at(0));
    QString out;
    if (decimals.size() == 1) {
        if (belowOne)
            out = (style.zeroBeforeJiaoBelowOne ? QStringLiteral("零") : QString()) + jiao;
        else
            out = intCaps + QStringLiteral("元") + (unitsZero ? QStringLiteral("零") : QString()) + jiao;
        return out + QStringLiteral("角") + (style.zhengAfterJiao ? zheng : QString());
    }
    const QString fen = cap(decimals.at(1)) + QStringLiteral("分");
    const bool jiaoZero = decimals.at(0) == QLatin1Char('0');
    if (belowOne) {
        if (jiaoZero)
            return QStringLiteral("零") + fen;
        return (style.zeroBeforeJiaoBelowOne ? QStringLiteral("零") : QString()) + jiao +
               QStringLiteral("角") + fen;
    }
    out = intCaps + QStringLiteral("元");
    if (jiaoZero)
        return out + QStringLiteral("零") + fen;
    return out + (unitsZero ? QStringLiteral("零") : QString()) + jiao + QStringLiteral("角") + fen;
}

QString amountToCapitals(double value, const CapitalsStyle& style) {
    if (!std::isfinite(value) || value < 0)
        return {};
    return capitalsOf(amountText(value), style);
}

QString typedAmountToCapitals(const QString& typed, const CapitalsStyle& style) {
    QString plain;
    if (checkTypedAmount(typed, &plain) != AmountRefusal::None)
        return {};
    // The plain form has lost the typed point (12.00 is 12): the style asks about the typing.
    CapitalsStyle typedStyle = style;
    if (typed.contains(QLatin1Char('.')))
        typedStyle.noZeroBetweenWanAndQian = false;
    return capitalsOf(plain, typedStyle);
}

namespace {

// The amount in fen a text in capitals says, read as its writer means it: a 零 counts for nothing and 整
// ends nothing, 拾 without its digit is 壹拾, 元 may be left out (at the end, or before the digit of the
// 角 or 分: 壹仟贰佰, 壹拾贰伍角, 壹仟零伍分), a digit straight after 元 without its unit is the 角 and
// one straight after 角 the 分 (壹拾贰元伍), and what is neither a capital's digit nor a unit is read past
// (a blank, a stray key). -1 where the digits and units name no amount (units out of their order, two
// digits without a unit between them but where the 元 is left out, no digit at all). Whether it is
// written as the banks take it is the alignment's to say.
qint64 fenMeant(QStringView text) {
    static const QString digits = QStringLiteral("零壹贰叁肆伍陆柒捌玖");
    static const QString groupUnits = QStringLiteral("拾佰仟");
    qint64 yuan = 0, group = 0, fen = 0;
    int digit = -1;          // the digit waiting for its unit
    int groupPlace = 4;      // the last unit of the group: 拾 1, 佰 2, 仟 3; 4 before any
    int bigPlace = 3;        // the last of 亿 2, 万 1; 3 before any
    bool yuanClosed = false; // 元 written, or left out before the 角 or 分
    int decimalPlace = 2;    // the next unit after 元: 角 2, 分 1, none 0
    QChar lastUnit;          // 元 or 角 where the last character read was that unit
    QChar digitAfter;        // the unit the waiting digit came straight after
    bool numeral = false;
    for (const QChar c : text) {
        const QChar unitBefore = lastUnit;
        lastUnit = QChar();
        if (const int d = int(digits.indexOf(c)); d > 0) {
            numeral = true;
            if (digit >= 0) {
                // Two digits in a row: the 元 left out after the first, the second the 角's or the 分's.
                if (yuanClosed)
                    return -1;
                yuan += group + digit;
                group = 0;
                yuanClosed = true;
            }
            digit = d;
            digitAfter = unitBefore;
        } else if (d == 0) {
            numeral = true;
        } else if (const int place = int(groupUnits.indexOf(c)) + 1; place > 0) {
            if (yuanClosed || place >= groupPlace || (digit < 0 && place != 1))
                return -1;
            numeral = true;
            group += qint64(digit < 0 ? 1 : digit) * (place == 1 ? 10 : place == 2 ? 100 : 1000);
            digit = -1;
            groupPlace = place;
        } else if (c == u'万' || c == u'亿') {
            const int big = c == u'万' ? 1 : 2;
            if (yuanClosed || big >= bigPlace)
                return -1;
            yuan += (group + qMax(digit, 0)) * (big == 1 ? 10000 : 100000000);
            group = 0;
            digit = -1;
            groupPlace = 4;
            bigPlace = big;
        } else if (c == u'元') {
            if (yuanClosed)
                return -1;
            yuan += group + qMax(digit, 0);
            group = 0;
            digit = -1;
            yuanClosed = true;
            lastUnit = c;
        } else if (c == u'角' || c == u'分') {
            const int place = c == u'角' ? 2 : 1;
            if (digit < 0 || place > decimalPlace)
                return -1;
            if (!yuanClosed) {
                yuan += group;
                group = 0;
                yuanClosed = true;
            }
            fen += digit * (place == 2 ? 10 : 1);
            digit = -1;
            decimalPlace = place - 1;
            lastUnit = c;
        } else if (c != u'整') {
            lastUnit = unitBefore; // read past
        }
        if (yuan >= qint64(1000000000))
            return -1;
    }
    if (!numeral)
        return -1;
    if (digit >= 0) {
        if (!yuanClosed)
            yuan += group + digit;
        else if (digitAfter == u'元' && decimalPlace == 2)
            fen += digit * 10;
        else if (digitAfter == u'角' && decimalPlace == 1)
            fen += digit;
        else
            return -1;
    } else if (!yuanClosed) {
        yuan += group;
    }
    return yuan >= qint64(1000000000) ? -1 : yuan * 100 + fen;
}

// The writings of an amount, each as the converter's fullest (every 零 and 整 the rules let it write): the
// one, and for an amount below one yuan the same led by 零元 (零元伍角整, 零元壹分) instead of 零. A writing
// the banks take leaves out of one of these only what the rules leave to the writer (optionalIn).
QStringList fullestWritings(const QString& plain) {
    const CapitalsStyle fullest{true, true, false};
    const QString written = capitalsOf(plain, fullest);
    QStringList writings{written};
    if (written.startsWith(u'零') && !written.startsWith(QStringLiteral("零元")))
        writings << QStringLiteral("零元") + written.mid(1);
    return writings;
}

// What the rules leave to the writer in the fullest writing: the 零 before a 仟 digit (its 万 place
// empty), the 零 before the 角 digit, the 零 leading an amount below one yuan before its 分, and the 整 after
// 角.
bool optionalIn(const QString& fullest, qsizetype j) {
    const QChar c = fullest[j];
    if (c == u'零' && j + 2 < fullest.size()) {
        const QChar unit = fullest[j + 2];
        return unit == u'仟' || unit == u'角' || (j == 0 && unit == u'分');
    }
    return c == u'整' && j > 0 && fullest[j - 1] == u'角';
}

// What a writer leaves out that the banks want, and that a refusal can name: the 零 where a digit is
// missing, the 整 after 元, the 壹 before 拾.
bool namedWhenMissing(const QString& fullest, qsizetype j) {
    const QChar c = fullest[j];
    return (c == u'零' && !optionalIn(fullest, j)) || (c == u'整' && j > 0 && fullest[j - 1] == u'元') ||
           (c == u'壹' && j + 1 < fullest.size() && fullest[j + 1] == u'拾');
}

// A writing the banks take at its fullest, with what each of its characters may be: left out freely
// (`optional`), or left out as a fault a refusal names (`named`); every other character must stand.
struct Writing {
    QString chars;
    std::vector<bool> optional, named;
};

// With `unitsLeftOut` (a text that says the amount, fenMeant) the 元, 角 and 分 she left out are named too.
Writing amountWriting(const QString& fullest, bool unitsLeftOut) {
    Writing w{fullest, {}, {}};
    for (qsizetype j = 0; j < fullest.size(); ++j) {
        const QChar c = fullest[j];
        w.optional.push_back(optionalIn(fullest, j));
        w.named.push_back(namedWhenMissing(fullest, j) ||
                          (unitsLeftOut && (c == u'元' || c == u'角' || c == u'分')));
    }
    return w;
}

// The capital a writer means by a character that is none (一 or 1 for 壹, 两 for 贰, 〇 for 零, 十 for 拾,
// 园 for 元); a null character for any other.
QChar capitalMeant(QChar c) {
    static const QString small = QStringLiteral("〇一二三四五六七八九");
    static const QString capitals = QStringLiteral("零壹贰叁肆伍陆柒捌玖");
    if (const qsizetype d = small.indexOf(c); d >= 0)
        return capitals[d];
    if (c >= u'0' && c <= u'9')
        return capitals[c.unicode() - u'0'];
    if (c >= u'０' && c <= u'９')
        return capitals[c.unicode() - u'０'];
    static const std::pair<char16_t, char16_t> others[] = {{u'○', u'零'},  {u'两', u'贰'}, {u'十', u'拾'},
                                                           {u'百', u'佰'}, {u'千', u'仟'}, {u'园', u'元'}};
    for (const auto& [hers, capital] : others)
        if (c == QChar(hers))
            return QChar(capital);
    return {};
}

// The text with every character a writer means as a capital written as that capital.
QString capitalsMeant(QString text) {
    for (QChar& c : text)
        if (const QChar capital = capitalMeant(c); !capital.isNull())
            c = capital;
    return text;
}

// How `text` stands against a fullest writing: matched character by character, what the rules leave to
// the writer left out freely, every other departure a fault (a character the banks want left out, one
// written for the capital it means, one that no writing has); the fewest faults that explain it, in the
// order they stand. `found` false where no alignment explains it (a digit or a unit left out or written as
// another).
struct Alignment {
    bool found = false;
    int cost = 0; // the characters missing, stray or written otherwise
    QList<WritingFault> faults;
};

Alignment align(const QString& text, const Writing& writing) {
    const QString& fullest = writing.chars;
    const qsizetype n = text.size(), m = fullest.size();
    // Most texts judged are a writing the banks take: walked once, each optional character left out where
    // the text does not have it. That is exact, as a required character of the writing always stands
    // between an optional character and the next one the same.
    {
        qsizetype i = 0, j = 0;
        for (; j < m; ++j) {
            if (i < n && text[i] == fullest[j])
                ++i;
            else if (!writing.optional[size_t(j)])
                break;
        }
        if (j == m && i == n)
            return {true, 0, {}};
    }
    constexpr int none = 1 << 20;
    const auto meant = [&](qsizetype i, qsizetype j) {
        return i < n && j < m && capitalMeant(text[i]) == fullest[j];
    };
    // cost[i][j]: the fewest faults of text from i against fullest from j.
    std::vector<int> cost(size_t((n + 1) * (m + 1)), none);
    const auto at = [&](qsizetype i, qsizetype j) -> int& { return cost[size_t(i * (m + 1) + j)]; };
    at(n, m) = 0;
    for (qsizetype i = n; i >= 0; --i)
        for (qsizetype j = m; j >= 0; --j) {
            if (i == n && j == m)
                continue;
            int best = none;
            if (i < n && j < m && text[i] == fullest[j])
                best = qMin(best, at(i + 1, j + 1));
            if (meant(i, j))
                best = qMin(best, at(i + 1, j + 1) + 1);
            if (j < m && writing.optional[size_t(j)])
                best = qMin(best, at(i, j + 1));
            if (j < m && writing.named[size_t(j)])
                best = qMin(best, at(i, j + 1) + 1);
            if (i < n)
                best = qMin(best, at(i + 1, j) + 1);
            at(i, j) = best;
        }
    Alignment a;
    if (at(0, 0) >= none)
        return a;
    a.found = true;
    a.cost = at(0, 0);
    // The way the fewest faults take, a match preferred, then a character written for the capital it
    // means: a stray character after the amount's writing rather than before it. Missing characters and
    // characters written otherwise that meet are one fault to write otherwise (一百五 for 壹佰零伍).
    const auto endOf = [](const WritingFault& f) {
        return f.at + (f.kind == WritingFault::Missing ? 0 : f.chars.size());
    };
    const auto add = [&a, &endOf](WritingFault::Kind kind, qsizetype place, QChar hers, QChar wanted) {
        if (!a.faults.isEmpty() && endOf(a.faults.last()) == place) {
            WritingFault& last = a.faults.last();
            if (last.kind == kind && kind != WritingFault::Written) {
                last.chars += kind == WritingFault::Missing ? wanted : hers;
                return;
            }
            const auto rewrites = [](WritingFault::Kind k) {
                return k == WritingFault::Missing || k == WritingFault::Written;
            };
            if (rewrites(last.kind) && rewrites(kind) &&
                (last.kind == WritingFault::Written || kind == WritingFault::Written)) {
                if (last.kind == WritingFault::Missing)
                    last = {WritingFault::Written, last.at, QString(), last.chars};
                if (kind == WritingFault::Written)
                    last.chars += hers;
                last.as += wanted;
                return;
            }
        }
        if (kind == WritingFault::Written)
            a.faults << WritingFault{kind, place, QString(hers), QString(wanted)};
        else
            a.faults << WritingFault{kind, place, QString(kind == WritingFault::Missing ? wanted : hers)};
    };
    qsizetype i = 0, j = 0;
    while (i < n || j < m) {
        const int here = at(i, j);
        if (i < n && j < m && text[i] == fullest[j] && at(i + 1, j + 1) == here) {
            ++i, ++j;
        } else if (meant(i, j) && at(i + 1, j + 1) + 1 == here) {
            add(WritingFault::Written, i, text[i], fullest[j]);
            ++i, ++j;
        } else if (j < m && writing.optional[size_t(j)] && at(i, j + 1) == here) {
            ++j;
        } else if (j < m && writing.named[size_t(j)] && at(i, j + 1) + 1 == here) {
            add(WritingFault::Missing, i, QChar(), fullest[j]);
            ++j;
        } else {
            add(WritingFault::Stray, i, text[i], QChar());
            ++i;
        }
    }
    return a;
}

// The plain amount of a number of fen: 12.5 for 1250, 0 for 0.
QString plainOfFen(qint64 fen) {
    QString plain = QString::number(fen / 100);
    if (const qint64 decimals = fen % 100; decimals != 0) {
        plain += QLatin1Char('.') + QString::number(decimals / 10);
        if (decimals % 10 != 0)
            plain += QString::number(decimals % 10);
    }
    return plain;
}

// Whether the stray characters at `at` of `text` name a currency with what follows them: 币, or 元 after a
// Chinese character that is none of the capitals' nor a numeral written for one (美元, 壹拾贰美元整). A
// blank, a figure, a letter or a mark before 元 is a stray key, told as such.
bool namesACurrency(const QString& text, qsizetype at, qsizetype size) {
    static const QString capitals = QStringLiteral("零壹贰叁肆伍陆柒捌玖拾佰仟万亿元角分整");
    const auto namesOne = [](QChar c) {
        return c.script() == QChar::Script_Han && !capitals.contains(c) && capitalMeant(c).isNull();
    };
    const QString run = text.mid(at, size + 1);
    for (qsizetype k = 0; k < run.size(); ++k)
        if ((run[k] == u'币' && k < size) || (run[k] == u'元' && k > 0 && namesOne(run[k - 1])))
            return true;
    return false;
}

} // namespace

QString inConvertersCharacters(QString text) {
    static const std::pair<char16_t, char16_t> variants[] = {
        {u'圆', u'元'}, {u'圓', u'元'}, {u'萬', u'万'}, {u'億', u'亿'}, {u'貳', u'贰'},
        {u'參', u'叁'}, {u'叄', u'叁'}, {u'陸', u'陆'}, {u'正', u'整'}, {u'幣', u'币'}};
    for (QChar& c : text)
        for (const auto& [variant, own] : variants)
            if (c == QChar(variant))
                c = QChar(own);
    return text;
}

QString withoutBlanksAfter(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.left(end);
}

QString capitalsAmount(const QString& capitals, const QString& currency, bool written) {
    QString text = inConvertersCharacters(withoutBlanksAfter(capitals));
    const QString word = inConvertersCharacters(currency);
    if (text.startsWith(word))
        text.remove(0, word.size());
    else if (written)
        return {};
    const qint64 fen = fenMeant(text);
    if (fen < 0)
        return {};
    const QString plain = plainOfFen(fen);
    for (const QString& writing : fullestWritings(plain))
        if (const Alignment a = align(text, amountWriting(writing, false)); a.found && a.faults.isEmpty())
            return plain;
    return {};
}

namespace {

// The amount that figures written where the capitals belong say (1004.50, 12元整, ￥12.5): the mark may
// stand before them, 元 and 整 after them, separators and blanks among them. Empty where the text is no
// such writing.
QString figuresWrittenFor(const QString& text) {
    const QString t = ui::halfWidthFigures(text);
    qsizetype i = t.startsWith(u'￥') || t.startsWith(u'¥') ? 1 : 0;
    QString number;
    for (; i < t.size(); ++i) {
        if (isDigit(t[i]) || t[i] == u'.')
            number += t[i];
        else if (!isSeparator(t[i]) && !t[i].isSpace())
            break;
    }
    const QString after = t.mid(i);
    QString plain;
    if (!std::any_of(number.begin(), number.end(), isDigit) ||
        !QStringList{QString(), QStringLiteral("元"), QStringLiteral("整"), QStringLiteral("元整")}.contains(
            after) ||
        checkTypedAmount(number, &plain) != AmountRefusal::None)
        return {};
    return plain;
}

// capitalsFaults of `text` (in the converter's characters, the blanks after it left out) with what stands
// before `offset` taken as it stands (the currency's word, or stray characters and the word). A fault is
// named only where what stands after it says the amount: read as its writer means it (fenMeant, its
// numerals as capitals), or written in figures; where it says another amount it is no writing of this one.
// Where it reads as none, only stray or doubled characters and the 零, 整 and 壹 the banks want are named.
QList<WritingFault> faultsAfter(const QString& capitals, const QString& text, qsizetype offset,
                                const QString& plain, QList<WritingFault> faults) {
    const QString rest = text.mid(offset), hers = capitals.mid(offset, rest.size());
    if (const QString figures = figuresWrittenFor(rest); !figures.isEmpty()) {
        if (figures != plain)
            return {};
        return faults << WritingFault{WritingFault::Figures, offset, hers, capitalsOf(plain)};
    }
    const qint64 fen = fenMeant(capitalsMeant(rest));
    if (fen >= 0 && plainOfFen(fen) != plain)
        return {};
    std::optional<Alignment> best;
    for (const QString& writing : fullestWritings(plain))
        if (Alignment a = align(rest, amountWriting(writing, fen >= 0));
            a.found && (!best || a.cost < best->cost))
            best = std::move(a);
    if (!best || (best->faults.isEmpty() && faults.isEmpty()))
        return {};
    for (WritingFault f : best->faults) {
        // Another currency's word is another amount.
        if (f.kind == WritingFault::Stray && namesACurrency(rest, f.at, f.chars.size()))
            return {};
        f.at += offset;
        if (f.kind != WritingFault::Missing)
            f.chars = capitals.mid(f.at, f.chars.size()); // as she wrote them (圓, not 元)
        faults << f;
    }
    return faults;
}

} // namespace

QList<WritingFault> capitalsFaults(const QString& capitals, const QString& amount, const QString& currency,
                                   bool written) {
    QString plain;
    if (checkTypedAmount(amount, &plain) != AmountRefusal::None)
        return {};
    const QString text = inConvertersCharacters(withoutBlanksAfter(capitals));
    const QString word = inConvertersCharacters(currency);
    if (text.startsWith(word)) {
        // The word written again after it (人民币人民币壹拾贰元整).
        QList<WritingFault> faults;
        qsizetype after = word.size();
        for (; !word.isEmpty() && text.mid(after).startsWith(word); after += word.size())
            faults << WritingFault{WritingFault::Repeated, after, capitals.mid(after, word.size())};
        return faultsAfter(capitals, text, after, plain, faults);
    }
    if (QList<WritingFault> faults = faultsAfter(
            capitals, text, 0, plain,
            written ? QList<WritingFault>{{WritingFault::Missing, 0, currency}} : QList<WritingFault>());
        !faults.isEmpty())
        return faults;
    // Stray characters before the currency's word (9人民币壹拾贰元整).
    if (const qsizetype p = text.indexOf(word); p > 0 && !namesACurrency(text, 0, p))
        return faultsAfter(capitals, text, p + word.size(), plain,
                           {{WritingFault::Stray, 0, capitals.left(p)}});
    return {};
}

namespace {

// The number a part of a date in capitals says, read as its writer means it: with its units as the whole
// yuan of an amount (叁拾壹 31, 拾伍 15, 零壹拾 10), without them digit by digit, as a year is written
// (贰零贰陆 2026, 一〇 10 with its numerals as capitals, 零伍 5); what is neither is read past. -1 where it
// says none.
int partMeant(const QString& text) {
    static const QString digits = QStringLiteral("零壹贰叁肆伍陆柒捌玖");
    if (std::any_of(text.begin(), text.end(),
                    [](QChar c) { return QStringLiteral("拾佰仟万亿元角分").contains(c); })) {
        const qint64 fen = fenMeant(text);
        return fen < 0 || fen % 100 != 0 ? -1 : int(fen / 100);
    }
    int value = -1;
    for (const QChar c : text)
        if (const int d = int(digits.indexOf(c)); d >= 0) {
            if (value > 99999)
                return -1;
            value = qMax(value, 0) * 10 + d;
        }
    return value;
}

} // namespace

QList<WritingFault> datePartFaults(const QString& capitals, const QString& digits, ui::DatePart part) {
    const QString wanted = part == ui::DatePart::Year ? yearToCapital(digits) : monthDayToCapital(digits);
    if (wanted.isEmpty() || !ui::isDigits(digits))
        return {};
    const bool month = part == ui::DatePart::Month;
    Writing writing{wanted, std::vector<bool>(size_t(wanted.size()), false),
                    std::vector<bool>(size_t(wanted.size()), false)};
    // The 零 that leads a month or a day, which a month from 3 to 9 may go without, and the 壹 before 拾.
    if (digits.size() <= 2 && wanted.startsWith(u'零')) {
        const int value = digits.toInt();
        (month && value >= 3 && value <= 9 ? writing.optional : writing.named)[0] = true;
    }
    for (qsizetype j = 0; j + 1 < wanted.size(); ++j)
        if (wanted[j] == u'壹' && wanted[j + 1] == u'拾')
            writing.named[size_t(j)] = true;
    const QString text = inConvertersCharacters(withoutBlanksAfter(capitals));
    // Another number is another date, however near its writing comes to this part's (叁拾 for the 3rd).
    if (partMeant(capitalsMeant(text)) != digits.toInt())
        return {};
    const Alignment a = align(text, writing);
    if (!a.found) // the part, in an order no fault explains (一二 for December): written again whole
        return {{WritingFault::Written, 0, capitals.left(text.size()), wanted}};
    QList<WritingFault> faults = a.faults;
    for (WritingFault& f : faults)
        if (f.kind != WritingFault::Missing)
            f.chars = capitals.mid(f.at, f.chars.size());
    return faults;
}

QString mendedWriting(const QString& text, const QList<WritingFault>& faults) {
    QString out;
    qsizetype from = 0;
    for (const WritingFault& f : faults) {
        out += text.mid(from, f.at - from);
        from = f.at;
        if (f.kind == WritingFault::Missing) {
            out += f.chars;
            continue;
        }
        if (f.kind == WritingFault::Written || f.kind == WritingFault::Figures)
            out += f.as;
        from = f.at + f.chars.size();
    }
    return out + text.mid(from);
}

bool numeralsForCapitals(const QString& chars) {
    return !chars.isEmpty() && std::all_of(chars.begin(), chars.end(),
                                           [](QChar c) { return !capitalMeant(c).isNull() && c != u'园'; });
}

namespace {

// The ways of writing a mark the stub figures take: ￥ also half-width.
QStringList marksOf(const QString& mark) {
    QStringList marks{mark};
    if (mark == QStringLiteral("￥"))
        marks << QStringLiteral("¥");
    return marks;
}

// The other ways of naming the mark's currency, which the stub does not take (RMB for ￥).
QStringList otherNamesOf(const QString& mark) {
    if (mark == QStringLiteral("￥"))
        return {QStringLiteral("RMB"), QStringLiteral("CNY"), QStringLiteral("人民币")};
    if (mark == QStringLiteral("$"))
        return {QStringLiteral("US$"), QStringLiteral("USD")};
    if (mark == QStringLiteral("USD"))
        return {QStringLiteral("US$"), QStringLiteral("$")};
    return {};
}

} // namespace

QString figuresAmount(const QString& figures, const QString& mark) {
    const QString text = ui::halfWidthFigures(figures).trimmed();
    for (const QString& m : marksOf(mark)) {
        if (!text.startsWith(m))
            continue;
        const QString amount = text.mid(m.size());
        QString plain;
        if (amount == amount.trimmed() && isPlainAmountText(amount) &&
            checkTypedAmount(amount, &plain) == AmountRefusal::None)
            return plain;
    }
    return {};
}

QList<WritingFault> figuresFaults(const QString& figures, const QString& mark, const QString& amount) {
    QString plain;
    if (checkTypedAmount(amount, &plain) != AmountRefusal::None || !figuresAmount(figures, mark).isEmpty())
        return {};
    const QString kept = ui::halfWidthFigures(withoutBlanksAfter(figures));
    const qsizetype n = kept.size();
    qsizetype lead = 0;
    while (lead < n && kept[lead].isSpace())
        ++lead;
    qsizetype start = lead;
    while (start < n && !isDigit(kept[start]) && kept[start] != u'.')
        ++start;
    QList<WritingFault> faults;
    const auto add = [&faults, &figures](WritingFault::Kind kind, qsizetype at, qsizetype size) {
        if (!faults.isEmpty() && faults.last().kind == kind && kind != WritingFault::Written &&
            faults.last().at + faults.last().chars.size() == at)
            faults.last().chars += figures.mid(at, size);
        else
            faults << WritingFault{kind, at, figures.mid(at, size)};
    };
    // Before the figures: the mark, or another name of its currency, and nothing after it but blanks.
    if (start == lead) {
        faults << WritingFault{WritingFault::Missing, lead, mark};
    } else {
        const QString prefix = kept.mid(lead, start - lead);
        qsizetype named = 0;
        for (const QString& m : marksOf(mark))
            if (prefix.startsWith(m))
                named = m.size();
        if (named == 0)
            for (const QString& other : otherNamesOf(mark))
                if (prefix.startsWith(other, Qt::CaseInsensitive)) {
                    named = other.size();
                    faults << WritingFault{WritingFault::Written, lead, figures.mid(lead, named), mark};
                    break;
                }
        if (named == 0 || !prefix.mid(named).trimmed().isEmpty())
            return {}; // another currency's mark, or none
        if (named < prefix.size())
            add(WritingFault::Stray, lead + named, prefix.size() - named);
    }
    // The figures: blanks and separators among them left out, what follows the last of them (元, a mark
    // written after them) and decimals past the second that are zeros stray; they must be the amount.
    qsizetype last = n;
    while (last > start && !isDigit(kept[last - 1]))
        --last;
    QString written;
    qsizetype point = -1;
    for (qsizetype k = start; k < last; ++k) {
        const QChar c = kept[k];
        if (isDigit(c) && point >= 0 && written.size() - point > 2) {
            if (c != u'0')
                return {};
            add(WritingFault::Stray, k, 1);
        } else if (isDigit(c) || (c == u'.' && point < 0)) {
            if (c == u'.')
                point = written.size();
            written += c;
        } else if (c.isSpace()) {
            add(WritingFault::Stray, k, 1);
        } else if (isSeparator(c) && point < 0 && !written.isEmpty() && k + 1 < last &&
                   isDigit(kept[k + 1])) {
            add(WritingFault::Separator, k, 1);
        } else {
            return {};
        }
    }
    if (last < n)
        add(WritingFault::Stray, last, n - last);
    QString said;
    if (!isPlainAmountText(written) || checkTypedAmount(written, &said) != AmountRefusal::None ||
        said != plain)
        return {};
    return faults;
}

QString withoutLeadingZeros(const QString& text) {
    const qsizetype n = text.size();
    qsizetype from = 0;
    while (from < n && text[from].isSpace())
        ++from;
    if (from < n && (text[from] == QLatin1Char('+') || text[from] == QLatin1Char('-')))
        ++from;
    qsizetype to = from;
    while (to < n && text[to] == QLatin1Char('0'))
        ++to;
    if (to > from && (to == n || !isDigit(text[to])))
        --to; // the zero of the whole number itself
    return to == from ? text : text.left(from) + text.mid(to);
}

QString figuresOf(const QString& amount) {
    const QString plainAmount = withoutLeadingZeros(amount);
    const int p = plainAmount.indexOf(QLatin1Char('.'));
    if (p < 0)
        return plainAmount + QStringLiteral(".00");
    const int decimals = int(plainAmount.size() - p - 1);
    if (decimals == 1)
        return plainAmount + QStringLiteral("0");
    if (decimals == 0)
        return plainAmount + QStringLiteral("00");
    return plainAmount;
}

int moneyCellCount(const QString& amountText) {
    const QString s = withoutLeadingZeros(amountText.trimmed());
    if (s.isEmpty())
        return 0;
    const int L = int(s.size());
    const int p = int(s.indexOf(QLatin1Char('.'))) + 1;
    if (p == 0)
        return L + 2;
    if (L == p) // "12.": the whole number's cells
        return L + 1;
    if (L - p == 1)
        return L;
    if (L - p == 2)
        return L - 1;
    return 0;
}

MoneyCells moneyDigits(const QString& amountText) {
    MoneyCells m;
    const QString s = withoutLeadingZeros(amountText.trimmed());
    const int c = moneyCellCount(s);
    if (c == 0)
        return m;
    if (c > 20) {
        m.count = -1;
        return m;
    }
    const int p = int(s.indexOf(QLatin1Char('.')));
    const QString integer = p < 0 ? s : s.left(p);
    QString decimals = p < 0 ? QString() : s.mid(p + 1);
    while (decimals.size() < 2)
        decimals += QLatin1Char('0');
    for (int i = 0; i < integer.size(); ++i)
        m.cells[i + 1] = integer.mid(i, 1);
    m.cells[integer.size() + 1] = decimals.mid(0, 1);
    m.cells[integer.size() + 2] = decimals.mid(1, 1);
    m.count = c;
    return m;
}

} // namespace engine
