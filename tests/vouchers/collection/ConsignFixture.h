#pragma once

#include "app/ModulePubvar.h"
#include "app/Utf8.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/PostInput.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/dates/DatePicker.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindowTest.h"
#include "vouchers/collection/FrmConsign.h"
#include "vouchers/collection/FrmConsign1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <memory>

// What a test expects of one design of the collection voucher: its rows, the column prefixes of its
// marks (Chk_Post, Chk_Tel, Chk_P, Chk_T), whether 款项内容 wraps in its own size, and its typed dates
// (boxes, then the left column prefixes, then the shared top column).
struct ConsignDesignCase {
    bool second;
    const char* table;
    const char* bank;
    const char* marks[4];
    bool purposeWrapped;
    struct Date {
        const char* boxes[3];
        const char* prefixes[3];
        const char* top;
    };
    QList<Date> dates;
};

inline const ConsignDesignCase& firstConsign() {
    static const ConsignDesignCase c{false,
                                     "consign",
                                     "中国工商银行",
                                     {"委托收款邮划", "委托收款电划", "托收承付邮划", "托收承付电划"},
                                     true,
                                     {{{"Txt_Year", "Txt_Month", "Txt_Day"},
                                       {"银行签章年", "银行签章月", "银行签章日"},
                                       "银行签章日期与上"}}};
    return c;
}

// The second design is opened for a bank the first one has no rows for.
inline const ConsignDesignCase& secondConsign() {
    static const ConsignDesignCase c{
        true,
        "consign1",
        "中国农业银行",
        {"邮到", "电到", "邮划", "电划"},
        false,
        {{{"Txt_Year", "Txt_Month", "Txt_Day"},
          {"款项收妥日期_年", "款项收妥日期_月", "款项收妥日期_日"},
          "款项收妥日期与上"},
         {{"Txt_Year1", "Txt_Month1", "Txt_Day1"},
          {"收款人开户银行签章日期_年", "收款人开户银行签章日期_月", "收款人开户银行签章日期_日"},
          "收款人开户银行签章日期与上"}}};
    return c;
}

// A collection voucher over a temporary database, with scripted messages and a recording printer: the
// first design of 中国工商银行 unless the test chooses the second.
class ConsignTest : public VoucherWindowTest<FrmConsign> {
  protected:
    explicit ConsignTest(const ConsignDesignCase& d = firstConsign())
        : design(d), bank(u(d.bank)), table(u(d.table)) {}

    const ConsignDesignCase& design;
    const QString bank;
    const QString table;

    void SetUp() override {
        pub().CurrentBank = bank;
        pub().CurrentUser = u("admin");
        pub().PrinterName = u("Recording Printer");
        fillUnitWords();
    }
    void open() {
        if (design.second)
            w = std::make_unique<FrmConsign1>();
        else
            w = std::make_unique<FrmConsign>();
    }

    void setText(const char* name, const QString& t) { w->setTextOf(u(name), t); }
    void choose(const char* list, const char* entry) { combo(list)->pick(u(entry)); }

    LayoutRows rows() { return {tp, table, u("开户银行"), bank}; }
    // The value columns of the design's table: all but the key, the type and the mark.
    QStringList valueColumns() const {
        auto rs = pub().Conn->query(u("select * from ") + table, {}, nullptr);
        QStringList out;
        if (!rs)
            return out;
        for (const QString& f : rs->fields())
            if (f != u("开户银行") && f != u("打印机类型") && f != u("状态"))
                out << f;
        return out;
    }
    double number(const QString& column, const QString& type) { return rows().number(column, type); }
    void setColumn(const QString& column, const QVariant& v, const QString& type) {
        rows().set(column, v, type);
    }
    QString markedType() { return rows().markedType(); }
    void markOnly(const QString& type) { rows().markOnly(type); }
};

class Consign1Test : public ConsignTest {
  protected:
    Consign1Test() : ConsignTest(secondConsign()) {}
};

// A test of what both designs do alike, run on each.
class EitherConsignTest : public ConsignTest, public ::testing::WithParamInterface<bool> {
  protected:
    EitherConsignTest() : ConsignTest(GetParam() ? secondConsign() : firstConsign()) {}
};
