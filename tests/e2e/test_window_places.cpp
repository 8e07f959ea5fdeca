// What every voucher window shows where its description puts it: controls at their places in twips,
// the looks they are given (size, weight, alignment, colours), the keyboard order and the first focus,
// and the boxes on the voucher that take several lines. Each window is opened as its tree node opens it.

#include "app/ModulePubvar.h"
#include "app/WindowRegistry.h"
#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ScreenFonts.h"
#include "platform/ui/Twips.h"
#include "tests/support/Controls.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace Qt::StringLiterals;

// The bank each window is opened for; one that no tree node opens, for the agricultural bank.
QString bankOf(const QString& window) {
    return treeBankOf(window, u"中国农业银行"_s);
}

class WindowPlaces : public ::testing::Test {
  protected:
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printer;

    void SetUp() override {
        pub().CurrentUser = u"admin"_s;
        fillUnitWords();
    }
    std::unique_ptr<engine::VoucherForm> open(const QString& window) {
        pub().CurrentBank = bankOf(window);
        std::unique_ptr<QDialog> d(createWindow(window));
        auto* form = qobject_cast<engine::VoucherForm*>(d.get());
        if (!form) {
            ADD_FAILURE() << window.toStdString() << " opens no voucher window";
            return nullptr;
        }
        d.release();
        return std::unique_ptr<engine::VoucherForm>(form);
    }
};

// ---------------------------------------------------------------------------------------------
// Places

struct Place {
    const char* window;
    const char* control;
    int left, top, width, height; // twips in the control's container; height 0: not given
};

const Place kPlaces[] = {
    {"FrmReckon", "Lbl_bank", 3600, 0, 3375, 375},
    {"FrmReckon_wuhan", "Lbl_bank", 3600, 0, 3375, 375},
    {"Frm_PXCash", "Frame2", 2760, 2520, 1335, 615},
    {"Frm_gdcash", "Label1", 120, 240, 975, 255},
    {"Frm_gdcash", "Label3", 120, 840, 975, 255},
    {"Frm_gdcash", "Label9", 120, 1440, 495, 255},
    {"Frm_gdcash", "Cmd_Quit", 2760, 2400, 1095, 375},
    {"FrmCheck_zhuanzhang", "Lbl_bank", 3840, 240, 4815, 375},
    {"FrmCheck_zhuanzhang", "CmbType", 7920, 240, 1455, 375},
    {"FrmCheck_zhuanzhang", "Lbl_Counterfoil", 120, 0, 2895, 615},
    {"FrmCheck_zhuanzhang", "Cmb_Payee", 840, 240, 3135, 0},
    {"FrmCheck_zhuanzhang", "Cmb_Purpose", 840, 720, 3135, 0},
    {"FrmCheck_zhuanzhang", "Txt_Money", 840, 1200, 1215, 0},
    {"FrmCheck_zhuanzhang", "Cmb_BankName", 1200, 1680, 2775, 0},
    {"FrmCheck_zhuanzhang", "Cmb_Remitter", 1200, 2160, 2775, 0},
    {"FrmCheck_zhuanzhang", "Img_Print", 5040, 240, 1095, 855},
};

