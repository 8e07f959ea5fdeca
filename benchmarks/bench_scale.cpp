// How the costs that depend on the amount of stored data grow. Each measurement is taken on databases
// of different sizes side by side in every iteration; "per_record_us" is what each record the larger
// database has more adds to the time (the difference of the fastest times over the difference of the
// sizes), so a cost every run pays alike, however slow, is not in it.
//   BM_BankTree               the main window's tree built into a fresh tree, 1,050 banks against 35
//   BM_QueryWindowOpen        opening the query window, 1,000,000 history records against 100,000
//   BM_VoucherOpenManyPayees  opening a cheque (FrmCheck) and a wire transfer (FrmTeleCredence) with 35,
//                             10,000 and 100,000 payees: "per_record_us" from 35 to 10,000 and
//                             "per_record_100k_us" from 10,000 to 100,000 (a payee that costs more the
//                             more there are shows as the second larger than the first)
//   BM_PayeeEditorOpen        opening the payee editor, 10,000 payees against 35
// A voucher is opened again as a cashier opens it again, the payee lists read at one open kept for the
// next; BM_VoucherOpenChangedPayees opens it as BM_VoucherOpenManyPayees does with a payee changed before
// each open (untimed), so that every open reads the payee lists anew: the first open after a change.
#include "app/BankTree.h"
#include "app/ModulePubvar.h"
#include "app/WindowRegistry.h"
#include "benchmarks/support/BenchSupport.h"
#include "tests/support/ScriptedMessages.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTreeWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The built database several times: the program folder's own (Conn, the first) and copies beside it;
// each is filled with its own rows, and Conn is switched between them.
class Databases {
  public:
    explicit Databases(int count = 2) {
        if (!m_prog.ok())
            return;
        m_ok = true;
        m_dbs.resize(size_t(count));
        for (int i = 1; m_ok && i < count; ++i) {
            const QString copy = QDir(m_prog.dir()).filePath(QStringLiteral("lib/copy%1.db").arg(i));
            m_ok = QFile::copy(databasePath(), copy);
            m_dbs[size_t(i)] = std::make_unique<db::Connection>();
            QString error;
            if (m_ok && !m_dbs[size_t(i)]->open(copy, &error)) {
                std::fprintf(stderr, "%s\n", qPrintable(error));
                m_ok = false;
            }
        }
    }
    ~Databases() { use(0); }
    bool ok() const { return m_ok; }
    int count() const { return int(m_dbs.size()); }
    // Runs statements on the i-th database.
    bool fill(int i, const QString& sql) {
        db::Connection* c = i == m_inUse ? pub().Conn.get() : m_dbs[size_t(i)].get();
        QString error;
        if (c && c->execute(sql, {}, &error))
            return true;
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    bool fillSmall(const QString& sql) { return fill(0, sql); }
    bool fillLarge(const QString& sql) { return fill(1, sql); }
    void use(int i) {
        if (i == m_inUse)
            return;
        std::swap(pub().Conn, m_dbs[size_t(m_inUse)]); // the one in use goes back to its place
        std::swap(pub().Conn, m_dbs[size_t(i)]);
        m_inUse = i;
    }

  private:
    BenchProgram m_prog;
    std::vector<std::unique_ptr<db::Connection>> m_dbs; // the databases not in use; [m_inUse] is empty
    int m_inUse = 0;
    bool m_ok = false;
};

// Times `once` on each database in every iteration (`before`, untimed, runs ahead of each); `records`
// are the databases' sizes, smallest first. The fastest time on each (on a shared machine the fastest run
// is the one least disturbed). What the records cost is the time they add: "per_record_us" is the second
// database's time less the first's over the records it has more; with three, "per_record_100k_us" is the
// same for the third over the second. A cost that every open pays alike falls out of the differences, so
// a slower open never makes the records look cheaper, and a dearer record makes them dearer.
void measureGrowth(benchmark::State& state, Databases& dbs, const std::vector<int>& records,
                   const std::function<void()>& once, const std::function<void()>& before = {}) {
    const size_t n = size_t(dbs.count());
    std::vector<std::vector<double>> times(n);
    for (auto _ : state) {
        for (size_t i = 0; i < n; ++i) {
            dbs.use(int(i));
            if (before)
                before();
            const auto start = Clock::now();
            once();
            const double t = secondsSince(start);
            times[i].push_back(t);
            if (i == 1)
                state.SetIterationTime(t);
        }
    }
    dbs.use(0);
    std::vector<double> fastest(n);
    for (size_t i = 0; i < n; ++i)
        fastest[i] = *std::min_element(times[i].begin(), times[i].end());
    const auto perRecord = [&](const std::vector<double>& t, size_t from, size_t to) {
        return 1e6 * (t[to] - t[from]) / (records[to] - records[from]);
    };
    state.counters["small_ms"] = 1000 * fastest[0];
    state.counters["large_ms"] = 1000 * fastest[1];
    state.counters["per_record_us"] = perRecord(fastest, 0, 1);
    if (n > 2) {
        state.counters["x100k_ms"] = 1000 * fastest[2];
        state.counters["per_record_100k_us"] = perRecord(fastest, 1, 2);
    }
}

// Opens the window as the main window does (created, loaded, shown, painted), then closes it.
void openWindow(const QString& name) {
    std::unique_ptr<QDialog> w(createWindow(name));
    if (!w)
        return;
    w->show();
    QApplication::processEvents();
}

// A recursive count from 1 to n, to generate rows from: "with recursive n(i) as (...) ".
QString numbers(int n) {
    return QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) ")
        .arg(n);
}

