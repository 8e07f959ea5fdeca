// The query window over a generated history of 100,000 printed vouchers: a query with every filter
// ticked filling the grid, the whole history listed, and the export of a full list to an .xlsx file.
// Each is measured beside what it cannot beat, side by side in each iteration: for a query, SQLite
// alone running exactly the statements the window runs (the pass over the matching records, stepping
// every row and reading the serial number and the amount, then the lookup of each record of the first
// page the grid shows, reading its listed columns); for the export, libxlsxwriter writing the same
// cells alone (texts, amounts as numbers and dates as dates, in the same formats). The two take turns
// to go first, so neither always runs after the other. For a query "ratio" is the window's median over
// that one's median ("sqlite_ms"); for the export, the window's fastest run over that one's fastest run
// (on a shared machine the fastest run is the one least disturbed). "repaint_ms" is the median of the
// window's repaint after a query: the grid's first page and the boxes that show the count and the sum. The
// export reads the records on a second thread while it writes, so beside its wall-time "ratio" it reports
// "cpu_ratio": the processor time it took (all threads) over the processor time libxlsxwriter alone took.
// "rss_MB" is what the process holds after listing the whole history. BM_FirstQuery is a session's first
// query as she meets it: a query window of its own each time, opened and painted as she sees it before
// she clicks, and her first click on 开始查询 on the kind it opens with (every cheque of the history),
// beside the same SQLite statements.
#include "app/ModulePubvar.h"
#include "app/WindowRegistry.h"
#include "benchmarks/support/BenchSupport.h"
#include "platform/shell/Shell.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/PagedRows.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/messages/FileDialogs.h"
#include "engine/DecimalSum.h"
#include "query/FrmQuery.h"
#include "query/QueryResult.h"
#include "tests/support/ScriptedMessages.h"

#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <time.h>
#include <vector>
#include <xlsxwriter.h>

