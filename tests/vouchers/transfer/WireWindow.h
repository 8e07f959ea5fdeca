#pragma once

#include "app/ModulePubvar.h"
#include "app/WindowRegistry.h"
#include "engine/PrintMath.h"
#include "engine/VoucherDesign.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/PostInput.h"
#include "platform/ui/Rounding.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/dates/DatePicker.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/Controls.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <memory>

// A wire-transfer voucher window (FrmTeleCredence unless named) opened for a bank, as the tree opens
// it, with its controls by name.
class WireWindow {
  public:
    explicit WireWindow(const QString& bank = QStringLiteral("中国工商银行"),
                        const QString& window = QStringLiteral("FrmTeleCredence")) {
        pub().CurrentBank = bank;
        pub().CurrentUser = QStringLiteral("admin");
        fillUnitWords();
        m_w.reset(createWindow(window));
        if (!m_w)
            ADD_FAILURE() << window.toStdString() << " is not registered";
    }
    ~WireWindow() {
        if (m_w)
            m_w->close();
    }
    QDialog* window() const { return m_w.get(); }

    template <class T = QWidget> T* get(const char* name) const {
        T* c = m_w ? m_w->findChild<T*>(QString::fromLatin1(name)) : nullptr;
        if (!c)
            ADD_FAILURE() << "no control " << name;
        return c;
    }
    QLineEdit* box(const char* name) const { return get<QLineEdit>(name); }
    ui::ComboBox* combo(const char* name) const { return get<ui::ComboBox>(name); }
    ui::CheckBox* tick(const char* name) const { return get<ui::CheckBox>(name); }
    QSpinBox* spinner(const char* name) const { return get<QSpinBox>(name); }
    void click(const char* name) const {
        if (auto* b = get<QAbstractButton>(name))
            b->click();
        afterEvents(); // what the click refuses is told once it is over
    }

    // The text any text control shows.
    QString text(const char* name) const { return shownText(get(name)); }
    // Sets the text of a box as the user's typing does (one change).
    void type(const char* name, const QString& t) const {
        QWidget* w = get(name);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setText(t);
        else if (auto* c = qobject_cast<ui::ComboBox*>(w))
            c->setText(t);
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            p->setPlainText(t);
        else if (auto* x = qobject_cast<QTextEdit*>(w))
            x->setPlainText(t);
        else
            ADD_FAILURE() << "cannot type into " << name;
        afterEvents(); // a refusal is told once the typing is over
    }
    double amountValue() const { return get<ui::PostInput>("PostInput_Money")->value(); }
    double fontSize(const char* name) const { return get(name)->font().pointSizeF(); }

  private:
    std::unique_ptr<QDialog> m_w;
};

// The open layout row of a bank (the row marked '1'), one value column.
inline double layoutValue(const QString& bank, const QString& column, const QString& type = {},
                          const QString& table = QStringLiteral("TelCredence")) {
    const QString sql =
        type.isEmpty()
            ? QStringLiteral("select \"%1\" from \"%2\" where 开户银行 = ? and 状态 = '1'").arg(column, table)
            : QStringLiteral("select \"%1\" from \"%2\" where 开户银行 = ? and 打印机类型 = ?")
                  .arg(column, table);
    QString error;
    auto rs = pub().Conn->query(sql, type.isEmpty() ? QVariantList{bank} : QVariantList{bank, type}, &error);
    if (!rs || rs->isEOF()) {
        ADD_FAILURE() << "no layout value " << column.toStdString() << " " << error.toStdString();
        return 0;
    }
    return rs->number(column);
}

inline const QString kHL = engine::DotHorizontalLeft;
inline const QString kDotVL = engine::DotVerticalLeft;
inline const QString kLaserC = engine::LaserVerticalCentre;
inline const QString kLaserL = engine::LaserVerticalLeft;
inline const QString kLaserR = engine::LaserVerticalRight;
inline const QString kInkVR = engine::InkjetVerticalRight;

// Makes the bank's row of that printer type the one in use.
inline void markInUse(TempProgram& prog, const QString& bank, const QString& type,
                      const QString& table = QStringLiteral("TelCredence")) {
    LayoutRows(prog, table, QStringLiteral("开户银行"), bank).markOnly(type);
}

// Every value column of the bank's row of one printer type.
inline QMap<QString, double> rowValues(const QString& bank, const QString& type,
                                       const QString& table = QStringLiteral("TelCredence")) {
    QString error;
    auto rs = pub().Conn->query(
        QStringLiteral("select * from \"%1\" where 开户银行 = ? and 打印机类型 = ?").arg(table), {bank, type},
        &error);
    QMap<QString, double> out;
    if (!rs || rs->isEOF()) {
        ADD_FAILURE() << "no row for " << bank.toStdString() << " " << type.toStdString()
                      << error.toStdString();
        return out;
    }
    for (const QString& c : rs->fields())
        if (c != QStringLiteral("开户银行") && c != QStringLiteral("打印机类型") &&
            c != QStringLiteral("状态"))
            out[c] = rs->number(c);
    return out;
}

