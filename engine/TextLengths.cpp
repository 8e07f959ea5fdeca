/*
 * Picks a text column's length limit from its name, the first matching test deciding.
 */
#include "engine/TextLengths.h"

namespace textLength {

int ofColumn(const QString& column) {
    if (column.endsWith(QStringLiteral("帐号")) || column.endsWith(QStringLiteral("账号")))
        return Account;
    // Whole names only: 城市 matches no test and gets Line, 50.
    if (column == QStringLiteral("省") || column == QStringLiteral("市"))
        return Place;
    if (column.contains(QStringLiteral("地址")))
        return Address;
    if (column.contains(QStringLiteral("备注")))
        return Note;
    return Line;
}

} // namespace textLength
