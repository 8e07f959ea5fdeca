#pragma once

// A cash slip window over a temporary database, with scripted messages and a recording printer, its
// layout rows and its controls by name; the window is opened by open(), as the tree opens it.

#include "app/ModulePubvar.h"
#include "engine/VoucherForm.h"
#include "platform/ui/PostInput.h"
#include "tests/support/Controls.h"
#include "tests/support/ExpectedPage.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindowTest.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>
#include <gtest/gtest.h>

namespace slip {
inline const QString kTypes[6] = {engine::DotHorizontalLeft,   engine::DotVerticalLeft,
                                  engine::LaserVerticalCentre, engine::LaserVerticalLeft,
                                  engine::LaserVerticalRight,  engine::InkjetVerticalRight};
inline bool rotated(const QString& type) {
    return type == engine::DotVerticalLeft || type == engine::InkjetVerticalRight;
}
// A column of a window's default layouts as it ships: one value per printer type, in list order.
struct DefaultRow {
    const char* column;
    const char* v[6];
};
} // namespace slip

class SlipTest : public VoucherWindowTest<engine::VoucherForm> {
  protected:
    SlipTest(QString bank, QString table, std::function<engine::VoucherForm*()> make)
        : m_bank(std::move(bank)), m_table(std::move(table)), m_make(std::move(make)) {}

    void SetUp() override {
        pub().CurrentBank = m_bank;
        pub().CurrentUser = QStringLiteral("admin");
        pub().PrinterName = printer.defaultName;
        fillUnitWords();
    }
    void open() { w.reset(m_make()); }

    QLineEdit* box(const char* name) const { return find<QLineEdit>(name); }
    QString shown(const char* name) const { return shownText(find<QWidget>(name)); }
    double fontSize(const char* name) const { return find<QWidget>(name)->font().pointSizeF(); }
    // Types into a box or a list's box as the user does (one change).
    void type(const char* name, const QString& t) const {
        QWidget* x = find<QWidget>(name);
        if (auto* e = qobject_cast<QLineEdit*>(x))
            e->setText(t);
        else if (auto* c = qobject_cast<ui::ComboBox*>(x))
            c->setText(t);
        else if (auto* p = qobject_cast<QPlainTextEdit*>(x))
            p->setPlainText(t);
        else
            ADD_FAILURE() << "cannot type into " << name;
        afterEvents(); // a refusal is told once the typing is over
    }
    void print(ui::Answer answer = ui::Answer::Cancel) {
        msgs.answers = {answer};
        click("Img_Print");
    }

    LayoutRows rows() { return {tp, m_table, QStringLiteral("开户银行"), m_bank}; }
    double number(const QString& column, const QString& type = engine::DotHorizontalLeft) {
        return rows().number(column, type);
    }
    void setColumn(const QString& column, const QVariant& v,
                   const QString& type = engine::DotHorizontalLeft) {
        rows().set(column, v, type);
    }
    // A text expected at its two columns on the row of `type`, the overall offset added (layout units), in
    // its own size or fitted to its place.
    ExpectedText placed(const QString& type, const QString& text, const QString& left, const QString& top,
                        double dx = 0, double dy = 0, double size = 10, int weight = 0) {
        return ExpectedText{text,
                            number(QStringLiteral("整体与左"), type) + number(left, type) + dx,
                            number(QStringLiteral("整体与上"), type) + number(top, type) + dy,
                            size,
                            weight,
                            true};
    }
    // A cell or a mark there, always in its own size.
    ExpectedText cell(const QString& type, const QString& text, const QString& left, const QString& top,
                      double dx = 0) {
        ExpectedText t = placed(type, text, left, top, dx);
        t.mayFit = false;
        return t;
    }
    // A bold text of its own size split after its characters per line, the second line 0.4 × the size
    // further down the slip (up on the device for a turned feed).
    void addWrapped(QList<ExpectedText>& e, const QString& type, const QString& text, const QString& prefix) {
        const double size = number(prefix + QStringLiteral("字体大小"), type);
        const int perLine = int(number(prefix + QStringLiteral("每行字数"), type));
        const QString left = prefix + QStringLiteral("与左"), top = prefix + QStringLiteral("与上");
        e << placed(type, text.left(perLine), left, top, 0, 0, size, 700);
        if (text.size() > perLine) {
            const double perPoint = slip::rotated(type) ? -0.4 : 0.4;
            ExpectedText second = placed(type, text.mid(perLine), left, top, 0, perPoint * size, size, 700);
            second.mayFit = false;
            second.secondLine = true;
            second.perPoint = perPoint;
            e << second;
        }
    }
    // The digit cells of 人民币小写 from the 分 cell outwards, then "￥" 0.9 beyond the last cell.
    void addCells(QList<ExpectedText>& e, const QString& type, const QStringList& cells) {
        const double m = slip::rotated(type) ? -1 : 1;
        const double s = number(QStringLiteral("人民币小写间距"), type);
        const QString left = QStringLiteral("人民币小写与左"), top = QStringLiteral("人民币小写与上");
        const int c = int(cells.size());
        for (int i = 1; i <= c; ++i)
            e << cell(type, cells[c - i], left, top, -m * s * (i - 1));
        if (c > 0)
            e << cell(type, QStringLiteral("￥"), left, top, -m * (0.9 + s * c));
    }
    // The value columns of the layout table, in table order.
    QStringList valueColumns() {
        QStringList cols;
        auto rs = runSql(QStringLiteral("select * from \"%1\" limit 1").arg(m_table), {});
        for (const QString& f : rs->fields())
            if (f != QStringLiteral("开户银行") && f != QStringLiteral("打印机类型") &&
                f != QStringLiteral("状态"))
                cols << f;
        return cols;
    }
    // Every set of the table holds exactly in the seeded rows (stored text compared, so 186.69 stays
    // 186.69), and a confirmed restore on each type brings a disturbed row back to it.
    template <size_t N> void expectSeededAndRestored(const slip::DefaultRow (&sets)[N]) {
        ASSERT_EQ(valueColumns().size(), int(N));
        EXPECT_EQ(tp.count(m_table, QStringLiteral("开户银行 = ?"), {m_bank}), 6);
        EXPECT_EQ(rows().markedType(), engine::DotHorizontalLeft);
        const auto expectSet = [&](int t) {
            for (const slip::DefaultRow& r : sets)
                EXPECT_EQ(rows().text(QString::fromUtf8(r.column), slip::kTypes[t]),
                          QString::fromUtf8(r.v[t]))
                    << r.column << " " << slip::kTypes[t].toStdString();
        };
        for (int t = 0; t < 6; ++t)
            expectSet(t);
        for (int t = 0; t < 6; ++t) {
            SCOPED_TRACE(slip::kTypes[t].toStdString());
            rows().markOnly(slip::kTypes[t]);
            open();
            for (const QString& c : valueColumns())
                setColumn(c, 1, slip::kTypes[t]);
            msgs.answers = {ui::Answer::Ok};
            click("Cmd_Hui");
            EXPECT_EQ(msgs.last(),
                      QStringLiteral("是否恢复") + slip::kTypes[t] + QStringLiteral("默认数据？"));
            expectSet(t);
            EXPECT_EQ(rows().markedType(), slip::kTypes[t]);
        }
    }

    QString m_bank, m_table;

  private:
    std::function<engine::VoucherForm*()> m_make;
};
