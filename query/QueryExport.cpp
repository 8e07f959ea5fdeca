#include "query/QueryExport.h"

#include "platform/db/Cursor.h"
#include "platform/sheet/XlsxWriter.h"
#include "engine/DecimalSum.h"
#include "query/QueryResult.h"

#include <QByteArray>
#include <QDate>
#include <QStringList>
#include <QVector>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

// The history tables store a date as eight digits, YYYYMMDD; the sheet holds it as a date.
const QStringList kDateColumns{QStringLiteral("日期"), QStringLiteral("右日期")};

// A stored date text as the date it names; none for any other text (a date a sheet cannot hold, from
// before 1900, included).
std::optional<QDate> readDate(QByteArrayView text) {
    if (text.size() != 8)
        return std::nullopt;
    int digits[8];
    for (int i = 0; i < 8; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        digits[i] = text[i] - '0';
    }
    const int year = digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3];
    const QDate d(year, digits[4] * 10 + digits[5], digits[6] * 10 + digits[7]);
    if (!d.isValid() || year < 1900)
        return std::nullopt;
    return d;
}

// Cells read from the records and waiting to be written; their texts end in NUL bytes in one buffer.
struct CellBlock {
    struct Cell {
        enum Kind : char { Text, Number, Date };
        int row;
        int col;
        Kind kind;
        qsizetype text; // into texts, for a text
        double number;  // a number, or a date's Julian day
    };
    QByteArray texts;
    std::vector<Cell> cells;
};

constexpr size_t BlockCells = 16384;

// Hands blocks from the thread that reads the records to the one that writes the sheet, keeping only
// a few waiting, so the database is read while the sheet is written.
class BlockQueue {
  public:
    // False once the writer has stopped taking blocks.
    bool put(CellBlock block) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_blocks.size() < MaxWaiting || m_stopped; });
        if (m_stopped)
            return false;
        m_blocks.push_back(std::move(block));
        m_changed.notify_all();
        return true;
    }
    // The next block; none once the reader has finished and every block is taken.
    std::optional<CellBlock> take() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_blocks.empty() || m_finished; });
        if (m_blocks.empty())
            return std::nullopt;
        CellBlock b = std::move(m_blocks.front());
        m_blocks.pop_front();
        m_changed.notify_all();
        return b;
    }
    void finish() {
        std::lock_guard lock(m_mutex);
        m_finished = true;
        m_changed.notify_all();
    }
    void stop() {
        std::lock_guard lock(m_mutex);
        m_stopped = true;
        m_blocks.clear();
        m_changed.notify_all();
    }

  private:
    static constexpr size_t MaxWaiting = 4;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<CellBlock> m_blocks;
    bool m_finished = false;
    bool m_stopped = false;
};

} // namespace

bool exportResult(QueryResult& result, const QStringList& columns, const QString& path, QString* error) {
    const QString amountFormat = QStringLiteral("0.00");
    const QString dateFormat = QStringLiteral("yyyy-mm-dd");
    const QString& amountColumn = result.statement().amountColumn;
    QVector<int> read;
    QVector<bool> isDate;
    int amountAt = -1;
    for (int c = 0; c < columns.size(); ++c) {
        read << result.readColumn(c);
        isDate << kDateColumns.contains(columns[c]);
        if (!amountColumn.isEmpty() && columns[c] == amountColumn)
            amountAt = c;
    }

    sheet::XlsxWriter book(path);
    bool written = book.open();
    for (int c = 0; written && c < columns.size(); ++c)
        written = book.writeText(0, c, columns[c]);
    if (!written) {
        if (error)
            *error = book.error();
        return false;
    }

    // The records are read on a second thread while this one writes (nothing else uses the
    // database until the export ends).
    BlockQueue queue;
    bool readOk = true;
    std::thread reader([&] {
        CellBlock block;
        int row = 0;
        readOk = result.forEachRecord([&](const db::Cursor& record) {
            ++row;
            for (int c = 0; c < read.size(); ++c) {
                const int i = read[c];
                if (i < 0 || record.isNull(i))
                    continue;
                const QByteArray converted = record.isText(i) ? QByteArray() : record.text(i).toUtf8();
                const QByteArrayView text = record.isText(i) ? record.utf8(i) : QByteArrayView(converted);
                double amount = 0;
                std::optional<QDate> date;
                if (c == amountAt && readNumber(text, &amount)) {
                    block.cells.push_back({row, c, CellBlock::Cell::Number, -1, amount});
                } else if (isDate[c] && (date = readDate(text))) {
                    block.cells.push_back({row, c, CellBlock::Cell::Date, -1, double(date->toJulianDay())});
                } else if (!text.isEmpty()) {
                    block.cells.push_back({row, c, CellBlock::Cell::Text, block.texts.size(), 0});
                    block.texts.append(text.data(), text.size());
                    block.texts.append('\0');
                }
            }
            return block.cells.size() < BlockCells || queue.put(std::exchange(block, {}));
        });
        if (readOk && !block.cells.empty())
            queue.put(std::move(block));
        queue.finish();
    });
    while (std::optional<CellBlock> block = queue.take()) {
        for (const CellBlock::Cell& cell : block->cells) {
            switch (cell.kind) {
            case CellBlock::Cell::Number:
                written = book.writeNumber(cell.row, cell.col, cell.number, amountFormat);
                break;
            case CellBlock::Cell::Date:
                written =
                    book.writeDate(cell.row, cell.col, QDate::fromJulianDay(qint64(cell.number)), dateFormat);
                break;
            case CellBlock::Cell::Text:
                written = book.writeText(cell.row, cell.col, block->texts.constData() + cell.text);
                break;
            }
            if (!written)
                break;
        }
        if (!written)
            queue.stop();
    }
    reader.join();
    if (!written || !readOk) {
        if (error)
            *error = written ? result.error() : book.error();
        return false;
    }
    if (!book.close()) {
        if (error)
            *error = book.error();
        return false;
    }
    return true;
}
