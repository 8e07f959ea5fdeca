/*
 * Builds one name-list editor that serves two tables, with a constant descriptor supplying the
 * titles, the table, the edited column and the focus order. The constructor lays out the controls,
 * then hands the save rule and the grid columns to RecordEditor, which does the reading, saving
 * and deleting. Two registrations at the end bind each window name to its descriptor.
 */
#include "reference/FrmPurpose.h"

#include "app/WindowRegistry.h"
#include "engine/TextLengths.h"
#include "platform/ui/Twips.h"
#include "reference/EditorGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

const FrmPurpose::Table FrmPurpose::Purposes{"FrmPurpose", "用途管理", "purpose", "用途",
                                             "用途：",     735,        false};
const FrmPurpose::Table FrmPurpose::BillClasses{"FrmBillClass", "票据种类管理", "BillClass", "票据种类",
                                                "票据种类：",   1335,           true};

// The 编号 column has no box but must stay in the loaded list: RecordEditor takes the picked row's
// id from its cell and selects nothing without it.
FrmPurpose::FrmPurpose(QWidget* parent, const Table& t)
    : RecordEditor(parent, QString::fromUtf8(t.table), QStringLiteral("MSFlexGrid_Purpose"), 2) {
    refgrid::setupDialog(this, QString::fromUtf8(t.window), QString::fromUtf8(t.caption), 7575, 4845);
    QTableView* g = grid();
    placeTw(g, 120, 120, 4455, 4575);
    refgrid::label(this, QStringLiteral("Label1"), QString::fromUtf8(t.label), 4680, 120, t.labelWidthTw,
                   255);
    const QString column = QString::fromUtf8(t.column);
    QLineEdit* username = refgrid::textBox(this, QStringLiteral("username"), 4680, 480, 2655, 375,
                                           textLength::ofColumn(column));
    // Tops run 2880, 3360, 3840 and 4320, so the last button, 375 high, ends at 4695, level with
    // the grid's bottom (120 + 4575).
    const auto [add, save, del, exit] = makeButtons(6240, 2880, 1095, 480, false);

    QList<QWidget*> order{username, save, add, del, exit};
    if (t.gridFirst)
        order.prepend(g);
    else
        order.append(g);
    refgrid::chainTabOrder(order);
    order.first()->setFocus();

    // SameName compares binary, so "Abc" and "abc" can both be stored.
    setSaveRule({column, column + QStringLiteral("不能为空，请重输！"), Duplicates::SameName});
    // A long list scrolls: both columns fit beside the grid's scroll bar (with room for a wider one than
    // this style's), a name of 15 characters and the largest 编号 the table numbers a row with whole.
    load({{column, column, 2820, username, {}},
          {QStringLiteral("编号"), QStringLiteral("编号"), 1260, nullptr, {}}},
         username);
}

namespace {
const WindowRegistration purposeWindow("FrmPurpose", [](QWidget* parent) -> QDialog* {
    return new FrmPurpose(parent, FrmPurpose::Purposes);
});
const WindowRegistration billClassWindow("FrmBillClass", [](QWidget* parent) -> QDialog* {
    return new FrmPurpose(parent, FrmPurpose::BillClasses);
});
} // namespace