namespace {

constexpr int HistoryRows = 100000;

// One program folder for all measurements, its history generated once.
BenchProgram& history() {
    static BenchProgram* prog = [] {
        auto* p = new BenchProgram;
        const QString rows =
            QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) ")
                .arg(HistoryRows);
        p->exec(
            rows +
            QStringLiteral(
                "insert into checkinfo (号码, 支票类型, 出票人帐号, 附加信息, 开户银行, 日期, 票面收款人, "
                "存根收款人, 金额, 用途, 操作员, 是否费票, 备注) "
                "select printf('%08d', i), '转账支票', printf('6222%012d', i * 37), '附加信息' || (i % 97), "
                "case when i % 10 = 0 then '中国建设银行' else '中国工商银行' end, "
                "strftime('%Y%m%d', '2012-01-01', '+' || (i % 3650) || ' days'), "
                "'收款单位' || (i % 500), '收款单位' || (i % 500), "
                "printf('%.2f', (i * 7919 % 10000000) / 100.0), '货款', 'admin', '正常', '' from n"));
        p->exec(
            rows +
            QStringLiteral(
                "insert into TelCredenceInfo (开户银行, 号码, 类型, 日期, 汇款人全称, 汇款人帐号, 汇出地点, "
                "汇出行名称, 收款人全称, 收款人帐号, 汇入地点, 汇入行名称, 金额, 支付密码, 用途, 操作员) "
                "select '中国工商银行', printf('%08d', i), '普通', "
                "strftime('%Y%m%d', '2012-01-01', '+' || (i % 3650) || ' days'), '汇款单位' || (i % 300), "
                "printf('6222%012d', i * 41), '广东深圳', '工商银行深圳分行', '收款单位' || (i % 500), "
                "printf('6228%012d', i * 43), '北京海淀', '工商银行北京分行', "
                "printf('%.2f', (i * 7919 % 10000000) / 100.0), '', '货款', 'admin' from n"));
        return p;
    }();
    return *prog;
}

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Processor time of the whole process (every thread), in seconds.
double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Resident memory of the process in MB, as the system counts it.
double residentMB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// Binds the statement's values as the program does (text, or a number for a number).
void bindAll(sqlite3_stmt* s, const QVariantList& params) {
    for (int i = 0; i < params.size(); ++i) {
        const QByteArray t = params[i].toString().toUtf8();
        sqlite3_bind_text(s, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
}

sqlite3_stmt* prepare(const QString& sql) {
    sqlite3_stmt* s = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(pub().Conn->handle(), utf8.constData(), int(utf8.size()), &s, nullptr) !=
        SQLITE_OK)
        return nullptr;
    return s;
}

// SQLite alone running the statements of a query: the pass (every matching row stepped, the serial
// number read as a number and the amount as text) and, in one read transaction, the lookup of each
// record of the grid's first page (every listed column read as text). The number of rows passed.
[[gnu::noinline]] qint64 plainQuery(const QueryStatement& st) {
    sqlite3_stmt* pass = prepare(st.passSql());
    if (!pass)
        return -1;
    bindAll(pass, st.params);
    const bool summed = !st.amountColumn.isEmpty();
    std::vector<qint64> serials;
    size_t bytes = 0;
    while (sqlite3_step(pass) == SQLITE_ROW) {
        serials.push_back(sqlite3_column_int64(pass, 0));
        if (summed) {
            sqlite3_column_text(pass, 1);
            bytes += size_t(sqlite3_column_bytes(pass, 1));
        }
    }
    sqlite3_finalize(pass);
    sqlite3_stmt* lookup = prepare(st.lookupSql());
    if (!lookup)
        return -1;
    const int shown = int(std::min<size_t>(ui::PagedRows::PageRows, serials.size()));
    const int n = sqlite3_column_count(lookup);
    sqlite3_exec(pub().Conn->handle(), "BEGIN", nullptr, nullptr, nullptr);
    for (int r = 0; r < shown; ++r) {
        sqlite3_bind_int64(lookup, 1, serials[size_t(r)]);
        if (sqlite3_step(lookup) == SQLITE_ROW)
            for (int i = 0; i < n; ++i) {
                sqlite3_column_text(lookup, i);
                bytes += size_t(sqlite3_column_bytes(lookup, i));
            }
        sqlite3_reset(lookup);
    }
    sqlite3_exec(pub().Conn->handle(), "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(lookup);
    benchmark::DoNotOptimize(bytes);
    return qint64(serials.size());
}

struct Window {
    ui::ScopedScriptedMessages msgs;
    std::unique_ptr<QDialog> win{createWindow(QStringLiteral("FrmQuery"))};
    // Shown and painted, and what it set itself to do once on the screen done: as she sees it before she
    // clicks.
    Window() {
        win->show();
        QApplication::processEvents();
        QEventLoop settled;
        QTimer::singleShot(0, &settled, &QEventLoop::quit);
        settled.exec();
    }
    template <class T> T* get(const char* name) { return win->findChild<T*>(QString::fromLatin1(name)); }
    std::vector<double> repaints; // of every click, in seconds
    void click(const char* name) {
        get<QPushButton>(name)->click();
        const auto painting = Clock::now();
        QApplication::processEvents(); // the grid paints its first page
        repaints.push_back(secondsSince(painting));
    }
    const QueryResult& result() { return static_cast<FrmQuery*>(win.get())->result(); }
    // Her click on 开始查询 and the repaint it causes. A function of its own, as plainQuery is, so that an
    // instruction count takes each alone (valgrind --tool=callgrind --collect-atstart=no
    // --toggle-collect='*Window::query*' --toggle-collect='*plainQuery*', each one's inclusive count).
    [[gnu::noinline]] void query() { click("CmdQuery"); }

    // The query (count, sum, grid's first page shown) beside SQLite running the same statements, the
    // two taking turns to go first.
    void measureQuery(benchmark::State& state) {
        std::vector<double> window, sqlite;
        qint64 read = 0;
        bool sqliteFirst = false;
        for (auto _ : state) {
            const auto sqliteOnce = [&] {
                const auto plain = Clock::now();
                read = plainQuery(result().statement());
                sqlite.push_back(secondsSince(plain));
            };
            if (sqliteFirst)
                sqliteOnce();
            const auto start = Clock::now();
            query();
            const double t = secondsSince(start);
            window.push_back(t);
            state.SetIterationTime(t);
            if (!sqliteFirst)
                sqliteOnce();
            sqliteFirst = !sqliteFirst;
        }
        state.counters["rows"] = get<QLineEdit>("Txt_Records")->text().toDouble();
        state.counters["sqlite_ms"] = 1000 * median(sqlite);
        state.counters["ratio"] = median(window) / median(sqlite);
        state.counters["repaint_ms"] = 1000 * median(repaints);
        if (read != result().size())
            state.SkipWithError("SQLite read another number of rows");
    }
};

void BM_QueryAllFilters(benchmark::State& state) {
    if (!history().ok())
        return state.SkipWithError("no database");
    Window w;
    w.get<ui::CheckBox>("Chk_Bank")->setSet(true);
    w.get<ui::ComboBox>("Cmb_Bank")->setText(QStringLiteral("中国工商银行"));
    w.get<ui::CheckBox>("Chk_Date")->setSet(true);
    w.get<QDateEdit>("DTPicker1")->setDate(QDate(2012, 1, 1));
    w.get<QDateEdit>("DTPicker2")->setDate(QDate(2021, 12, 31));
    w.get<ui::CheckBox>("Chk_Money")->setSet(true);
    w.get<QLineEdit>("txt_money1")->setText(QStringLiteral("0"));
    w.get<QLineEdit>("Txt_Money2")->setText(QStringLiteral("100000"));
    w.get<ui::CheckBox>("Chk_Operator")->setSet(true);
    w.get<ui::ComboBox>("Cmb_Operator")->setText(QStringLiteral("admin"));
    w.get<ui::CheckBox>("Chk_Code")->setSet(true);
    w.get<QLineEdit>("Txt_Code1")->setText(QStringLiteral("00000000"));
    w.get<QLineEdit>("Txt_Code2")->setText(QStringLiteral("99999999"));
    w.measureQuery(state);
    if (!w.msgs.shown.isEmpty())
        state.SkipWithError(qPrintable(w.msgs.last()));
}
BENCHMARK(BM_QueryAllFilters)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

void BM_QueryWholeHistory(benchmark::State& state) {
    if (!history().ok())
        return state.SkipWithError("no database");
    Window w;
    w.get<ui::ComboBox>("Cmb_BillName")->pick(QStringLiteral("电汇凭证"));
    w.measureQuery(state);
    state.counters["rss_MB"] = residentMB();
}
BENCHMARK(BM_QueryWholeHistory)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

void BM_FirstQuery(benchmark::State& state) {
    if (!history().ok())
        return state.SkipWithError("no database");
    // One window and its query untimed first: the process's warm-up is no part of it.
    QueryStatement st;
    {
        Window warm;
        warm.click("CmdQuery");
        st = warm.result().statement();
    }
    std::vector<double> window, sqlite, repaints;
    qint64 read = 0, listed = 0;
    bool sqliteFirst = false; // the two take turns going first
    for (auto _ : state) {
        const auto sqliteOnce = [&] {
            const auto plain = Clock::now();
            read = plainQuery(st);
            sqlite.push_back(secondsSince(plain));
        };
        if (sqliteFirst)
            sqliteOnce();
        Window w;
        const auto start = Clock::now();
        w.query();
        const double t = secondsSince(start);
        window.push_back(t);
        state.SetIterationTime(t);
        repaints.push_back(w.repaints.back());
        listed = w.result().size();
        if (!sqliteFirst)
            sqliteOnce();
        sqliteFirst = !sqliteFirst;
        if (!w.msgs.shown.isEmpty()) {
            state.SkipWithError(qPrintable(w.msgs.last()));
            break;
        }
    }
    state.counters["rows"] = double(listed);
    state.counters["sqlite_ms"] = 1000 * median(sqlite);
    state.counters["ratio"] = median(window) / median(sqlite);
    state.counters["repaint_ms"] = 1000 * median(repaints);
    if (read != listed)
        state.SkipWithError("SQLite read another number of rows");
}
BENCHMARK(BM_FirstQuery)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

// The cells of an export, read beforehand: every text in one buffer, each ending in a NUL byte.
struct Cells {
    std::string texts;
    struct Cell {
        int row, col;
        size_t at; // into texts; npos for a number or a date
        double number;
        lxw_datetime date; // a date where year > 0
    };
    std::vector<Cell> cells;
};

Cells exportCells(const QueryResult& result, const QStringList& columns) {
    Cells c;
    auto text = [&c](int row, int col, const QByteArray& t) {
        if (t.isEmpty())
            return;
        c.cells.push_back({row, col, c.texts.size(), 0, {}});
        c.texts.append(t.constData(), size_t(t.size()));
        c.texts.push_back('\0');
    };
    for (int col = 0; col < columns.size(); ++col)
        text(0, col, columns[col].toUtf8());
    const int amount = int(columns.indexOf(result.statement().amountColumn));
    // The history stores a date as YYYYMMDD; the sheet holds it as a date.
    QList<bool> isDate;
    for (const QString& col : columns)
        isDate << (col == QStringLiteral("日期") || col == QStringLiteral("右日期"));
    QVector<QStringList> rows;
    for (int row = 1; row <= result.size(); ++row) {
        if ((row - 1) % 1000 == 0)
            rows = result.texts(row - 1, std::min(1000, result.size() - row + 1));
        const QStringList& t = rows[(row - 1) % 1000];
        for (int col = 0; col < columns.size(); ++col) {
            const QByteArray utf8 = t[col].toUtf8();
            double v = 0;
            QDate d;
            if (col == amount && readNumber(utf8, &v))
                c.cells.push_back({row, col, std::string::npos, v, {}});
            else if (isDate[col] && utf8.size() == 8 &&
                     (d = QDate::fromString(t[col], QStringLiteral("yyyyMMdd"))).isValid() &&
                     d.year() >= 1900)
                c.cells.push_back({row, col, std::string::npos, 0, {d.year(), d.month(), d.day(), 0, 0, 0}});
            else
                text(row, col, utf8);
        }
    }
    return c;
}

// libxlsxwriter alone writing the cells, with the options and number format of the export.
bool writeAlone(const Cells& c, const QString& file) {
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.use_zip64 = LXW_TRUE;
    lxw_workbook* book = workbook_new_opt(QFile::encodeName(file).constData(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(book, "sheet1");
    lxw_format* money = workbook_add_format(book);
    format_set_num_format(money, "0.00");
    lxw_format* day = workbook_add_format(book);
    format_set_num_format(day, "yyyy-mm-dd");
    for (Cells::Cell cell : c.cells) {
        if (cell.date.year > 0)
            worksheet_write_datetime(sheet, lxw_row_t(cell.row), lxw_col_t(cell.col), &cell.date, day);
        else if (cell.at == std::string::npos)
            worksheet_write_number(sheet, lxw_row_t(cell.row), lxw_col_t(cell.col), cell.number, money);
        else
            worksheet_write_string(sheet, lxw_row_t(cell.row), lxw_col_t(cell.col), c.texts.data() + cell.at,
                                   nullptr);
    }
    return workbook_close(book) == LXW_NO_ERROR;
}

void BM_ExportWholeHistory(benchmark::State& state) {
    if (!history().ok())
        return state.SkipWithError("no database");
    ui::ScopedScriptedFileDialogs dialogs;
    shell::ScopedRecordingShell desktop;
    Window w;
    w.get<ui::ComboBox>("Cmb_BillName")->pick(QStringLiteral("电汇凭证"));
    w.click("CmdQuery");
    const QString file = QDir(history().dir()).filePath(QStringLiteral("export.xlsx"));
    const QString alone = QDir(history().dir()).filePath(QStringLiteral("alone.xlsx"));
    QStringList columns = w.result().statement().columns;
    columns.removeLast(); // 序号 stays out of the sheet
    const Cells cells = exportCells(w.result(), columns);
    double window = 1e9, lxw = 1e9, windowCpu = 1e9, lxwCpu = 1e9;
    bool aloneFirst = false; // the two take turns going first, so neither always follows the other
    for (auto _ : state) {
        auto writeAloneOnce = [&] {
            const double cpu = processSeconds();
            const auto plain = Clock::now();
            if (!writeAlone(cells, alone))
                state.SkipWithError("libxlsxwriter failed");
            lxw = std::min(lxw, secondsSince(plain));
            lxwCpu = std::min(lxwCpu, processSeconds() - cpu);
        };
        if (aloneFirst)
            writeAloneOnce();
        dialogs.answers = {file};
        const double cpu = processSeconds();
        const auto start = Clock::now();
        w.click("Cmd_Excel");
        const double t = secondsSince(start);
        windowCpu = std::min(windowCpu, processSeconds() - cpu);
        window = std::min(window, t);
        state.SetIterationTime(t);
        if (!aloneFirst)
            writeAloneOnce();
        aloneFirst = !aloneFirst;
    }
    state.counters["rows"] = w.get<QLineEdit>("Txt_Records")->text().toDouble();
    state.counters["xlsxwriter_ms"] = 1000 * lxw;
    state.counters["ratio"] = window / lxw;
    state.counters["cpu_ratio"] = windowCpu / lxwCpu;
    if (desktop.opened.size() != int(state.iterations()))
        state.SkipWithError("the export did not finish");
}
BENCHMARK(BM_ExportWholeHistory)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

} // namespace
