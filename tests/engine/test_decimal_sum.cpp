#include "engine/DecimalSum.h"
#include "tests/support/Cents.h"

#include <gtest/gtest.h>
#include <span>

namespace {
// The sum of the texts, added as texts and as their stored UTF-8 bytes: both give the same.
QString sumOf(std::initializer_list<const char*> texts) {
    DecimalSum s, stored;
    for (const char* t : texts) {
        s.add(QString::fromUtf8(t));
        stored.add(QByteArrayView(t));
    }
    EXPECT_EQ(s.toText(), stored.toText());
    return s.toText();
}
} // namespace

TEST(DecimalSum, ReadsTheNumberATextBeginsWith) {
    struct Case {
        const char* text;
        const char* sum;
    };
    const Case cases[] = {
        {"", "0.00"},          {"abc", "0.00"},      {"100", "100.00"},  {"100.00", "100.00"},
        {"  12.5元", "12.50"}, {"-3", "-3.00"},      {"+4.1", "4.10"},   {".5", "0.50"},
        {"5.", "5.00"},        {"1.2.3", "1.20"},    {"1e3", "1000.00"}, {"2.5E-1", "0.25"},
        {"7e", "7.00"},        {"- 5", "0.00"},      {"１２", "0.00"},   {"0.005", "0.00"},
        {"0.015", "0.02"},     {"0.025", "0.02"},    {"0.0251", "0.03"}, {"-0.001", "0.00"},
        {"-0.006", "-0.01"},   {"99.995", "100.00"}, {"-.5", "-0.50"},   {"3.14abc", "3.14"},
        {"8.5e", "8.50"},      {"1e-2x", "0.01"},
    };
    // Fifteen digits, the most that are added up as one 64-bit number, and more (leading zeros count).
    const Case longer[] = {
        {"123456789012.345", "123456789012.34"},       {"1234567890123.455", "1234567890123.46"},
        {"1234567890123456.5", "1234567890123456.50"}, {"000000000000000012.5", "12.50"},
        {"12345678901234567e-3", "12345678901234.57"}, {"-98765432109876543.215", "-98765432109876543.22"},
    };
    for (const auto& table : {std::span<const Case>(cases), std::span<const Case>(longer)})
        for (const Case& c : table)
            EXPECT_EQ(sumOf({c.text}), QString::fromUtf8(c.sum)) << c.text;
}

TEST(DecimalSum, AddsExactlyWhereFloatingPointDrifts) {
    // Ten times 0.1, and amounts whose cents a single-precision sum would lose.
    EXPECT_EQ(sumOf({"0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1"}), "1.00");
    EXPECT_EQ(sumOf({"12345678.91", "12345678.91", "12345678.91"}), "37037036.73");
    EXPECT_EQ(sumOf({"99999999999999999999.99", "0.01"}), "100000000000000000000.00");
    EXPECT_EQ(sumOf({"100", "-250.75", "0.5"}), "-150.25");
    EXPECT_EQ(sumOf({"1.005", "1.005"}), "2.01");

    DecimalSum many;
    for (int i = 0; i < 100000; ++i)
        many.add(u"0.01");
    EXPECT_EQ(many.toText(), "1000.00");
    many.clear();
    EXPECT_TRUE(many.isZero());
    EXPECT_EQ(many.toText(), "0.00");

    // Sums far beyond 64 bits, of short and long amounts mixed, stay exact.
    DecimalSum large;
    for (int i = 0; i < 20000; ++i)
        large.add(u"999999999999.999");
    large.add(u"12345678901234567890.5");
    large.add(u"-0.001");
    EXPECT_EQ(large.toText(), "12365678901234567870.50");
    for (int i = 0; i < 20000; ++i)
        large.add(u"-999999999999.999");
    large.add(u"-12345678901234567890.499");
    EXPECT_TRUE(large.isZero());
}

// The stored bytes of an amount are read as its characters are: for texts of every shape (digits, points,
// signs, exponents, blanks, letters and the characters either side of the digits anywhere, long and
// short), alone and added up.
TEST(DecimalSum, StoredBytesCountAsTheTextDoes) {
    const char alphabet[] = "0123456789000999.-+eE x/:";
    quint32 seed = 12345;
    const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    DecimalSum texts, bytes;
    for (int i = 0; i < 20000; ++i) {
        QByteArray t;
        for (int n = int(next() >> 27); n > 0; --n)
            t += alphabet[(next() >> 24) % (sizeof alphabet - 1)];
        DecimalSum one, oneStored;
        one.add(QString::fromLatin1(t));
        oneStored.add(QByteArrayView(t));
        ASSERT_EQ(one.toText(), oneStored.toText()) << t.constData();
        texts.add(QString::fromLatin1(t));
        bytes.add(QByteArrayView(t));
    }
    EXPECT_EQ(texts.toText(), bytes.toText());
}

