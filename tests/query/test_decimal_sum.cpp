/*
 * Feeds texts to DecimalSum and compares the two-decimal text it gives back, first one text at a
 * time for parsing and rounding, then several together for exact adding.
 */
#include "query/DecimalSum.h"

#include <gtest/gtest.h>

namespace {
QString sumOf(std::initializer_list<const char*> texts) {
    DecimalSum s;
    for (const char* t : texts)
        s.add(QString::fromUtf8(t));
    return s.toText();
}
} // namespace

TEST(DecimalSum, ReadsTheNumberATextBeginsWith) {
    // Ties round to the even cent: 0.015 and 0.025 both give 0.02, while 0.0251 gives 0.03. A
    // negative that rounds to zero loses its minus sign, and full-width digits or a blank after
    // the sign read as zero.
    struct Case {
        const char* text;
        const char* sum;
    } cases[] = {
        {"", "0.00"},          {"abc", "0.00"},      {"100", "100.00"},  {"100.00", "100.00"},
        {"  12.5元", "12.50"}, {"-3", "-3.00"},      {"+4.1", "4.10"},   {".5", "0.50"},
        {"5.", "5.00"},        {"1.2.3", "1.20"},    {"1e3", "1000.00"}, {"2.5E-1", "0.25"},
        {"7e", "7.00"},        {"- 5", "0.00"},      {"１２", "0.00"},   {"0.005", "0.00"},
        {"0.015", "0.02"},     {"0.025", "0.02"},    {"0.0251", "0.03"}, {"-0.001", "0.00"},
        {"-0.006", "-0.01"},   {"99.995", "100.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sumOf({c.text}), QString::fromUtf8(c.sum)) << c.text;
}

TEST(DecimalSum, AddsExactlyWhereFloatingPointDrifts) {
    // Ten times 0.1, and amounts whose cents a single-precision sum would lose.
    EXPECT_EQ(sumOf({"0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1"}), "1.00");
    EXPECT_EQ(sumOf({"12345678.91", "12345678.91", "12345678.91"}), "37037036.73");
    // Counted in cents this is beyond a 64-bit integer, and the added cent carries through every
    // digit.
    EXPECT_EQ(sumOf({"99999999999999999999.99", "0.01"}), "100000000000000000000.00");
    EXPECT_EQ(sumOf({"100", "-250.75", "0.5"}), "-150.25");
    // Rounding waits for the final text: each 1.005 rounded first would make 2.00.
    EXPECT_EQ(sumOf({"1.005", "1.005"}), "2.01");

    DecimalSum many;
    for (int i = 0; i < 100000; ++i)
        many.add(u"0.01");
    EXPECT_EQ(many.toText(), "1000.00");
    many.clear();
    EXPECT_TRUE(many.isZero());
    EXPECT_EQ(many.toText(), "0.00");
}
