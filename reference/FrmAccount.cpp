#include "reference/FrmAccount.h"

#include "app/WindowRegistry.h"
#include "engine/TextLengths.h"
#include "platform/ui/Twips.h"
#include "reference/EditorGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {
struct BoxDef {
    const char* box;
    const char* labelName;
    const char* label;
    const char* column;
    const char* title;
    int l, t, w;
    int labelLeft;
};
// In grid column order; the labels stand left of their boxes at the box's top.
const BoxDef kBoxes[] = {
    {"Txt_PayeeAccount", "Label1", "收款人帐号：", "收款人帐号", "收/付款人帐号", 3720, 5400, 3135, 2640},
    {"Txt_PayeeBank", "Label2", "收款人开户银行：", "收款人开户银行", "收款人开户银行", 8520, 5400, 3015,
     7080},
    {"Txt_PayeeFullName", "Label3", "收款人全称：", "收款人全称", "收款人全称", 3720, 5880, 3135, 2640},
    {"Txt_SimpleName", "Label4", "收款人简称：", "收款人简称", "收款人简称", 8520, 5880, 3015, 7080},
    {"Txt_ID", "Label7", "身份证：", "身份证", "身份证", 3720, 6360, 2415, 2640},
    {"Txt_Province", "Label9", "省：", "省", "省", 8520, 6480, 3015, 7080},
    {"Txt_City", "Label8", "市：", "市", "市", 8520, 6960, 3015, 7080},
    {"Txt_PayeeAddress", "Label5", "详细地址：", "地址", "地址", 3720, 7440, 4575, 2640},
    {"Txt_backup", "Label6", "备注：", "备注", "备注", 3720, 6840, 2415, 2640},
};
} // namespace

FrmAccount::FrmAccount(QWidget* parent)
    : RecordEditor(parent, QStringLiteral("payee"), QStringLiteral("MSFlexGrid_Account"), 10, true) {
    refgrid::setupDialog(this, QStringLiteral("FrmAccount"), QStringLiteral("帐号管理"), 11655, 8355);
    QTableView* g = grid();
    placeTw(g, 120, 120, 11415, 5175);
    refgrid::picture(this, QStringLiteral("Picture1"), 120, 5400, 2415, 1695);

    QVector<GridColumn> columns;
    QHash<QString, QLineEdit*> boxes;
    int c = 0;
    for (const BoxDef& b : kBoxes) {
        const int labelWidth = b.l - b.labelLeft - 60;
        refgrid::label(this, QString::fromUtf8(b.labelName), QString::fromUtf8(b.label), b.labelLeft, b.t,
                       labelWidth, 255);
        // Each a line box, of one item: a spreadsheet row pasted in is refused, never joined.
        QLineEdit* box = refgrid::textBox(this, QString::fromUtf8(b.box), b.l, b.t, b.w, 375,
                                          textLength::ofColumn(QString::fromUtf8(b.column)));
        boxes.insert(QString::fromUtf8(b.box), box);
        columns.append(
            {QString::fromUtf8(b.column), QString::fromUtf8(b.title), c < 8 ? 1800 : 1500, box, {}});
        ++c;
    }
    columns.append({QStringLiteral("编号"), QStringLiteral("编号"), 800, nullptr, {}});

    const auto [add, save, del, exit] = makeButtons(6360, 7920, 1215, 1320, true);

    QList<QWidget*> order{g};
    for (const char* name : {"Txt_PayeeAccount", "Txt_PayeeBank", "Txt_PayeeFullName", "Txt_SimpleName",
                             "Txt_ID", "Txt_Province", "Txt_backup", "Txt_City", "Txt_PayeeAddress"})
        order.append(boxes.value(QString::fromUtf8(name)));
    order << add << save << del << exit;
    refgrid::chainTabOrder(order);
    g->setFocus();

    // A payee may have several accounts under one name, but one party is stored once.
    setSaveRule({QStringLiteral("收款人全称"), QStringLiteral("收款人全称不能为空，请重输！"),
                 Duplicates::SameRecord});
    load(columns, boxes.value(QStringLiteral("Txt_PayeeAccount")));
}

namespace {
const WindowRegistration accountWindow("FrmAccount",
                                       [](QWidget* parent) -> QDialog* { return new FrmAccount(parent); });
} // namespace