// A voucher's total of price × count over its rows, exactly as the figures say: the totals binary floating
// point gets wrong (1.2 × 3 − 2.7 made 0.899999999999999, refused for its decimals), a sign on either
// factor, and what the exact text looks like.
TEST(DecimalSum, ProductsAreExactAndWrittenInTheirShortestForm) {
    const struct {
        QList<QPair<const char*, const char*>> rows; // price, count
        const char* exact;
    } cases[] = {
        {{{"1.2", "3"}, {"-2.7", "1"}}, "0.9"},
        {{{"1.15", "3"}, {"-1.05", "3"}}, "0.3"},
        {{{"0.1", "3"}}, "0.3"},
        {{{"1.2", "3"}}, "3.6"},
        {{{"2.5", "3"}}, "7.5"},
        {{{"12.5", "4"}, {"3.2", "5"}}, "66"},
        {{{"10", "0.1"}}, "1"},
        {{{"5", "2"}, {"0.5", "3"}, {"-20", "1"}}, "-8.5"},
        {{{"-4", "-1.5"}}, "6"},
        {{{"1.005", "3"}}, "3.015"},
        {{{"0.05", "1"}}, "0.05"},
        {{{"0.01", "0.5"}}, "0.005"},
        {{{"99999999.99", "10"}}, "999999999.9"},
        {{{"123456789.12", "1"}}, "123456789.12"},
        {{{"1e2", "1.5"}}, "150"},
        {{{"2", "-1"}, {"2", "1"}}, "0"},
        {{{"", "3"}, {"4", ""}, {"-", "2"}, {".", "2"}}, "0"},
        {{{"00012.50", "2"}}, "25"},
        {{{"12345678901234567", "1000"}}, "12345678901234567000"},
    };
    for (const auto& c : cases) {
        DecimalSum total;
        QString rows;
        for (const auto& [price, count] : c.rows) {
            total.addProduct(QString::fromUtf8(price), QString::fromUtf8(count));
            rows += QStringLiteral("%1x%2 ").arg(QString::fromUtf8(price), QString::fromUtf8(count));
        }
        EXPECT_EQ(total.exactText(), QString::fromUtf8(c.exact)) << rows.toStdString();
    }
    // Sums and products add up alike.
    DecimalSum mixed;
    mixed.add(u"0.1");
    mixed.addProduct(u"0.1", u"2");
    mixed.add(QByteArrayView("-0.3"));
    EXPECT_EQ(mixed.exactText(), QStringLiteral("0"));
    EXPECT_TRUE(mixed.isZero());
}

// Two rows of two-decimal prices (signed) and small counts: every total is the one exact integer-cent
// arithmetic gives.
TEST(DecimalSum, EveryTotalOfTwoDecimalPricesAndCountsIsTheExactAmount) {
    for (qint64 first = -1000; first <= 1000; first += 11)
        for (qint64 second = -350; second <= 350; second += 17)
            for (const int count : {1, 3, 7})
                for (const int otherCount : {2, 9}) {
                    DecimalSum total;
                    total.addProduct(figuresOfCents(first), QString::number(count));
                    total.addProduct(figuresOfCents(second), QString::number(otherCount));
                    const qint64 cents = first * count + second * otherCount;
                    ASSERT_EQ(total.exactText(), shortestOfCents(cents))
                        << figuresOfCents(first).toStdString() << "x" << count << " + "
                        << figuresOfCents(second).toStdString() << "x" << otherCount;
                    ASSERT_EQ(total.toText(), figuresOfCents(cents));
                }
}

TEST(ReadNumber, TheWholeTextIsANumber) {
    struct Case {
        const char* text;
        bool number;
        double value;
    } cases[] = {
        {"100.00", true, 100}, {" 12.5\t", true, 12.5}, {"+4", true, 4},     {"-3", true, -3},
        {".5", true, 0.5},     {"5.", true, 5},         {"1e3", true, 1000}, {"2.5E-1", true, 0.25},
        {"", false, 0},        {" ", false, 0},         {"-", false, 0},     {".", false, 0},
        {"+-5", false, 0},     {"1.2.3", false, 0},     {"7e", false, 0},    {"12元", false, 0},
        {"１２", false, 0},    {"inf", false, 0},       {"nan", false, 0},   {"0x10", false, 0},
        {"1e999", false, 0},
    };
    for (const Case& c : cases) {
        double v = -1;
        const QByteArray utf8 = QByteArray(c.text);
        EXPECT_EQ(readNumber(utf8, &v), c.number) << c.text;
        if (c.number) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
    // Without a value asked for, only the form counts.
    EXPECT_TRUE(readNumber("1e999"));
}