void BM_BankTree(benchmark::State& state) {
    Databases dbs;
    // The shipped 35 banks and their voucher types, and 29 more copies of them under other names.
    const bool filled =
        dbs.ok() &&
        dbs.fillLarge(numbers(29) +
                      QStringLiteral("insert into bank (code, bank, ening, orderid) "
                                     "select code || '_' || i, bank || i, ening, orderid + 100 * i "
                                     "from bank, n")) &&
        dbs.fillLarge(numbers(29) +
                      QStringLiteral("insert into tree (pname, ccode, cname, ening, orderid) "
                                     "select pname || i, ccode || '_' || i, cname, ening, orderid "
                                     "from tree, n"));
    if (!filled)
        return state.SkipWithError("the databases could not be filled");
    ui::ScopedScriptedMessages msgs;
    // A fresh tree for every build, as the main window's first: a build into a used tree would first
    // clear the other size's tree.
    std::unique_ptr<QTreeWidget> tree;
    const auto freshTree = [&] {
        tree.reset();
        tree = std::make_unique<QTreeWidget>();
        tree->show();
        QApplication::processEvents();
    };
    measureGrowth(
        state, dbs, {35, 35 * 30},
        [&] {
            buildBankTree(tree.get());
            QApplication::processEvents();
        },
        freshTree);
    dbs.use(1);
    freshTree();
    buildBankTree(tree.get());
    dbs.use(0);
    state.counters["banks"] = tree->topLevelItemCount();
}
BENCHMARK(BM_BankTree)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

// History records spread over the five history tables, naming the shipped banks in turn.
QString historyRows(const QString& table, int rows) {
    return numbers(rows) +
           QStringLiteral("insert into %1 (开户银行, 日期, 操作员) select bank.bank, "
                          "strftime('%Y%m%d', '2012-01-01', '+' || (i % 3650) || ' days'), 'admin' "
                          "from n join bank on bank.编号 = 1 + i % 34")
               .arg(table);
}