// A text as the recording printer drew it.
struct Drawn {
    QString text;
    int x, y, height, weight, escapement;
    bool operator==(const Drawn&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Drawn& d) {
    return os << d.text.toStdString() << " @" << d.x << "," << d.y << " h" << d.height << " w" << d.weight
              << " e" << d.escapement;
}

// What a job drew, blanks left out.
inline QList<Drawn> drawnTexts(const print::RecordingPrinterSystem::Job& job) {
    QList<Drawn> out;
    for (const auto& t : job.texts)
        if (!t.text.trimmed().isEmpty())
            out.append({t.text, t.x, t.y, t.font.height, t.font.weight, t.font.escapement});
    return out;
}

// The sixteen columns of the first TelCredenceInfo row, in the order they are set ("NULL" for a null).
inline QStringList firstRecord(TempProgram& prog) {
    QStringList row;
    for (const char* c :
         {"开户银行", "号码", "类型", "日期", "汇款人全称", "汇款人帐号", "汇出地点", "汇出行名称",
          "收款人全称", "收款人帐号", "汇入地点", "汇入行名称", "金额", "支付密码", "用途", "操作员"})
        row << prog.scalar(QStringLiteral("select ifnull(\"%1\", 'NULL') from TelCredenceInfo order by 序号")
                               .arg(QString::fromUtf8(c)));
    return row;
}

// The bank's three laser rows: equal in every column but the item tops, which step `step` units from
// the left-fed row to the centred one and on to the right-fed one. A column holding -1 (spoiled and
// written by no set) is left out of the step.
inline void expectLaserTopsStep(const QString& bank, double step,
                                const QString& table = QStringLiteral("TelCredence")) {
    const auto centre = rowValues(bank, kLaserC, table), left = rowValues(bank, kLaserL, table),
               right = rowValues(bank, kLaserR, table);
    for (auto it = centre.begin(); it != centre.end(); ++it) {
        const QString c = it.key();
        if (c.endsWith(QStringLiteral("与上")) && c != QStringLiteral("整体与上") && it.value() != -1) {
            EXPECT_NEAR(left[c], it.value() - step, 1e-9) << c.toStdString();
            EXPECT_NEAR(right[c], it.value() + step, 1e-9) << c.toStdString();
        } else {
            EXPECT_EQ(left[c], it.value()) << c.toStdString();
            EXPECT_EQ(right[c], it.value()) << c.toStdString();
        }
    }
}

// One A4 page, set up and handed over whole, every font released.
inline void expectWholePage(const print::RecordingPrinterSystem::Job& job, int orientation) {
    EXPECT_EQ(job.paperSize, 9);
    EXPECT_EQ(job.orientation, orientation);
    EXPECT_TRUE(job.ended);
    EXPECT_EQ(job.fontsCreated, job.fontsDeleted);
}

// Where a text lands at `dpi` (the same across and down): its place in layout units plus the overall
// offset, in a font of `size` points (turned on the rotated feed).
struct PagePlaces {
    int dpi = 600;
    double overallLeft = 0, overallTop = 0;
    int escapement = 0;
    Drawn at(const QString& text, double left, double top, double size = 10, int weight = 0) const {
        return Drawn{text,
                     int(roundHalfEven(dpi / 30.0 * (left + overallLeft))),
                     int(roundHalfEven(dpi / 30.0 * (top + overallTop))),
                     engine::printFontHeight(size, dpi),
                     weight,
                     escapement};
    }
};

// Whether a control of the window is shown.
inline bool shown(const WireWindow& w, const char* name) {
    return w.get(name)->isVisibleTo(w.window());
}

// The file of the feed picture the window shows.
inline QString pictureFile(const WireWindow& w) {
    return w.get("Img_Format")->property("pictureFile").toString();
}

// Each of the five types other than the crosswise one, made the bank's row in use, opens with its own
// feed picture.
inline void expectFeedPicturesFollowTheRowsType(TempProgram& prog, const QString& bank, const QString& window,
                                                const QString& table) {
    const QList<QPair<QString, QString>> cases{{kDotVL, QStringLiteral("Dodevedu_ZL.jpg")},
                                               {kLaserC, QStringLiteral("Dodevedu_ZM.jpg")},
                                               {kLaserL, QStringLiteral("Dodevedu_ZL.jpg")},
                                               {kLaserR, QStringLiteral("Dodevedu_ZR.jpg")},
                                               {kInkVR, QStringLiteral("Dodevedu_ZR.jpg")}};
    for (const auto& [type, picture] : cases) {
        markInUse(prog, bank, type, table);
        WireWindow w(bank, window);
        EXPECT_EQ(w.text("Com_Printer"), type);
        EXPECT_TRUE(pictureFile(w).endsWith(picture)) << type.toStdString();
    }
}

// What the last job of the printer drew, blanks left out.
inline QList<Drawn> drawn(const print::RecordingPrinterSystem& printer) {
    return drawnTexts(printer.lastJob());
}

// The drawn texts from the first with this text on.
inline QList<Drawn> from(const QList<Drawn>& page, const QString& text) {
    for (int i = 0; i < page.size(); ++i)
        if (page[i].text == text)
            return page.mid(i);
    ADD_FAILURE() << "not drawn: " << text.toStdString();
    return {};
}

// The texts of drawn items, in order.
inline QStringList textsOf(const QList<Drawn>& page) {
    QStringList out;
    for (const Drawn& d : page)
        out << d.text;
    return out;
}

// A test over a temporary program, with scripted messages and the recording printer.
class WireTest : public ::testing::Test {
  protected:
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printer;
};
