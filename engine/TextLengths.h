#pragma once

// How many characters a box may take: as many as the column its text is kept in holds (the columns
// are those of the program's first database, text of 50 characters unless said otherwise), or as the
// field it prints into needs. Every box limits typing and pasting to its length
// (platform/ui/boxes/InputFilter.h).

#include <QString>

namespace textLength {

inline constexpr int Line = 50;  // a text column's length, and any box of one line not named below
inline constexpr int Area = 255; // the longest text column, and any box of several lines
// An account number (收款人帐号, 出票人帐号, ...), blanks and dashes included.
inline constexpr int Account = 32;
// A province or a city (省, 市); the two are kept together as one place of 50.
inline constexpr int Place = 20;
inline constexpr int Address = 100; // 地址
inline constexpr int Note = 255;    // 备注
// The login name and the password, as userMin keeps them (用户名 and 密码, 50 each; the password is
// kept hashed, but its limit is the column's).
inline constexpr int UserName = Line;
inline constexpr int Password = Line;
// An amount where no amount check judges the box (the query's bounds, a copy of the typed amount): any
// value the amount check takes, blanks included. The typed amount itself has no length of its own.
inline constexpr int Amount = 20;
inline constexpr int DatePart = 4; // a year, month or day typed in digits
inline constexpr int Number = 10;  // a count, an order or a position in millimetres
inline constexpr int PrinterName = 255;

// The length of a column by its name: accounts, places, addresses and remarks as above, Line for any
// other text column.
int ofColumn(const QString& column);

} // namespace textLength
