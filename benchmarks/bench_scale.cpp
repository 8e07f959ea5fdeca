// How the costs that depend on the amount of stored data grow. Each measurement is taken on two
// databases side by side in every iteration, one of a small size and one of a large size; "growth" is
// the large one's fastest time over the small one's (on a shared machine the fastest run is the one
// least disturbed). Growth in proportion to the data would be the ratio of the two sizes.
//   BM_BankTree               the main window's tree, 1,050 banks over 35 (linear: 30)
//   BM_QueryWindowOpen        opening the query window, 1,000,000 history records over 100,000 (10)
//   BM_VoucherOpenManyPayees  opening a wire-transfer voucher, 10,000 payees over 35 (286)
//   BM_PayeeEditorOpen        opening the payee editor, 10,000 payees over 35 (286)
#include "app/BankTree.h"
#include "app/ModulePubvar.h"
#include "app/WindowRegistry.h"
#include "benchmarks/support/BenchSupport.h"
#include "platform/ui/Messages.h"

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

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The built database twice: the program folder's own (Conn) and a copy beside it; each is filled
// with its own rows, and Conn is switched between them.
class TwoDatabases {
  public:
    bool ok() const { return m_ok; }
    // Runs statements on the small or the large database.
    bool fillSmall(const QString& sql) { return run(pub().Conn.get(), sql); }
    bool fillLarge(const QString& sql) { return run(m_large.get(), sql); }
    void useSmall() { use(false); }
    void useLarge() { use(true); }

    TwoDatabases() {
        if (!m_prog.ok())
            return;
        const QString copy = QDir(m_prog.dir()).filePath(QStringLiteral("lib/large.db"));
        m_ok = QFile::copy(databasePath(), copy);
        m_large = std::make_unique<db::Connection>();
        QString error;
        if (m_ok && !m_large->open(copy, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            m_ok = false;
        }
    }
    ~TwoDatabases() { useSmall(); }

  private:
    static bool run(db::Connection* c, const QString& sql) {
        QString error;
        if (c && c->execute(sql, {}, &error))
            return true;
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    void use(bool large) {
        if (large != m_largeInUse) {
            std::swap(pub().Conn, m_large);
            m_largeInUse = large;
        }
    }

    BenchProgram m_prog;
    std::unique_ptr<db::Connection> m_large; // the database not in use
    bool m_largeInUse = false;
    bool m_ok = false;
};

// Times `once` on the small and on the large database in every iteration.
void measureGrowth(benchmark::State& state, TwoDatabases& dbs, const std::function<void()>& once) {
    double small = 1e9, large = 1e9;
    for (auto _ : state) {
        dbs.useSmall();
        auto start = Clock::now();
        once();
        small = std::min(small, secondsSince(start));
        dbs.useLarge();
        start = Clock::now();
        once();
        const double t = secondsSince(start);
        large = std::min(large, t);
        state.SetIterationTime(t);
    }
    dbs.useSmall();
    state.counters["small_ms"] = 1000 * small;
    state.counters["large_ms"] = 1000 * large;
    state.counters["growth"] = large / small;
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
    TwoDatabases dbs;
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
    QTreeWidget tree;
    tree.show();
    measureGrowth(state, dbs, [&] {
        buildBankTree(&tree);
        QApplication::processEvents();
    });
    dbs.useLarge();
    buildBankTree(&tree);
    state.counters["banks"] = tree.topLevelItemCount();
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
    TwoDatabases dbs;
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
    measureGrowth(state, dbs, [] { openWindow(QStringLiteral("FrmQuery")); });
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

void BM_VoucherOpenManyPayees(benchmark::State& state) {
    TwoDatabases dbs;
    if (!dbs.ok() || !dbs.fillSmall(payeeRows(35)) || !dbs.fillLarge(payeeRows(10000)))
        return state.SkipWithError("the databases could not be filled");
    ui::ScopedScriptedMessages msgs;
    pub().CurrentBank = QStringLiteral("中国工商银行");
    pub().CurrentUser = QStringLiteral("admin");
    fillUnitWords();
    measureGrowth(state, dbs, [] { openWindow(QStringLiteral("FrmTeleCredence")); });
    if (!msgs.shown.isEmpty())
        state.SkipWithError(qPrintable(msgs.last()));
}
BENCHMARK(BM_VoucherOpenManyPayees)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

void BM_PayeeEditorOpen(benchmark::State& state) {
    TwoDatabases dbs;
    if (!dbs.ok() || !dbs.fillSmall(payeeRows(35)) || !dbs.fillLarge(payeeRows(10000)))
        return state.SkipWithError("the databases could not be filled");
    ui::ScopedScriptedMessages msgs;
    measureGrowth(state, dbs, [] { openWindow(QStringLiteral("FrmAccount")); });
    if (!msgs.shown.isEmpty())
        state.SkipWithError(qPrintable(msgs.last()));
}
BENCHMARK(BM_PayeeEditorOpen)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

} // namespace
