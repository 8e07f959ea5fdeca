// The layout row a window opens by, read again only when it may have changed: a window opened again
// finds its row as it was read while the row's table stands as it was.
#include "app/ModulePubvar.h"
#include "app/WindowRegistry.h"
#include "engine/VoucherForm.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/TestSupport.h"

#include <QDialog>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// What a wire transfer opened now prints by: the open row's printer type and its overall left offset.
struct Opened {
    QString type;
    double value = 0;
    bool operator==(const Opened&) const = default;
};

std::unique_ptr<engine::VoucherForm> openWindow() {
    std::unique_ptr<QDialog> d(createWindow(u"FrmTeleCredence"_s));
    auto* form = qobject_cast<engine::VoucherForm*>(d.get());
    if (form)
        d.release();
    return std::unique_ptr<engine::VoucherForm>(form);
}

} // namespace

// Whatever another copy of the program writes, or this one (the adjuster of a window, a printer-type
// switch, its database opened anew), the next window opens by; a write undone leaves nothing behind.
TEST(LayoutRowReads, EveryOpenTakesTheRowAsItStands) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    pub().CurrentBank = u"中国工商银行"_s;
    const engine::LayoutDesign layout = openWindow()->design().layout;
    const QString column = u"整体与左"_s;
    const LayoutRows rows(prog, layout.table, layout.keyColumn, pub().CurrentBank);
    const QString type = rows.markedType(), other = layout.printerTypes.last();
    ASSERT_NE(type, other);
    const auto opened = [&] {
        const auto w = openWindow();
        const db::Recordset* row = w ? w->layoutRow() : nullptr;
        return row && !row->isEOF() ? Opened{w->openPrinterType(), row->number(column)} : Opened{};
    };
    const auto update = u"UPDATE \"%1\" SET \"%2\" = ? WHERE \"%3\" = ? AND 状态 = '1'"_s.arg(
        layout.table, column, layout.keyColumn);
    OtherProgram another(prog.dbPath());
    const auto anotherWrites = [&](const char* value) {
        return [&, value] {
            ASSERT_EQ(another.exec(update, {QString::fromLatin1(value), pub().CurrentBank}), 0);
        };
    };
    const auto thisWrites = [&](double value) {
        return [&, value] {
            QString error;
            ASSERT_TRUE(pub().Conn->execute(update, {value, pub().CurrentBank}, &error))
                << error.toStdString();
        };
    };
    const double first = rows.number(column, type);
    const struct {
        const char* change;
        std::function<void()> write;
        Opened expected;
    } steps[] = {
        {"none", [] {}, {type, first}},
        {"none again", [] {}, {type, first}},
        {"another copy writes the value", anotherWrites("11"), {type, 11}},
        {"another copy marks another row",
         [&] {
             ASSERT_EQ(
                 another.exec(u"UPDATE \"%1\" SET 状态 = CASE WHEN 打印机类型 = ? THEN '1' ELSE '0' END "
                              u"WHERE \"%2\" = ?"_s.arg(layout.table, layout.keyColumn),
                              {other, pub().CurrentBank}),
                 0);
         },
         {other, rows.number(column, other)}},
        {"this copy writes the value", thisWrites(12), {other, 12}},
        {"a window's adjuster writes it",
         [&] {
             const auto w = openWindow();
             ASSERT_TRUE(w && w->layoutRow());
             w->layoutRow()->setValue(column, 13);
             ASSERT_TRUE(w->layoutRow()->update());
         },
         {other, 13}},
        {"a window switches back",
         [&] {
             msgs.answers = {ui::Answer::Ok};
             const auto w = openWindow();
             ASSERT_TRUE(w);
             w->ctl<ui::ComboBox>(u"Com_Printer"_s)->pick(type);
         },
         {type, 11}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.change);
        s.write();
        EXPECT_EQ(opened(), s.expected);
    }
    {
        // Opened while this copy writes: the value shows, but the write is undone.
        db::Transaction writing(pub().Conn.get());
        thisWrites(14)();
        EXPECT_EQ(opened(), (Opened{type, 14}));
    }
    EXPECT_EQ(opened(), (Opened{type, 11}));

    // The database closed, changed by another program and opened again.
    pub().Conn.reset();
    ASSERT_EQ(another.exec(update, {u"15"_s, pub().CurrentBank}), 0);
    pub().Conn = openConnection();
    ASSERT_TRUE(pub().Conn);
    EXPECT_EQ(opened(), (Opened{type, 15}));
    EXPECT_EQ(msgs.texts(), QStringList{u"是否改变打印机类型和进纸方向?"_s});
}