TEST_F(WindowPlaces, ControlsStandWhereTheirWindowPutsThem) {
    for (const Place& p : kPlaces) {
        SCOPED_TRACE(std::string(p.window) + " " + p.control);
        auto w = open(QString::fromUtf8(p.window));
        ASSERT_TRUE(w);
        QWidget* c = w->control(QString::fromUtf8(p.control));
        ASSERT_TRUE(c);
        EXPECT_EQ(c->x(), tw(p.left));
        EXPECT_EQ(c->y(), tw(p.top));
        EXPECT_EQ(c->width(), tw(p.width));
        if (p.height > 0) {
            EXPECT_EQ(c->height(), tw(p.height));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Looks

enum LookFlag {
    Bold = 1 << 0,
    Centred = 1 << 1,
    RedText = 1 << 2,
    Transparent = 1 << 3,           // nothing drawn behind the text
    LightRedGround = 1 << 4,        // a light red ground behind the text
    InactiveCaptionGround = 1 << 5, // the ground of the typed boxes (the inactive caption's colour)
    HiddenAtOpening = 1 << 6,
    WholeTextInSight = 1 << 7, // the caption fits the label's width at its font
};

struct Look {
    const char* window;
    const char* control;
    double points; // 0: not checked
    int flags;
};

const Look kLooks[] = {
    {"FrmReckon", "Lbl_bank", 13.5, Bold | Centred | RedText | Transparent},
    {"FrmCheck_zhuanzhang", "Lbl_bank", 13.5, Bold | Centred | RedText | Transparent},
    {"FrmCheck_zhuanzhang", "CmbType", 13.5, Bold | Transparent},
    {"FrmCheck_zhuanzhang", "Lbl_Counterfoil", 0, Bold | LightRedGround | HiddenAtOpening | WholeTextInSight},
    {"FrmCheck_zhuanzhang", "Txt_Year", 0, Centred},
    {"FrmCheck_zhuanzhang", "Txt_Month", 0, Centred},
    {"FrmCheck_zhuanzhang", "Txt_Day", 0, Centred},
    {"FrmCheck_zhuanzhang", "Lbl_Year", 0, Centred},
    {"FrmCheck_zhuanzhang", "Lbl_Month", 0, Centred},
    {"FrmCheck_zhuanzhang", "Lbl_Day", 0, Centred},
    {"social_security", "Lbl_Money", 12, Bold | InactiveCaptionGround},
};

Qt::Alignment alignmentOf(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->alignment();
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->alignment();
    if (auto* a = qobject_cast<const QPlainTextEdit*>(w))
        return a->document()->defaultTextOption().alignment();
    return {};
}

TEST_F(WindowPlaces, ControlsLookAsTheirWindowGivesThem) {
    for (const Look& k : kLooks) {
        SCOPED_TRACE(std::string(k.window) + " " + k.control);
        auto w = open(QString::fromUtf8(k.window));
        ASSERT_TRUE(w);
        w->show();
        QWidget* c = w->control(QString::fromUtf8(k.control));
        ASSERT_TRUE(c);
        c->ensurePolished();
        if (k.points > 0) {
            EXPECT_DOUBLE_EQ(c->font().pointSizeF(), k.points);
        }
        EXPECT_EQ(c->font().bold(), bool(k.flags & Bold));
        if (k.flags & Centred) {
            EXPECT_TRUE(alignmentOf(c) & Qt::AlignHCenter);
        }
        if (k.flags & RedText) {
            EXPECT_EQ(c->palette().color(QPalette::WindowText), QColor(Qt::red));
        }
        if (k.flags & Transparent) {
            EXPECT_FALSE(c->autoFillBackground());
        }
        if (k.flags & LightRedGround) {
            EXPECT_TRUE(c->autoFillBackground());
            const QColor ground = c->palette().color(QPalette::Window);
            EXPECT_GT(ground.red(), 200);
            EXPECT_LT(ground.green(), ground.red());
            EXPECT_EQ(ground.green(), ground.blue());
        }
        if (k.flags & InactiveCaptionGround) {
            EXPECT_EQ(c->palette().color(QPalette::Base),
                      w->palette().color(QPalette::Inactive, QPalette::Window));
        }
        EXPECT_EQ(c->isVisible(), !(k.flags & HiddenAtOpening));
        if (auto* l = qobject_cast<QLabel*>(c); l && (k.flags & WholeTextInSight)) {
            EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->width());
        }
    }
}

// Before a layout row opens, the printer list shows the horizontal dot-matrix feed.
TEST_F(WindowPlaces, WithoutALayoutRowThePrinterListShowsItsDesignText) {
    prog.exec(u"UPDATE Proxy SET 状态 = '0' WHERE 开户银行 = '中国工商银行'"_s);
    for (const char* window : {"FrmXiAnProxy", "FrmXHproxy"}) {
        SCOPED_TRACE(window);
        msgs.clear();
        auto w = open(QString::fromUtf8(window));
        ASSERT_TRUE(w);
        EXPECT_FALSE(w->hasLayoutRow());
        EXPECT_EQ(w->ctl<ui::ComboBox>(u"Com_Printer"_s)->text(), u"针式打印机_横向靠左进纸"_s);
    }
}

// ---------------------------------------------------------------------------------------------
// Fonts and captions

// The controls whose description names 宋体: on the screen, as on paper, in Noto Serif CJK SC. Every
// other control shows in the program's own faces.
const QHash<QString, QStringList>& serifControls() {
    static const QStringList capitals{u"Lbl_Money"_s};
    static const QHash<QString, QStringList> s{
        {u"FrmReckoning"_s, capitals},
        {u"FrmReckon"_s, capitals},
        {u"FrmReckon_gd_xy"_s, capitals},
        {u"FrmTeleCredence"_s, capitals},
        {u"FrmJSTele"_s, capitals},
        {u"FrmJSTele_fo"_s, capitals},
        {u"Frm_zs_proxy"_s, capitals},
        {u"Frm_dgproxy"_s, capitals},
        {u"Frm_Load"_s, capitals},
        {u"Frmproxy"_s, capitals},
        {u"FrmAgriProxy"_s, capitals},
        {u"FrmXiAnProxy"_s, capitals},
        {u"FrmXHproxy"_s, capitals},
        {u"Frm_shangxiProxy"_s, capitals},
        {u"FrmAgriPorxy_fo"_s, capitals},
        {u"Frm_JT_Proxy"_s, capitals},
        {u"FrmConsign"_s, capitals},
        {u"FrmCash"_s, capitals},
        {u"Frm_PXCash"_s, capitals},
        {u"Frmgs_cash_store"_s, capitals},
        {u"frmCash_JS"_s, capitals},
        {u"FrmXHCash"_s, capitals},
        {u"FrmJz_cash"_s, capitals},
        {u"Frm_MSCash"_s, capitals},
        {u"Frm_lpsCash"_s, capitals},
        {u"Frm_cash_carry"_s, capitals},
        {u"Frm_gdcash"_s, capitals},
        {u"FrmgsCharge"_s, capitals},
        {u"Frm_gfproxy"_s, capitals},
        {u"social_security"_s, {u"Lbl_Money"_s, u"Txt_Found"_s, u"Txt_Reason"_s}},
        // No font given; the capitals as on the sibling forms they share their design with.
        {u"FrmConsign1"_s, capitals},
        {u"FrmProxy_gn"_s, capitals},
        {u"FrmReckon_wuhan"_s, capitals},
        {u"frmcq_agri_reckon"_s, capitals},
        {u"frmgsproxy"_s, capitals},
    };
    return s;
}

TEST_F(WindowPlaces, EveryControlShowsInTheFacesItIsLaidOutWith) {
    const QStringList sans = ui::programFont().families();
    const QStringList serif{u"Noto Serif CJK SC"_s};
    EXPECT_EQ(sans, (QStringList{u"DejaVu Sans"_s, u"Noto Sans CJK SC"_s}));
    EXPECT_EQ(QApplication::font(), ui::programFont());
    for (const QString& name : registeredWindows()) {
        pub().CurrentBank = bankOf(name);
        std::unique_ptr<QDialog> d(createWindow(name));
        if (!qobject_cast<engine::VoucherForm*>(d.get()))
            continue;
        SCOPED_TRACE(name.toStdString());
        const QStringList serifNames = serifControls().value(name);
        for (const QString& control : serifNames)
            EXPECT_TRUE(d->findChild<QWidget*>(control)) << control.toStdString();
        for (const QWidget* c : d->findChildren<QWidget*>()) {
            if (c->objectName().isEmpty() || c->objectName().startsWith(u"qt_"_s))
                continue;
            EXPECT_EQ(c->font().families(), serifNames.contains(c->objectName()) ? serif : sans)
                << c->objectName().toStdString();
        }
    }
}

// A label's or tick's caption shows whole: within its own control's width and a pixel clear of the controls
// beside it, on the voucher picture and in the entry frame alike.
TEST_F(WindowPlaces, EveryCaptionShowsWhole) {
    for (const QString& name : registeredWindows()) {
        pub().CurrentBank = bankOf(name);
        std::unique_ptr<QDialog> d(createWindow(name));
        if (!qobject_cast<engine::VoucherForm*>(d.get()))
            continue;
        SCOPED_TRACE(name.toStdString());
        d->show();
        QApplication::processEvents();
        for (const QWidget* c : d->findChildren<QWidget*>()) {
            const QRect caption = captionRect(c);
            if (caption.isNull() || !c->isVisible())
                continue;
            const std::string what = c->objectName().toStdString();
            const QRect shown = caption & c->geometry(); // a control paints within itself
            EXPECT_GE(caption.left(), c->x()) << what << " is cut on the left";
            EXPECT_LE(caption.right(), c->geometry().right()) << what << " is cut on the right";
            for (const QWidget* other :
                 c->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                // Beside it: sharing at least half of its height (one merely touching its top or bottom edge
                // stands above or below it).
                const QRect both = other->geometry() & c->geometry();
                if (other == c || !other->isVisible() || both.height() * 2 < c->height())
                    continue;
                // A see-through label covers nothing but its own letters.
                const auto* label = qobject_cast<const QLabel*>(other);
                const bool seeThrough = label && label->pixmap().isNull() && !label->autoFillBackground();
                const QRect covered = seeThrough ? captionRect(other) & other->geometry() : other->geometry();
                EXPECT_FALSE(shown.adjusted(-1, 0, 1, 0).intersects(covered))
                    << what << " runs into " << other->objectName().toStdString();
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Keyboard order

// The control a focus widget belongs to: itself, or the named control it is part of (a list's box).
QString controlOf(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_"_s))
            return w->objectName();
    return {};
}

TEST_F(WindowPlaces, TheTransferChequeIsFilledFromItsEntryListsFirst) {
    auto w = open(u"FrmCheck_zhuanzhang"_s);
    ASSERT_TRUE(w);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QStringList order{controlOf(QApplication::focusWidget())};
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << controlOf(QApplication::focusWidget());
    }
    EXPECT_EQ(order, (QStringList{u"Cmb_Payee"_s, u"Cmb_Purpose"_s, u"Txt_Money"_s, u"Cmb_BankName"_s,
                                  u"Cmb_Remitter"_s, u"Txt_Psd"_s, u"Txt_AppendInfo"_s, u"Txt_AppendInfo1"_s,
                                  u"Txt_AppendInfo2"_s, u"Com_Printer"_s, u"Cmb_Position"_s}));
}

// ---------------------------------------------------------------------------------------------
// Boxes of several lines

struct Areas {
    const char* window;
    QStringList boxes; // the boxes on the voucher its description calls multi-line
};

QStringList numbered(const QStringList& stems) {
    QStringList out;
    for (const QString& s : stems)
        for (int i = 1; i <= 4; ++i)
            out << s + QString::number(i);
    return out;
}

// Every voucher window has its row; a window added later joins by adding one.
const QList<Areas>& areas() {
    static const QStringList remitterPayee{u"Txt_RemitterFullName"_s, u"Txt_RemitterBank"_s,
                                           u"Txt_PayeeFullName"_s, u"Txt_CheckTakerBank"_s, u"Lbl_Money"_s};
    static const QList<Areas> a{
        {"FrmCheck", {}},
        {"FrmCheck_zhuanzhang", {}},
        {"Frmcheck_js", {}},
        {"FrmForeign", {}},
        {"FrmCheckBook", {u"Txt_Auth"_s}},
        {"FrmCheckBook_zhuanzhang", {}},
        {"FrmReckoning", {u"Lbl_Money"_s}},
        {"FrmReckon",
         {u"Txt_RemitterFN"_s, u"Txt_RemitterB"_s, u"Txt_CheckTakerFN"_s, u"Txt_CheckTakerB"_s,
          u"Txt_RemitterFullName"_s, u"Txt_CheckTakerFullName"_s, u"Txt_RemitterBank"_s,
          u"Txt_CheckTakerBank"_s, u"Lbl_Money"_s}},
        {"frmcq_agri_reckon", {}},
        {"FrmReckon_wuhan", {}},
        {"FrmReckon_gd_xy", {u"Lbl_Money"_s}},
        {"FrmTeleCredence", {u"Lbl_Money"_s}},
        {"FrmJSTele", {u"Txt_RemitterBank"_s, u"Txt_CheckTakerBank"_s, u"Lbl_Money"_s}},
        {"FrmJSTele_fo",
         {u"Txt_City"_s, u"Txt_CityIn"_s, u"Txt_RemitterBank"_s, u"Txt_CheckTakerBank"_s, u"Lbl_Money"_s}},
        {"Frm_zs_proxy", {u"Txt_RemitterBank"_s, u"Txt_CheckTakerBank"_s, u"Lbl_Money"_s}},
        {"Frm_dgproxy", {u"Txt_RemitterBank"_s, u"Txt_CheckTakerBank"_s, u"Lbl_Money"_s}},
        {"Frm_Load", {u"Lbl_Money"_s}},
        {"Frmproxy",
         {u"Txt_RemitterFullName"_s, u"Lbl_RemitterAccount"_s, u"Txt_RemitterBank"_s, u"Txt_City"_s,
          u"Txt_county1"_s, u"Txt_PayeeFullName"_s, u"Lbl_PayeeAccount"_s, u"Txt_CheckTakerBank"_s,
          u"Txt_CityIn"_s, u"Txt_county2"_s, u"Lbl_Money"_s, u"Txt_Psd"_s, u"Txt_Sign"_s, u"Lbl_Purpose"_s,
          u"Txt_AppendInfo"_s}},
        {"FrmAgriProxy", remitterPayee + QStringList{u"Txt_City"_s, u"Txt_CityIn"_s, u"Txt_Psd"_s}},
        {"FrmXiAnProxy", remitterPayee + QStringList{u"Txt_CityIn"_s, u"Txt_Psd"_s}},
        {"FrmXHproxy", remitterPayee + QStringList{u"Txt_CityIn"_s, u"Txt_Psd"_s}},
        {"frmgsproxy", {u"Lbl_Money"_s}},
        {"Frm_shangxiProxy",
         {u"Lbl_Year"_s, u"Lbl_Month"_s, u"Lbl_Day"_s, u"Txt_RemitterFullName"_s, u"Lbl_RemitterAccount"_s,
          u"Txt_RemitterBank"_s, u"Txt_Address1"_s, u"Txt_PayeeFullName"_s, u"Lbl_PayeeAccount"_s,
          u"Txt_CheckTakerBank"_s, u"Txt_Address2"_s, u"Lbl_Money"_s, u"Txt_Psd"_s, u"Lbl_Purpose"_s,
          u"Txt_AppendInfo"_s}},
        {"FrmProxy_gn", {}},
        {"FrmAgriPorxy_fo", remitterPayee + QStringList{u"Txt_Psd"_s}},
        {"Frm_JT_Proxy", remitterPayee},
        {"FrmConsign",
         {u"Txt_RemitterFullName"_s, u"Lbl_RemitterAccount"_s, u"Txt_CityOut"_s, u"Txt_RemitterBank"_s,
          u"Txt_PayeeFullName"_s, u"Lbl_PayeeAccount"_s, u"Txt_CityIn"_s, u"Txt_PayeeBank"_s,
          u"Lbl_Money"_s}},
        {"FrmConsign1", {}},
        {"FrmCash", {u"Lbl_Money"_s}},
        {"Frm_PXCash", {u"Lbl_Money"_s}},
        {"Frmgs_cash_store", {u"Txt_RemitterBank"_s, u"Txt_payer"_s, u"Lbl_Money"_s}},
        {"frmCash_JS", {u"Lbl_Money"_s}},
        {"FrmXHCash", {u"Lbl_Money"_s}},
        {"FrmJz_cash", {u"Txt_RemitterBank"_s, u"Lbl_Money"_s}},
        {"Frm_MSCash", {u"Txt_RemitterBank"_s, u"Lbl_Money"_s}},
        {"Frm_lpsCash", {u"Txt_RemitterBank"_s, u"Txt_payer"_s, u"Lbl_Money"_s}},
        {"Frm_cash_carry", {u"Txt_RemitterBank"_s, u"Lbl_Money"_s}},
        {"Frm_gdcash", {u"Lbl_Money"_s}},
        {"FrmgsCharge",
         {u"Txt_RemitterFullName"_s, u"Txt_RemitterBank"_s, u"Txt_ChargeClass"_s, u"Txt_Balance"_s,
          u"Txt_Price"_s, u"Txt_Num"_s, u"Lbl_Money"_s}},
        {"social_security", {u"Txt_Found"_s, u"Lbl_Money"_s, u"Txt_Reason"_s}},
        {"Frm_gfproxy", numbered({u"Txt_type"_s, u"Txt_price"_s, u"Txt_num"_s}) +
                            QStringList{u"Lbl_Money"_s, u"Txt_backup"_s}},
        {"Frm_MSbuy", numbered({u"Txt_type"_s, u"Txt_num"_s, u"Txt_begin"_s, u"Txt_end"_s}) +
                          QStringList{u"Txt_backup"_s}},
    };
    return a;
}

TEST_F(WindowPlaces, BoxesOfSeveralLinesTakeSeveralLines) {
    QSet<QString> listed;
    for (const Areas& a : areas()) {
        const QString window = QString::fromUtf8(a.window);
        SCOPED_TRACE(a.window);
        listed.insert(window);
        auto w = open(window);
        ASSERT_TRUE(w);
        for (const QString& box : a.boxes) {
            auto* area = w->ctl<QPlainTextEdit>(box);
            EXPECT_TRUE(area) << box.toStdString();
            if (!area)
                continue;
            // Enter starts a line in it; Tab still moves on to the next control.
            EXPECT_TRUE(area->tabChangesFocus()) << box.toStdString();
            area->setPlainText(u"A"_s);
            area->moveCursor(QTextCursor::End);
            QTest::keyClick(area, Qt::Key_Return);
            QTest::keyClicks(area, u"B"_s);
            EXPECT_EQ(w->textOf(box), u"A\nB"_s) << box.toStdString();
        }
    }
    for (const QString& name : registeredWindows()) {
        std::unique_ptr<QDialog> d;
        if (!listed.contains(name)) {
            pub().CurrentBank = bankOf(name);
            d.reset(createWindow(name));
            EXPECT_FALSE(qobject_cast<engine::VoucherForm*>(d.get())) << name.toStdString() << " has no row";
        }
    }
}

} // namespace
