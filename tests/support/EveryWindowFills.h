#pragma once

// Every registered voucher window filled as a cashier fills it, for the tests and the benchmarks that
// print each window: the window's name, the boxes filled in order, and the bank it is opened for.

#include "app/NodeKeyTable.h"
#include "engine/Amount.h"
#include "engine/VoucherDesign.h"
#include "engine/VoucherForm.h"
#include "platform/ui/boxes/ComboBox.h"
#include "tests/support/Controls.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>
#include <string>

namespace everywindow {

using namespace Qt::StringLiterals;

// What a cashier fills in a window: control name and text, in this order.
using Fill = QList<QPair<QString, QString>>;

struct WindowCase {
    QString window;
    Fill fill;
    // Not empty: the page cannot be read back from the PDF, for this reason; the recording printer's page
    // is still checked against the layout row.
    QString notReadable;
    // The whole-yuan digit cells of the paper form (亿 down to 元: 9), where the window types an amount: no
    // amount of more whole digits may be shown, printed or stored.
    int wholeCells = 9;
};

// The bank each window that no tree node opens is opened for.
inline const QHash<QString, QString> banksOfWindowsWithoutANode{{u"FrmConsign1"_s, u"中国农业银行"_s}};

inline const Fill remittance{{u"Cmb_RemitterFullName"_s, u"戊方单位"_s},
                             {u"Cmb_RemitterAccount"_s, u"6222001"_s},
                             {u"Cmb_CheckTakerFullName"_s, u"己方单位"_s},
                             {u"Cmb_CheckTakerAccount"_s, u"6222002"_s},
                             {u"Cmb_Purpose"_s, u"货款"_s},
                             {u"Txt_Money"_s, u"1234.50"_s}};

// Every registered voucher window has its row; a window added later joins by adding one.
inline const QList<WindowCase>& cases() {
    static const QList<WindowCase> c{
        {u"FrmCheck"_s,
         {{u"Cmb_Payee"_s, u"戊方单位"_s}, {u"Cmb_Purpose"_s, u"备用金"_s}, {u"Txt_Money"_s, u"1234.50"_s}},
         {}},
        {u"FrmForeign"_s,
         {{u"Cmb_Payee"_s, u"戊方单位"_s}, {u"Txt_Money"_s, u"1234.50"_s}, {u"Txt_name"_s, u"庚"_s}},
         {}},
        {u"FrmCheck_zhuanzhang"_s,
         {{u"Cmb_Payee"_s, u"戊方单位"_s}, {u"Cmb_Purpose"_s, u"货款"_s}, {u"Txt_Money"_s, u"1234.50"_s}},
         {}},
        {u"FrmCheckBook"_s,
         {{u"Txt_left1"_s, u"戊方单位"_s}, {u"Txt_right1"_s, u"己方单位"_s}, {u"Cmb_ID"_s, u"110101"_s}},
         {}},
        {u"FrmCheckBook_zhuanzhang"_s,
         {{u"Txt_Book1"_s, u"乙方公司"_s},
          {u"Txt_left1"_s, u"甲方公司委托收款"_s},
          {u"Txt_Book2"_s, u"丙方公司"_s},
          {u"Txt_right4"_s, u"乙方公司转让"_s}},
         {}},
        {u"FrmReckoning"_s,
         {{u"Cmb_RemitterFullName"_s, u"戊方单位"_s},
          {u"Cmb_RemitterAccount"_s, u"6222001"_s},
          {u"Cmb_CheckTakerFullName"_s, u"己方单位"_s},
          {u"Cmb_CheckTakerAccount"_s, u"6222002"_s},
          {u"Cmb_BillClass"_s, u"转账支票"_s},
          {u"Txt_Sheet"_s, u"3"_s},
          {u"Txt_Money"_s, u"1234.50"_s}},
         {}},
        {u"FrmReckon"_s,
         {{u"Cmb_RemitterFullName"_s, u"甲方公司"_s},
          {u"Cmb_RemitterAccount"_s, u"6222001"_s},
          {u"Txt_RemitterBank"_s, u"工行北京分行"_s},
          {u"Cmb_CheckTakerFullName"_s, u"乙方公司"_s},
          {u"Cmb_CheckTakerAccount"_s, u"6222002"_s},
          {u"Txt_CheckCode"_s, u"20240305"_s},
          {u"Cmb_BillClass"_s, u"转账支票"_s},
          {u"Txt_Sheet"_s, u"3"_s},
          {u"Txt_Money"_s, u"1234.50"_s}},
         {}},
        {u"FrmReckon_wuhan"_s,
         {{u"Cmb_RemitterFullName"_s, u"甲方公司"_s},
          {u"Cmb_RemitterAccount"_s, u"6222001"_s},
          {u"Txt_RemitterBank"_s, u"工行武汉分行"_s},
          {u"Cmb_CheckTakerFullName"_s, u"乙方公司"_s},
          {u"Cmb_CheckTakerAccount"_s, u"6222002"_s},
          {u"Txt_code_in"_s, u"20240305"_s},
          {u"Cmb_BillClass"_s, u"转账支票"_s},
          {u"Txt_Sheet"_s, u"3"_s},
          {u"Txt_Money"_s, u"1234.50"_s}},
         {}},
        {u"frmcq_agri_reckon"_s,
         {{u"Cmb_RemitterFullName"_s, u"甲方公司"_s},
          {u"Cmb_RemitterAccount"_s, u"6222001"_s},
          {u"Txt_RemitterBank"_s, u"农商行渝中支行"_s},
          {u"Cmb_CheckTakerFullName"_s, u"乙方公司"_s},
          {u"Cmb_CheckTakerAccount"_s, u"6222002"_s},
          {u"Txt_CheckCode"_s, u"20240305"_s},
          {u"Cmb_BillClass"_s, u"转账支票"_s},
          {u"Txt_Sheet"_s, u"3"_s},
          {u"Txt_Money"_s, u"1234.50"_s}},
         {}},
        {u"Frmcheck_js"_s,
         {{u"Cmb_Remitter"_s, u"甲方公司"_s},
          {u"Cmb_Account1"_s, u"6222001"_s},
          {u"Cmb_Payee"_s, u"乙方公司"_s},
          {u"Cmb_Account2"_s, u"6222002"_s},
          {u"Cmb_Purpose"_s, u"货款"_s},
          {u"Txt_Psd"_s, u"8"_s}, // one character: the PDF joins close characters into one word
          {u"Txt_Money"_s, u"1234.50"_s}},
         {}},
        {u"FrmReckon_gd_xy"_s,
         {{u"Cmb_RemitterFullName"_s, u"甲方公司"_s},
          {u"Cmb_RemitterAccount"_s, u"6222001"_s},
          {u"Cmb_CheckTakerFullName"_s, u"乙方公司"_s},
          {u"Cmb_CheckTakerAccount"_s, u"6222002"_s},
          {u"Txt_backup"_s, u"货款"_s},
          {u"Cmb_BillClass"_s, u"转账支票"_s},
          {u"Txt_Sheet"_s, u"3"_s},
          {u"Txt_Money"_s, u"1234.50"_s}},
         {}},
        {u"FrmTeleCredence"_s, remittance, {}},
        {u"FrmJSTele"_s, remittance, {}, 8},
        {u"FrmJSTele_fo"_s, remittance, {}},
        {u"Frm_zs_proxy"_s, remittance, {}, 8},
        {u"Frm_dgproxy"_s, remittance, {}, 8},
        {u"Frm_Load"_s, remittance, {}},
        {u"Frmproxy"_s, remittance, {}},
        {u"FrmCash"_s,
         {{u"Cmb_CheckTakerFullName"_s, u"乙方公司"_s},
          {u"Cmb_CheckTakerAccount"_s, u"6222002"_s},
          {u"Txt_CheckTakerBank"_s, u"农行城南支行"_s},
          {u"Cmb_RemitterFullName"_s, u"甲方公司"_s},
          {u"Txt_Sheet"_s, u"营业款"_s},
          {u"Txt_Money"_s, u"1234.50"_s}},
         {}},
        {u"Frm_PXCash"_s,
         {{u"Cmb_PayeeFullName"_s, u"戊方单位"_s},
          {u"Cmb_PayeeAccount"_s, u"6222001"_s},
          {u"Txt_PayeeBank"_s, u"阜新银行城南支行"_s},
          {u"Txt_Source"_s, u"营业款"_s},
          {u"Txt_Hunred"_s, u"12"_s},
          {u"Txt_Fen"_s, u"3"_s},
          {u"Txt_Money"_s, u"1234.50"_s}},
         u"the laser rows put the 分 cell 352 units from the left, past the edge of the landscape page"_s,
         8},
        {u"Frmgs_cash_store"_s,
         {{u"Cmb_RemitterFullName"_s, u"戊方单位"_s},
          {u"Cmb_RemitterAccount"_s, u"6222001"_s},
          {u"Txt_RemitterBank"_s, u"工行城南支行"_s},
          {u"Cmb_Purpose"_s, u"营业款"_s},
          {u"Txt_payer"_s, u"张三"_s},
          {u"Txt_Money"_s, u"1234.50"_s}},
         {}},
        {u"Frm_cash_carry"_s,
         {{u"Cmb_RemitterFullName"_s, u"乙方公司"_s},
          {u"Cmb_RemitterAccount"_s, u"6222002"_s},
          {u"Txt_RemitterBank"_s, u"工行城南支行"_s},
          {u"Cmb_Purpose"_s, u"营业款"_s},
          {u"Txt_Money"_s, u"1234.50"_s}},
         {}},
        // The turned rows start the unit's name, the source, the capitals and the remark about 30 units
        // from the page's left edge, as the sets give them, and a turned text runs leftwards: short texts
        // stay on the page, and the job's mark rides on the bank further right.
        {u"Frm_gdcash"_s,
         {{u"Txt_CheckTakerBank"_s, u"光大支行"_s},
          {u"Cmb_CheckTakerFullName"_s, u"乙方"_s},
          {u"Cmb_CheckTakerAccount"_s, u"6222002"_s},
          {u"Txt_Source"_s, u"营业款"_s},
          {u"Txt_Money"_s, u"9"_s},
          {u"Txt_Backup"_s, u"备注"_s}},
         {},
         8},
        // The turned rows put the amount in figures 11.4 units from the page's left edge, where the cells
        // of the other slips run rightwards; printed whole and turned, it runs leftwards: a short amount
        // stays on the page.
        {u"Frm_lpsCash"_s,
         {{u"Cmb_RemitterFullName"_s, u"乙方公司"_s},
          {u"Cmb_RemitterAccount"_s, u"6222002"_s},
          {u"Txt_RemitterBank"_s, u"城南支行"_s},
          {u"Cmb_Purpose"_s, u"营业款"_s},
          {u"Cmb_CheckTakerFullName"_s, u"张三"_s},
          {u"Txt_Money"_s, u"9"_s}},
         {}},
        {u"frmCash_JS"_s,
         {{u"Cmb_CheckTakerFullName"_s, u"乙方公司"_s},
          {u"Cmb_CheckTakerAccount"_s, u"6222002"_s},
          {u"Cmb_RemitterFullName"_s, u"甲方公司"_s},
          {u"Txt_Source"_s, u"营业款"_s},
          {u"Txt_Money"_s, u"1234.50"_s}},
         {},
         8},
        {u"FrmXHCash"_s,
         {{u"Cmb_CheckTakerFullName"_s, u"乙方公司"_s},
          {u"Cmb_CheckTakerAccount"_s, u"6222002"_s},
          {u"Cmb_RemitterFullName"_s, u"营业款"_s},
          {u"Txt_Sheet"_s, u"3"_s},
          {u"Txt_Money"_s, u"1234.50"_s}},
         {},
         8},
        {u"FrmJz_cash"_s,
         {{u"Cmb_RemitterFullName"_s, u"甲方公司"_s},
          {u"Cmb_RemitterAccount"_s, u"6222001"_s},
          {u"Txt_RemitterBank"_s, u"锦州银行城南支行"_s},
          {u"Cmb_Source"_s, u"营业款"_s},
          {u"Txt_Money"_s, u"1234.50"_s}},
         {},
         7},
        {u"Frm_MSCash"_s,
         {{u"Cmb_RemitterFullName"_s, u"甲方公司"_s},
          {u"Cmb_RemitterAccount"_s, u"6222001"_s},
          {u"Txt_RemitterBank"_s, u"民生银行城南支行"_s},
          {u"Cmb_Source"_s, u"营业款"_s},
          // Every type has the upright places: turned, the capitals run leftwards from 53 units, so a
          // short amount keeps them on the page.
          {u"Txt_Money"_s, u"12"_s}},
         {},
         8},
        {u"FrmgsCharge"_s,
         {{u"Cmb_RemitterFullName"_s, u"戊方单位"_s},
          {u"Cmb_RemitterAccount"_s, u"6222001"_s},
          {u"Txt_ChargeClass"_s, u"手续费"_s},
          // The laser rows start the capitals 24 units before the landscape page's right edge: a short
          // amount keeps its capitals on the page.
          {u"Txt_Money"_s, u"9"_s}},
         {},
         5},
        {u"FrmAgriProxy"_s, remittance, {}},
        {u"FrmAgriPorxy_fo"_s, remittance, {}},
        {u"Frm_JT_Proxy"_s, remittance + Fill{{u"Text1"_s, u"8024"_s}}, {}},
        {u"FrmXiAnProxy"_s, remittance, {}},
        {u"FrmXHproxy"_s, remittance, {}},
        {u"Frm_shangxiProxy"_s, remittance, {}},
        {u"FrmProxy_gn"_s, remittance, {}},
        {u"frmgsproxy"_s,
         {{u"Cmb_RemitterFullName"_s, u"戊方单位"_s},
          {u"Cmb_RemitterAccount"_s, u"6222001"_s},
          {u"Cmb_CheckTakerFullName"_s, u"己方单位"_s},
          {u"Cmb_CheckTakerAccount"_s, u"6222002"_s},
          {u"Cmb_Purpose"_s, u"货款"_s},
          // Turned, the capitals run leftwards from 40 units: a short amount stays on the page.
          {u"Txt_Money"_s, u"12"_s}},
         {}},
        {u"Frm_gfproxy"_s,
         {{u"Cmb_RemitterFullName"_s, u"戊方单位"_s},
          {u"Cmb_RemitterAccount"_s, u"6222001"_s},
          {u"Txt_type1"_s, u"电汇"_s},
          {u"Txt_price1"_s, u"12.5"_s},
          {u"Txt_num1"_s, u"2"_s}},
         {}},
        // The customer stands 26.4 units from the paper's left edge: turned, the job's mark goes on the
        // last serial number, which has room.
        {u"Frm_MSbuy"_s,
         {{u"Txt_end1"_s, u"00012325"_s},
          {u"Cmb_RemitterFullName"_s, u"戊方"_s},
          {u"Cmb_RemitterAccount"_s, u"6222001"_s},
          {u"Txt_type1"_s, u"支票"_s},
          {u"Txt_num1"_s, u"25"_s},
          {u"Txt_begin1"_s, u"00012301"_s}},
         {}},
        {u"social_security"_s,
         {{u"Cmb_Unit"_s, u"戊方单位"_s},
          {u"Txt_Character"_s, u"专项资金"_s},
          {u"Txt_Money"_s, u"1234.50"_s},
          // The reason starts 9 units from the paper's left edge on every row: turned, a short reason
          // stays on the page.
          {u"Txt_Reason"_s, u"补贴"_s}},
         {}},
        {u"FrmConsign"_s,
         {{u"Cmb_RemitterFullName"_s, u"戊方单位"_s},
          {u"Cmb_RemitterAccount"_s, u"6222001"_s},
          {u"Cmb_PayeeFullName"_s, u"己方单位"_s},
          {u"Cmb_PayeeAccount"_s, u"6222002"_s},
          // Turned, the shipped layout starts the capitals 32 units from the paper's left edge and they
          // run leftwards from there: a short amount keeps them on the page.
          {u"Txt_Money"_s, u"12.00"_s},
          {u"Txt_Purpose"_s, u"货款"_s}},
         {}},
        {u"FrmConsign1"_s,
         {{u"Cmb_RemitterFullName"_s, u"戊方单位"_s},
          {u"Cmb_RemitterAccount"_s, u"6222001"_s},
          {u"Cmb_PayeeFullName"_s, u"己方单位"_s},
          {u"Cmb_PayeeAccount"_s, u"6222002"_s},
          // Turned, the capitals run leftwards from 32 units, as on the first design.
          {u"Txt_Money"_s, u"12.00"_s},
          {u"Txt_Purpose"_s, u"货款"_s}},
         {}},
    };
    return c;
}

// The case of a window; null where it has none.
inline const WindowCase* caseOf(const QString& window) {
    for (const WindowCase& c : cases())
        if (c.window == window)
            return &c;
    return nullptr;
}

// The bank the window is opened for: its first tree node's, or its own when no tree node opens it.
inline QString bankOf(const QString& window) {
    for (const NodeKeyEntry& e : nodeKeyTable())
        if (e.window == window)
            return e.bank;
    return banksOfWindowsWithoutANode.value(window);
}

// What a cashier types on an ordinary voucher, beside the fill: company names of 12, 16 and 20 Chinese
// characters and a Latin one with blanks in every party's name list, a 19-digit account in every party's
// account list, the largest amount the form's cells take, and every entry of the window's own lists (those
// that hold entries on the shipped database: the bill classes, the kinds of identity), picked as she picks
// it. The first is the fill alone; a text goes only where the window has its boxes.
struct OrdinaryText {
    std::string what;
    QStringList boxes;
    QString text;
    bool picked = false; // an entry of its list, picked there
};

// The window's lists with entries of their own, but for the printer types and the adjuster's items.
inline QList<const ui::ComboBox*> shippedLists(const QWidget& w) {
    QList<const ui::ComboBox*> lists;
    for (const ui::ComboBox* c : w.findChildren<ui::ComboBox*>())
        if (c->count() > 0 && c->objectName() != u"Com_Printer"_s && c->objectName() != u"Cmb_Position"_s)
            lists << c;
    return lists;
}

inline QList<OrdinaryText> ordinaryTexts(const engine::VoucherForm& w) {
    const engine::VoucherDesign& d = w.design();
    QStringList names, accounts;
    for (const engine::PartySide& p : d.parties) {
        if (!p.nameList.isEmpty() && !names.contains(p.nameList))
            names << p.nameList;
        if (!p.accountList.isEmpty() && !accounts.contains(p.accountList))
            accounts << p.accountList;
    }
    const QString company = u"北京市海淀区中关村科技发展股份有限公司总"_s;
    QList<OrdinaryText> texts{{"the every-window fill", {}, {}},
                              {"a name of 12 characters", names, company.left(12)},
                              {"a name of 16 characters", names, company.left(16)},
                              {"a name of 20 characters", names, company.left(20)},
                              {"a Latin name", names, u"Acme Trading Co"_s},
                              {"a 19-digit account", accounts, u"6222021234567890123"_s}};
    if (!d.amount.typedBox.isEmpty())
        texts.append(
            {"the largest amount", {d.amount.typedBox}, engine::largestAmount(d.amount.integerDigits)});
    texts.removeIf([](const OrdinaryText& t) { return t.text.size() > 0 && t.boxes.isEmpty(); });
    for (const ui::ComboBox* list : shippedLists(w))
        for (int i = 0; i < list->count(); ++i)
            texts.append({(list->objectName() + u" "_s + list->itemText(i)).toStdString(),
                          {list->objectName()},
                          list->itemText(i),
                          true});
    return texts;
}

// Types the text into the named box as a cashier does (or picks it there, `pick`, from the list's entries);
// false when the window has no such box.
inline bool fillBox(QWidget* w, const QString& name, const QString& text, bool pick = false) {
    QWidget* c = w->findChild<QWidget*>(name);
    if (auto* combo = qobject_cast<ui::ComboBox*>(c)) {
        if (pick)
            combo->pick(text);
        else
            combo->setText(text);
        return !pick || combo->currentText() == text;
    }
    return !pick && typeInto(c, text);
}

} // namespace everywindow
