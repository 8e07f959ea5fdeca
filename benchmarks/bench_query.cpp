// The query window over a generated history of 100,000 printed vouchers: a query with every filter
// ticked filling the grid, and the export of a full list to an .xlsx file.
#include "app/WindowRegistry.h"
#include "benchmarks/support/BenchSupport.h"
#include "platform/shell/Shell.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"

#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <memory>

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

struct Window {
    ui::ScopedScriptedMessages msgs;
    std::unique_ptr<QDialog> win{createWindow(QStringLiteral("FrmQuery"))};
    Window() { win->show(); }
    template <class T> T* get(const char* name) { return win->findChild<T*>(QString::fromLatin1(name)); }
    void click(const char* name) {
        get<QPushButton>(name)->click();
        QApplication::processEvents(); // the grid paints its first page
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
    for (auto _ : state)
        w.click("CmdQuery");
    state.counters["rows"] = w.get<QLineEdit>("Txt_Records")->text().toDouble();
    if (!w.msgs.shown.isEmpty())
        state.SkipWithError(qPrintable(w.msgs.last()));
}
BENCHMARK(BM_QueryAllFilters)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_QueryWholeHistory(benchmark::State& state) {
    if (!history().ok())
        return state.SkipWithError("no database");
    Window w;
    w.get<ui::ComboBox>("Cmb_BillName")->pick(QStringLiteral("电汇凭证"));
    for (auto _ : state)
        w.click("CmdQuery");
    state.counters["rows"] = w.get<QLineEdit>("Txt_Records")->text().toDouble();
}
BENCHMARK(BM_QueryWholeHistory)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ExportWholeHistory(benchmark::State& state) {
    if (!history().ok())
        return state.SkipWithError("no database");
    ui::ScopedScriptedFileDialogs dialogs;
    shell::ScopedRecordingShell desktop;
    Window w;
    w.get<ui::ComboBox>("Cmb_BillName")->pick(QStringLiteral("电汇凭证"));
    w.click("CmdQuery");
    const QString file = QDir(history().dir()).filePath(QStringLiteral("export.xlsx"));
    for (auto _ : state) {
        dialogs.answers = {file};
        w.click("Cmd_Excel");
    }
    state.counters["rows"] = w.get<QLineEdit>("Txt_Records")->text().toDouble();
    if (desktop.opened.size() != int(state.iterations()))
        state.SkipWithError("the export did not finish");
}
BENCHMARK(BM_ExportWholeHistory)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