void BM_QueryWindowOpen(benchmark::State& state) {
    Databases dbs;
    bool filled = dbs.ok();
    for (const char* table :
         {"checkinfo", "ReckoningInfo", "TelCredenceInfo", "ProxyInfo", "CheckBookInfo"}) {
        filled = filled && dbs.fillSmall(historyRows(QString::fromLatin1(table), 100000 / 5)) &&
                 dbs.fillLarge(historyRows(QString::fromLatin1(table), 1000000 / 5));
    }
    if (!filled)
        return state.SkipWithError("the databases could not be filled");
    ui::ScopedScriptedMessages msgs;
    pub().CurrentUser = QStringLiteral("admin");
    measureGrowth(state, dbs, {100000, 1000000}, [] { openWindow(QStringLiteral("FrmQuery")); });
    if (!msgs.shown.isEmpty())
        state.SkipWithError(qPrintable(msgs.last()));
}
BENCHMARK(BM_QueryWindowOpen)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

// Parties with a name, an account and a bank each.
QString payeeRows(int rows) {
    return numbers(rows) +
           QStringLiteral("insert into payee (收款人全称, 收款人帐号, 收款人开户银行, 省, 市) "
                          "select '收款单位' || i, printf('6222%012d', i * 37), "
                          "'工商银行第' || (i % 300) || '支行', '广东', '深圳' from n");
}

void voucherOpenManyPayees(benchmark::State& state, const QString& window, bool changeFirst = false) {
    Databases dbs(3);
    if (!dbs.ok() || !dbs.fill(0, payeeRows(35)) || !dbs.fill(1, payeeRows(10000)) ||
        !dbs.fill(2, payeeRows(100000)))
        return state.SkipWithError("the databases could not be filled");
    ui::ScopedScriptedMessages msgs;
    pub().CurrentBank = QStringLiteral("中国工商银行");
    pub().CurrentUser = QStringLiteral("admin");
    fillUnitWords();
    // A note on the first payee, different each time, as the payee editor saves it.
    int changes = 0;
    std::function<void()> before;
    if (changeFirst)
        before = [&changes] {
            pub().Conn->execute(QStringLiteral("UPDATE payee SET 备注 = ? WHERE rowid = 1"), {++changes},
                                nullptr);
        };
    const auto open = [&window] { openWindow(window); };
    measureGrowth(state, dbs, {35, 10000, 100000}, open, before);
    if (!msgs.shown.isEmpty())
        state.SkipWithError(qPrintable(msgs.last()));
}
BENCHMARK_CAPTURE(voucherOpenManyPayees, FrmCheck, QStringLiteral("FrmCheck"))
    ->Name("BM_VoucherOpenManyPayees/FrmCheck")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseManualTime();
BENCHMARK_CAPTURE(voucherOpenManyPayees, FrmTeleCredence, QStringLiteral("FrmTeleCredence"))
    ->Name("BM_VoucherOpenManyPayees/FrmTeleCredence")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseManualTime();
BENCHMARK_CAPTURE(voucherOpenManyPayees, FrmCheckChanged, QStringLiteral("FrmCheck"), true)
    ->Name("BM_VoucherOpenChangedPayees/FrmCheck")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseManualTime();
BENCHMARK_CAPTURE(voucherOpenManyPayees, FrmTeleCredenceChanged, QStringLiteral("FrmTeleCredence"), true)
    ->Name("BM_VoucherOpenChangedPayees/FrmTeleCredence")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseManualTime();

void BM_PayeeEditorOpen(benchmark::State& state) {
    Databases dbs;
    if (!dbs.ok() || !dbs.fillSmall(payeeRows(35)) || !dbs.fillLarge(payeeRows(10000)))
        return state.SkipWithError("the databases could not be filled");
    ui::ScopedScriptedMessages msgs;
    measureGrowth(state, dbs, {35, 10000}, [] { openWindow(QStringLiteral("FrmAccount")); });
    if (!msgs.shown.isEmpty())
        state.SkipWithError(qPrintable(msgs.last()));
}
BENCHMARK(BM_PayeeEditorOpen)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

} // namespace
