#include "query/QueryExport.h"

#include "platform/db/Cursor.h"
#include "platform/sheet/XlsxWriter.h"
#include "query/DecimalSum.h"
#include "query/QueryResult.h"

#include <QVector>

bool exportResult(QueryResult& result, const QStringList& columns, const QString& path, QString* error) {
    const QString amountFormat = QStringLiteral("0.00");
    const QString& amountColumn = result.statement().amountColumn;
    QVector<int> read;
    int amountAt = -1;
    for (int c = 0; c < columns.size(); ++c) {
        read << result.readColumn(c);
        if (!amountColumn.isEmpty() && columns[c] == amountColumn)
            amountAt = c;
    }

    sheet::XlsxWriter book(path);
    bool ok = book.open();
    for (int c = 0; ok && c < columns.size(); ++c)
        ok = book.writeText(0, c, columns[c]);
    int row = 0;
    if (ok)
        ok = result.forEachRecord([&](const db::Cursor& record) {
            ++row;
            for (int c = 0; c < read.size(); ++c) {
                const int i = read[c];
                if (i < 0 || record.isNull(i))
                    continue;
                if (!record.isText(i)) {
                    if (!book.writeText(row, c, record.text(i)))
                        return false;
                    continue;
                }
                // The stored text ends in a NUL byte, so it goes to the sheet without a copy.
                const QByteArrayView text = record.utf8(i);
                double amount = 0;
                const bool written = c == amountAt && readNumber(text, &amount)
                                         ? book.writeNumber(row, c, amount, amountFormat)
                                         : book.writeText(row, c, text.data());
                if (!written)
                    return false;
            }
            return true;
        });
    if (!ok) {
        if (error)
            *error = book.error().isEmpty() ? result.error() : book.error();
        return false;
    }
    if (!book.close()) {
        if (error)
            *error = book.error();
        return false;
    }
    return true;
}
