// What every voucher window shows where its description puts it: controls at their places in twips,
// the looks they are given (size, weight, alignment, colours), the keyboard order and the first focus,
// and the boxes on the voucher that take several lines. Each window is opened as its tree node opens it.

#include "app/ModulePubvar.h"
#include "app/NodeKeyTable.h"
#include "app/WindowPlacement.h"
#include "app/WindowRegistry.h"
#include "engine/Capitals.h"
#include "engine/EntryRules.h"
#include "engine/Handover.h"
#include "engine/TextLengths.h"
#include "engine/VoucherForm.h"
#include "engine/VoucherPreview.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/ScreenFonts.h"
#include "platform/ui/Twips.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/boxes/NumberBox.h"
#include "platform/ui/dates/DatePartBox.h"
#include "platform/ui/dates/DatePicker.h"
#include "platform/ui/messages/Messages.h"
#include "reference/FrmAddUser.h"
#include "tests/support/Controls.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSet>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>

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
        auto form = openVoucherWindow(window, bankOf(window));
        if (!form)
            ADD_FAILURE() << window.toStdString() << " opens no voucher window";
        return form;
    }
};

// ---------------------------------------------------------------------------------------------
// Places

struct Place {
    const char* window;
    const char* control;
    int left, top, width, height; // twips in the control's container; width or height 0: not given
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
    {"FrmCheck_zhuanzhang", "Lbl_Counterfoil", 120, 0, 2955, 615}, // widened for its caption's size
    {"FrmCheck_zhuanzhang", "Cmb_Payee", 840, 240, 3135, 0},
    {"FrmCheck_zhuanzhang", "Cmb_Purpose", 840, 720, 3135, 0},
    {"FrmCheck_zhuanzhang", "Txt_Money", 840, 1200, 1440, 0}, // widened: the largest amount shows whole
    {"FrmCheck_zhuanzhang", "Cmb_BankName", 1200, 1680, 2775, 0},
    {"FrmCheck_zhuanzhang", "Cmb_Remitter", 1200, 2160, 2775, 0},
    {"FrmCheck_zhuanzhang", "Img_Print", 5040, 240, 1095, 855},

    // The entry frames' labels stand at the top their window gives them, the top of their row, not
    // below it.
    {"FrmReckon", "Label2", 120, 240, 975, 375},
    {"FrmReckon", "Lal_Purpose", 120, 720, 975, 375},
    {"FrmReckon", "Label1", 120, 1200, 975, 255},
    {"FrmReckon", "Label3", 120, 1680, 975, 255},
    {"FrmReckon", "Label9", 120, 2160, 495, 255},
    {"FrmReckon", "Label4", 120, 2640, 735, 255},
    {"FrmReckon_wuhan", "Label2", 120, 240, 0, 0},
    {"FrmReckon_wuhan", "Lal_Purpose", 120, 720, 0, 0},
    {"FrmReckon_wuhan", "Label1", 120, 1200, 0, 0},
    {"FrmReckon_wuhan", "Label3", 120, 1680, 0, 0},
    {"FrmReckon_wuhan", "Label9", 120, 2160, 0, 0},
    // The amount row widened by the engine (the box for the largest amount, the list for the widest bill
    // class), the caption between them a pixel clear of the box; the tick frame and the print button over
    // it follow the row as far as it grew, 390 twips, keeping the form's distance to it, and the entry
    // frame widens as much.
    {"FrmReckon_wuhan", "Txt_Money", 1080, 2160, 1440, 315},
    {"FrmReckon_wuhan", "Label4", 2535, 2160, 0, 0},
    {"FrmReckon_wuhan", "Cmb_BillClass", 3285, 2160, 1500, 0},
    {"FrmReckon_wuhan", "Frame2", 4830, 1560, 1695, 1935},
    {"FrmReckon_wuhan", "Img_Print", 5430, 720, 1095, 855},
    {"FrmReckon_wuhan", "Frame_Operateion", 120, 4920, 6645, 3615},
    {"FrmReckon_wuhan", "Label5", 120, 2640, 0, 0},
    // The bill number's box widened for the longest number the form prints; nothing follows it in its row.
    {"FrmReckon_wuhan", "Txt_code_in", 1080, 2640, 2400, 315},
    // The identity number's list keeps the form's width: widened, it would take its window past the
    // screen's edge further than the form does.
    {"FrmCheckBook", "Cmb_ID", 1080, 360, 3390, 420},
    {"FrmCheckBook", "Img_Print", 4920, 240, 1095, 855},
    {"FrmCheckBook", "Frame_Operateion", 120, 5040, 6255, 3255},
    {"FrmReckon_gd_xy", "Label1", 120, 240, 0, 0},
    {"FrmReckon_gd_xy", "Label2", 120, 600, 0, 0},
    {"FrmReckon_gd_xy", "Label3", 120, 960, 0, 0},
    {"FrmReckon_gd_xy", "Label4", 120, 1320, 0, 0},
    {"FrmReckon_gd_xy", "Label5", 120, 1680, 0, 0},
    {"FrmReckon_gd_xy", "Label6", 120, 2040, 0, 0},
    {"FrmXHproxy", "Label2", 120, 240, 0, 0},
    {"FrmXHproxy", "Lal_Purpose", 120, 600, 0, 0},
    {"FrmXHproxy", "Label1", 120, 960, 0, 0},
    {"FrmXHproxy", "Label3", 120, 1320, 0, 0},
    {"FrmXHproxy", "Label9", 120, 1680, 0, 0},
    {"FrmXHproxy", "Label8", 120, 2040, 0, 0},
    {"FrmXHproxy", "Label4", 120, 2400, 0, 0},
    {"FrmgsCharge", "Label2", 240, 240, 0, 0},
    {"FrmgsCharge", "Label4", 240, 720, 0, 0},
    {"FrmgsCharge", "Lal_Purpose", 240, 1200, 0, 0},
    {"FrmgsCharge", "Label9", 240, 1680, 0, 0},
    {"Frm_PXCash", "Label1", 120, 240, 0, 0},
    {"Frm_PXCash", "Label3", 120, 720, 0, 0},
    {"Frm_PXCash", "Label9", 120, 1200, 0, 0},
    {"Frm_gfproxy", "Label1", 120, 240, 0, 0},
    {"Frm_gfproxy", "Label3", 120, 720, 0, 0},
    {"Frm_MSbuy", "Label1", 120, 240, 1215, 255},
    {"Frm_MSbuy", "Label3", 120, 720, 1215, 255},
    {"Frm_JT_Proxy", "Label6", 3960, 240, 0, 0},
    {"FrmJSTele_fo", "Label2", 120, 240, 0, 0},
    {"FrmJSTele_fo", "Lal_Purpose", 120, 600, 0, 0},
    {"FrmJSTele_fo", "Label1", 120, 960, 0, 0},
    {"FrmJSTele_fo", "Label3", 120, 1320, 0, 0},
    {"FrmJSTele_fo", "Label9", 120, 1680, 0, 0},
    {"FrmJSTele_fo", "Label8", 120, 2040, 0, 0},
    {"FrmJSTele_fo", "Label4", 120, 2400, 0, 0},
    {"frmCash_JS", "Label1", 120, 240, 0, 0},
    {"frmCash_JS", "Label3", 120, 720, 0, 0},
    {"frmCash_JS", "Label4", 120, 1200, 0, 0},
    {"frmCash_JS", "Label9", 120, 1680, 0, 0},
    {"FrmXHCash", "Label1", 120, 240, 0, 0},
    {"FrmXHCash", "Label3", 120, 720, 0, 0},
    {"FrmXHCash", "Label2", 120, 1200, 0, 0},
    {"FrmXHCash", "Label9", 120, 1680, 0, 0},
    {"Frm_lpsCash", "Label1", 120, 240, 0, 0},
    {"Frm_lpsCash", "Label3", 120, 720, 0, 0},
    {"Frm_lpsCash", "Label2", 120, 1200, 0, 0},
    {"Frm_lpsCash", "Label4", 120, 1680, 0, 0},
    {"Frm_cash_carry", "Label1", 120, 240, 0, 0},
    {"Frm_cash_carry", "Label3", 120, 720, 0, 0},
    {"Frm_cash_carry", "Label2", 120, 1200, 0, 0},
    {"Frm_cash_carry", "Label9", 120, 1680, 0, 0},
    {"FrmJz_cash", "Label1", 120, 240, 1215, 255},
    {"FrmJz_cash", "Label3", 120, 720, 1215, 255},
    {"Frm_MSCash", "Label1", 120, 240, 1215, 255},
    {"Frm_MSCash", "Label3", 120, 720, 1215, 255},
    {"Frmproxy", "Label2", 120, 240, 0, 0},
    {"Frmproxy", "Lal_Purpose", 120, 600, 0, 0},
    {"Frmproxy", "Label1", 120, 960, 0, 0},
    {"Frmproxy", "Label3", 120, 1320, 0, 0},
    {"Frmproxy", "Label9", 120, 1680, 0, 0},
    {"Frmproxy", "Label8", 120, 2040, 0, 0},
    {"Frmproxy", "Label4", 120, 2400, 0, 0},
    {"Frm_zs_proxy", "Label2", 120, 240, 0, 0},
    {"Frm_zs_proxy", "Lal_Purpose", 120, 600, 0, 0},
    {"Frm_zs_proxy", "Label1", 120, 960, 0, 0},
    {"Frm_zs_proxy", "Label3", 120, 1320, 0, 0},
    {"Frm_zs_proxy", "Label9", 120, 1680, 0, 0},
    {"Frm_zs_proxy", "Label8", 120, 2040, 0, 0},
    {"Frm_zs_proxy", "Label4", 120, 2400, 0, 0},
    {"Frm_dgproxy", "Label2", 120, 240, 0, 0},
    {"Frm_dgproxy", "Lal_Purpose", 120, 600, 0, 0},
    {"Frm_dgproxy", "Label1", 120, 960, 0, 0},
    {"Frm_dgproxy", "Label3", 120, 1320, 0, 0},
    {"Frm_dgproxy", "Label9", 120, 1680, 0, 0},
    {"Frm_dgproxy", "Label8", 120, 2040, 0, 0},
    {"Frm_dgproxy", "Label4", 120, 2400, 0, 0},

    // Sizes and places as their windows give them, where two of them touch by a pixel too: the list
    // under the password's label, the last two buttons of a row.
    {"FrmJz_cash", "Label2", 120, 1200, 735, 375},
    {"FrmJz_cash", "Label9", 120, 1680, 495, 255},
    {"FrmJz_cash", "Img_Print", 4560, 1080, 1095, 855},
    {"Frm_MSCash", "Label2", 120, 1200, 735, 375},
    {"Frm_MSCash", "Label9", 120, 1680, 495, 255},
    {"Frm_MSCash", "Img_Print", 4560, 1080, 1095, 855},
    {"FrmReckon_gd_xy", "Cmd_Hui", 120, 2640, 1335, 375},
    {"FrmReckon_gd_xy", "Cmd_Taker", 1440, 2640, 1335, 375},
    {"FrmReckon_gd_xy", "Cmd_Payee", 120, 3000, 1335, 375},
    {"FrmReckon_gd_xy", "Cmd_Quit", 1440, 3000, 1335, 375},
    {"Frm_lpsCash", "Cmd_Quit", 2640, 2520, 1095, 375},
    {"Frm_cash_carry", "Cmd_Quit", 2640, 2400, 1095, 375},
    {"Frm_JT_Proxy", "Cmb_RemitterFullName", 1080, 240, 2895, 0},
    {"Frm_JT_Proxy", "Cmb_RemitterAccount", 1080, 600, 2895, 0},
    {"Frm_JT_Proxy", "Cmb_CheckTakerFullName", 1080, 960, 2895, 0},
    {"Frm_JT_Proxy", "Cmb_CheckTakerAccount", 1080, 1320, 2895, 0},
    {"Frm_JT_Proxy", "Cmb_Purpose", 1080, 1680, 2895, 0},
    {"FrmCash", "Cmd_Quit", 2760, 2400, 1095, 375},
};

TEST_F(WindowPlaces, ControlsStandWhereTheirWindowPutsThem) {
    std::map<std::string, std::unique_ptr<engine::VoucherForm>> opened;
    for (const Place& p : kPlaces) {
        SCOPED_TRACE(std::string(p.window) + " " + p.control);
        auto& w = opened[p.window];
        if (!w)
            w = open(QString::fromUtf8(p.window));
        ASSERT_TRUE(w);
        QWidget* c = w->control(QString::fromUtf8(p.control));
        ASSERT_TRUE(c);
        EXPECT_EQ(c->x(), tw(p.left));
        EXPECT_EQ(c->y(), tw(p.top));
        if (p.width > 0) {
            EXPECT_EQ(c->width(), tw(p.width));
        }
        if (p.height > 0) {
            EXPECT_EQ(c->height(), tw(p.height));
        }
    }
}

// Every control of every window lies inside the window and inside the frame or picture that holds it,
// so every border it draws shows.
TEST_F(WindowPlaces, EveryControlStandsInsideItsWindow) {
    forEveryVoucherWindow(bankOf, [&](const QString&, engine::VoucherForm& w) {
        for (const QWidget* c : w.findChildren<QWidget*>()) {
            if (c->objectName().isEmpty() || c->objectName().startsWith(u"qt_"_s))
                continue;
            const std::string what = c->objectName().toStdString();
            EXPECT_TRUE(w.rect().contains(QRect(c->mapTo(&w, QPoint(0, 0)), c->size()))) << what;
            EXPECT_TRUE(c->parentWidget()->rect().contains(c->geometry()))
                << what << " runs out of " << c->parentWidget()->objectName().toStdString();
        }
    });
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
    WholeTextInSight = 1 << 7,    // the caption fits the label's width at its font
    HighlightTextGround = 1 << 8, // the ground of what the entry fills (the highlighted text's colour)
    WhiteGround = 1 << 9,
    Framed = 1 << 10,
    Frameless = 1 << 11,
    LeftAligned = 1 << 12,
};

struct Look {
    const char* window;
    const char* control;
    double points; // 0: not checked
    int flags;
    const char* text = nullptr; // the caption; null: not checked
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

    // Ticks on the form stand on the colour their window gives them.
    {"FrmTeleCredence", "Chk_General", 0, HighlightTextGround},
    {"FrmTeleCredence", "Chk_Urgency", 0, HighlightTextGround},
    {"FrmReckon_gd_xy", "Check1", 0, HighlightTextGround},
    {"FrmReckon_gd_xy", "Check4", 0, HighlightTextGround},
    {"Frm_zs_proxy", "Check1", 0, HighlightTextGround},
    {"Frm_zs_proxy", "Check5", 0, HighlightTextGround},
    {"Frm_dgproxy", "Check3", 0, HighlightTextGround},
    {"FrmAgriPorxy_fo", "Check1", 0, WhiteGround},
    {"FrmAgriPorxy_fo", "Check5", 0, HighlightTextGround},
    {"FrmAgriPorxy_fo", "Chk_Urgency", 0, HighlightTextGround},
    {"FrmXHproxy", "Check1", 0, Transparent}, // a tick its window gives no colour keeps the picture

    // Boxes and labels whose ground or frame differs from their family's.
    {"FrmCheckBook", "Txt_Year", 0, InactiveCaptionGround | Frameless},
    {"FrmCheckBook", "Txt_Month", 0, InactiveCaptionGround | Frameless},
    {"FrmCheckBook", "Txt_Day", 0, InactiveCaptionGround | Frameless},
    {"FrmCheckBook", "Txt_IDName", 0, InactiveCaptionGround | Frameless},
    {"FrmCheckBook", "Txt_Auth", 0, InactiveCaptionGround | Frameless},
    {"FrmCheckBook", "Txt_left1", 0, InactiveCaptionGround | Framed},
    {"FrmCheckBook", "Txt_right3", 0, InactiveCaptionGround | Framed},
    {"FrmXiAnProxy", "Txt_CheckCode", 0, InactiveCaptionGround | Frameless},
    {"FrmXHproxy", "Txt_CheckCode", 0, InactiveCaptionGround | Framed},
    {"FrmAgriPorxy_fo", "Lbl_Purpose", 0, InactiveCaptionGround | Frameless},
    {"FrmAgriPorxy_fo", "Lbl_PayeeAccount", 0, HighlightTextGround | Frameless},
    {"FrmgsCharge", "Lbl_RemitterAccount", 0, HighlightTextGround},

    // Alignment and captions as their windows give them.
    {"Frm_lpsCash", "Txt_Month", 0, Centred},
    {"Frm_lpsCash", "Txt_day", 0, LeftAligned},
    {"Frm_cash_carry", "Txt_Month", 0, Centred},
    {"Frm_cash_carry", "Txt_day", 0, LeftAligned},
    {"frmgsproxy", "Label7", 0, Transparent | WholeTextInSight, "省  市"},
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

// The colour drawn behind a control's text: a box's base, a label's or tick's own ground.
QColor groundOf(const QWidget* w) {
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w))
        return w->palette().color(QPalette::Base);
    return w->palette().color(w->backgroundRole());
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
        if (k.flags & LeftAligned) {
            EXPECT_FALSE(alignmentOf(c) & (Qt::AlignHCenter | Qt::AlignRight));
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
        const QPalette system = w->palette();
        if (k.flags & InactiveCaptionGround) {
            EXPECT_EQ(groundOf(c), system.color(QPalette::Inactive, QPalette::Window));
        }
        if (k.flags & HighlightTextGround) {
            EXPECT_TRUE(c->autoFillBackground());
            EXPECT_EQ(groundOf(c), system.color(QPalette::HighlightedText));
        }
        if (k.flags & WhiteGround) {
            EXPECT_TRUE(c->autoFillBackground());
            EXPECT_EQ(groundOf(c), QColor(Qt::white));
        }
        if (k.flags & (Framed | Frameless)) {
            EXPECT_EQ(hasBorder(c), bool(k.flags & Framed));
        }
        EXPECT_EQ(c->isVisible(), !(k.flags & HiddenAtOpening));
        if (auto* l = qobject_cast<QLabel*>(c); l && (k.flags & WholeTextInSight)) {
            EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->width());
        }
        if (k.text) {
            EXPECT_EQ(w->textOf(QString::fromUtf8(k.control)), QString::fromUtf8(k.text));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The screen and the picture

// The windows whose own forms reach past the right edge of the screen the windows are laid out for, at the
// place the tree opens them, with their forms' sizes in twips (the real-time payment voucher, which gives
// none, as the cash cheque it is laid out as). Every other window lies within the screen.
const QHash<QString, QSize>& formsPastTheScreensEdge() {
    static const QHash<QString, QSize> f{
        {u"FrmCheck"_s, {12855, 8430}},
        {u"FrmCheck_zhuanzhang"_s, {12855, 8475}},
        {u"Frmcheck_js"_s, {12855, 8430}},
        {u"FrmCheckBook"_s, {13065, 8415}},
        {u"FrmCheckBook_zhuanzhang"_s, {13065, 8625}},
    };
    return f;
}

// A way the program opens a window: the tree's node, a tool of the menus, or a cheque's button.
struct Opening {
    QString window;
    std::string how;
    std::function<void()> open; // shows the window modal at its place, until it is closed
};

QList<Opening> openings() {
    constexpr double paneTop = 840; // the main window's picture pane
    QList<Opening> o;
    QSet<std::pair<QString, double>> placed;
    for (const NodeKeyEntry& e : nodeKeyTable())
        if (!placed.contains({e.window, e.topFor(paneTop)})) {
            placed.insert({e.window, e.topFor(paneTop)});
            o.append({e.window, "tree node " + e.key.toStdString(),
                      [key = e.key] { openNodeWindow(key, PaneLeftTwips, paneTop, nullptr); }});
        }
    for (const char* tool : {"FrmUser", "FrmAccount", "FrmPurpose", "FrmBillClass", "Frm_print", "FrmQuery",
                             "frmCalender", "FrmContact", "FrmCheckManage"})
        o.append({QString::fromLatin1(tool), "tool",
                  [name = QString::fromLatin1(tool)] { openToolWindow(name, PaneLeftTwips, nullptr); }});
    // The endorsements and the deposit slips, opened above a cheque as it is placed.
    for (const char* above :
         {"FrmCheckBook", "FrmCheckBook_zhuanzhang", "FrmReckoning", "FrmReckon", "frmcq_agri_reckon"})
        o.append({QString::fromLatin1(above), "above a cheque", [name = QString::fromLatin1(above)] {
                      pub().CurrentBank = bankOf(name);
                      engine::openAbove(nullptr, name);
                  }});
    // The user editor, opened from the users' window once the password is confirmed, centres itself.
    o.append({u"FrmAddUser"_s, "the users' window", [] {
                  const std::unique_ptr<QDialog> editor(FrmAddUser::openConfirmed(nullptr, QString()));
                  ASSERT_TRUE(editor);
                  editor->exec();
              }});
    return o;
}

std::string placeOf(const QRect& r) {
    return QStringLiteral("%1, %2, %3 x %4")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
}

// Every window the program opens, at the place it opens it, lies within the screen the windows are laid
// out for, or reaches past its edge no further than its own form takes it there.
TEST_F(WindowPlaces, EveryWindowOpensWithinTheScreen) {
    const QRect screen(0, 0, LaidOutScreenWidth, LaidOutScreenHeight);
    QSet<QString> opened;
    for (const Opening& o : openings()) {
        SCOPED_TRACE(o.window.toStdString() + " from " + o.how);
        QRect frame, client;
        ASSERT_TRUE(whenShownModal(o.window, o.open, [&](QWidget* w) {
            frame = w->frameGeometry();
            client = w->geometry();
        }));
        opened.insert(o.window);
        if (screen.contains(frame))
            continue;
        ASSERT_TRUE(formsPastTheScreensEdge().contains(o.window))
            << "reaches past the screen: " << placeOf(frame);
        const QSize form = formsPastTheScreensEdge().value(o.window);
        EXPECT_LE(client.width(), tw(form.width())) << placeOf(frame);
        EXPECT_LE(client.height(), tw(form.height())) << placeOf(frame);
    }
    for (const QString& name : registeredWindows())
        if (name != u"FrmConsign1"_s) { // nothing opens it
            EXPECT_TRUE(opened.contains(name)) << name.toStdString();
        }
}

// The width each window's form gives its picture, in twips; every voucher window has its row.
const QHash<QString, int>& pictureWidths() {
    static const QHash<QString, int> w{
        {u"FrmCheck"_s, 12615},
        {u"FrmCheck_zhuanzhang"_s, 12615},
        {u"Frmcheck_js"_s, 12615}, // no width of its own: the cash cheque's, as it is laid out
        {u"FrmForeign"_s, 11295},
        {u"FrmCheckBook"_s, 12855},
        {u"FrmCheckBook_zhuanzhang"_s, 12855},
        {u"FrmReckoning"_s, 11895},
        {u"FrmReckon"_s, 11895},
        {u"FrmReckon_wuhan"_s, 11895},
        {u"frmcq_agri_reckon"_s, 11895},
        {u"FrmReckon_gd_xy"_s, 11895},
        {u"FrmTeleCredence"_s, 11895},
        {u"Frm_Load"_s, 11895},
        {u"FrmJSTele"_s, 11895},
        {u"FrmJSTele_fo"_s, 11895},
        {u"Frm_zs_proxy"_s, 11895},
        {u"Frm_dgproxy"_s, 11895},
        {u"Frmproxy"_s, 11895},
        {u"FrmAgriProxy"_s, 11895},
        {u"FrmAgriPorxy_fo"_s, 11895},
        {u"FrmXiAnProxy"_s, 11895},
        {u"FrmXHproxy"_s, 11895},
        {u"frmgsproxy"_s, 11895},
        {u"Frm_shangxiProxy"_s, 11895},
        {u"FrmProxy_gn"_s, 11895},
        {u"Frm_JT_Proxy"_s, 11895},
        {u"FrmConsign"_s, 11895},
        {u"FrmConsign1"_s, 11895},
        {u"FrmgsCharge"_s, 11895},
        {u"FrmCash"_s, 11415},
        {u"Frm_gdcash"_s, 11415},
        {u"Frm_PXCash"_s, 10455},
        {u"Frmgs_cash_store"_s, 11295},
        {u"Frm_lpsCash"_s, 11295},
        {u"Frm_cash_carry"_s, 11655},
        {u"frmCash_JS"_s, 12015},
        {u"FrmXHCash"_s, 12015},
        {u"FrmJz_cash"_s, 12015},
        {u"Frm_MSCash"_s, 12015},
        {u"Frm_gfproxy"_s, 12015},
        {u"Frm_MSbuy"_s, 12015},
        {u"social_security"_s, 12255},
    };
    return w;
}

// The picture is as wide as its form gives it, never widened past the form it draws, and every box on it
// lies within the picture and within the form's right edge.
TEST_F(WindowPlaces, EveryBoxLiesWithinThePictureItStandsOn) {
    QSet<QString> listed;
    forEveryVoucherWindow(bankOf, [&](const QString& name, engine::VoucherForm& w) {
        w.show();
        auto* picture = w.findChild<engine::VoucherPreview*>(w.design().preview);
        ASSERT_TRUE(picture);
        ASSERT_TRUE(pictureWidths().contains(name)) << "has no row";
        listed.insert(name);
        EXPECT_LE(picture->width(), tw(pictureWidths().value(name)));
        int formRight = 0;
        for (const engine::FormLine& l : picture->form().lines)
            formRight = std::max({formRight, tw(l.x1), tw(l.x2)});
        for (const QWidget* box : picture->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!box->isVisible())
                continue;
            SCOPED_TRACE(box->objectName().toStdString());
            EXPECT_TRUE(picture->rect().contains(box->geometry())) << placeOf(box->geometry());
            EXPECT_LE(box->geometry().right(), formRight);
        }
    });
    EXPECT_EQ(listed.size(), pictureWidths().size());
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
// The printer frame and the print button

using engine::TwipsPlace;

struct PrinterFrame {
    const char* window;
    std::optional<TwipsPlace> frame = {};   // in the window; absent: the form gives none
    std::optional<TwipsPlace> list = {};    // Com_Printer in the frame; absent: across the frame's top
    std::optional<TwipsPlace> picture = {}; // Img_Format in the frame; absent: filling the frame below
};

// A list the form makes 2415 twips wide, widened to show every printer type whole.
const TwipsPlace widenedList{240, 360, 2535, 315};

// Every voucher window has its row; a window added later joins by adding one.
const QList<PrinterFrame>& printerFrames() {
    static const QList<PrinterFrame> f{
        {"FrmCheck", TwipsPlace{9480, 4800, 3255, 3495}},
        {"FrmCheck_zhuanzhang", TwipsPlace{9480, 4800, 3255, 3495}},
        {"Frmcheck_js"},
        {"FrmForeign", TwipsPlace{8160, 5640, 3255, 3135}},
        {"FrmCheckBook", TwipsPlace{9480, 5040, 3495, 3255}, TwipsPlace{480, 240, 2655, 315},
         TwipsPlace{240, 600, 3000, 2550}},
        {"FrmCheckBook_zhuanzhang", TwipsPlace{9240, 5040, 3615, 3375}, TwipsPlace{480, 360, 2655, 315},
         TwipsPlace{360, 840, 2820, 2040}},
        {"FrmReckoning"},
        {"FrmReckon", TwipsPlace{8880, 5040, 3135, 3495}, TwipsPlace{120, 360, 2895, 315},
         TwipsPlace{120, 1320, 2820, 2040}},
        // Moved right with the entry frame's widened amount row.
        {"FrmReckon_wuhan", TwipsPlace{9270, 5040, 3135, 3495}, TwipsPlace{120, 360, 2895, 315},
         TwipsPlace{120, 1320, 2820, 2040}},
        // Deposit slip two's window on other rows: its frame as that slip has it.
        {"frmcq_agri_reckon", {}, TwipsPlace{120, 360, 2895, 315}, TwipsPlace{120, 1320, 2820, 2040}},
        {"FrmReckon_gd_xy", TwipsPlace{8880, 5640, 3135, 3495}, TwipsPlace{120, 360, 2775, 315},
         TwipsPlace{120, 1080, 2820, 2040}},
        {"FrmTeleCredence", TwipsPlace{8640, 5400, 3375, 3375}},
        {"Frm_Load", TwipsPlace{8640, 5400, 3375, 3375}, TwipsPlace{360, 240, 2655, 315},
         TwipsPlace{240, 1080, 2820, 2040}},
        {"FrmJSTele", TwipsPlace{8760, 5280, 3255, 3375}, TwipsPlace{360, 360, 2655, 315},
         TwipsPlace{240, 960, 2820, 2040}},
        {"FrmJSTele_fo", TwipsPlace{8760, 5400, 3255, 3255}, TwipsPlace{240, 240, 2775, 315},
         TwipsPlace{240, 1080, 2820, 2040}},
        {"Frm_zs_proxy", TwipsPlace{8760, 5280, 3255, 3375}, TwipsPlace{360, 360, 2655, 315},
         TwipsPlace{240, 960, 2820, 2040}},
        {"Frm_dgproxy", TwipsPlace{8760, 5280, 3255, 3375}, TwipsPlace{360, 360, 2655, 315},
         TwipsPlace{240, 960, 2820, 2040}},
        // Narrower than their forms give them (3630), which would run past the window's edge.
        {"Frmproxy", TwipsPlace{8640, 6600, 3375, 3255}},
        {"FrmAgriProxy", TwipsPlace{8760, 6720, 3255, 3375}, {}, TwipsPlace{240, 1200, 2820, 2040}},
        {"FrmAgriPorxy_fo", TwipsPlace{8880, 6360, 3135, 3375}, TwipsPlace{240, 360, 2655, 315},
         TwipsPlace{120, 1200, 2820, 2040}},
        {"FrmXiAnProxy", TwipsPlace{8760, 6240, 3255, 3375}, TwipsPlace{120, 360, 2895, 315},
         TwipsPlace{120, 1080, 2820, 2040}},
        {"FrmXHproxy", TwipsPlace{8760, 6240, 3255, 3375}},
        {"frmgsproxy", TwipsPlace{8640, 7380, 3375, 3255}},
        {"Frm_shangxiProxy", TwipsPlace{8640, 6600, 3375, 3255}, TwipsPlace{240, 360, 3030, 315},
         TwipsPlace{240, 960, 2820, 2040}},
        {"FrmProxy_gn"},
        {"Frm_JT_Proxy", TwipsPlace{8760, 6240, 3135, 3375}},
        {"FrmConsign", TwipsPlace{8520, 6360, 3495, 3135}},
        {"FrmConsign1"},
        {"FrmCash", TwipsPlace{8400, 6000, 3135, 3015}},
        {"Frm_PXCash", TwipsPlace{7200, 5040, 3375, 3375}},
        {"Frmgs_cash_store", TwipsPlace{8160, 6240, 3255, 3135}, TwipsPlace{360, 360, 2655, 315},
         TwipsPlace{240, 840, 2820, 2040}},
        {"frmCash_JS", TwipsPlace{8880, 5160, 3255, 3015}, widenedList, TwipsPlace{240, 840, 2820, 2040}},
        {"FrmXHCash", TwipsPlace{8880, 5160, 3255, 3255}, TwipsPlace{240, 360, 2655, 315},
         TwipsPlace{240, 1080, 2820, 2040}},
        {"FrmJz_cash", TwipsPlace{8880, 5280, 3255, 3135}, widenedList, TwipsPlace{240, 840, 2820, 2040}},
        {"Frm_MSCash", TwipsPlace{8880, 5280, 3255, 3135}, widenedList, TwipsPlace{240, 840, 2820, 2040}},
        {"Frm_lpsCash", TwipsPlace{8160, 5880, 3255, 3135}},
        {"Frm_cash_carry", TwipsPlace{8400, 5640, 3375, 3015}},
        {"Frm_gdcash", TwipsPlace{8280, 5280, 3255, 3015}, widenedList, TwipsPlace{240, 840, 2820, 2040}},
        {"FrmgsCharge", TwipsPlace{8760, 6480, 3255, 3255}, TwipsPlace{240, 480, 2655, 315},
         TwipsPlace{240, 1080, 2820, 2040}},
        {"social_security", TwipsPlace{8880, 5160, 3495, 3255}, TwipsPlace{240, 360, 2655, 315},
         TwipsPlace{240, 1080, 2820, 2040}},
        {"Frm_gfproxy", TwipsPlace{8880, 5280, 3255, 3135}, widenedList, TwipsPlace{240, 840, 2820, 2040}},
        {"Frm_MSbuy", TwipsPlace{8880, 5880, 3255, 3135}, widenedList, TwipsPlace{240, 840, 2820, 2040}},
    };
    return f;
}

QRect pixels(const TwipsPlace& p) {
    return {tw(p.left), tw(p.top), tw(p.width), tw(p.height)};
}

// Where a frame draws its caption.
QRect captionOf(const QGroupBox* frame) {
    QStyleOptionGroupBox o;
    o.initFrom(frame);
    o.text = frame->title();
    o.textAlignment = frame->alignment();
    o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    o.lineWidth = 1;
    return frame->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, frame);
}

// The lowest row of pixels of the frame's caption that holds ink of its letters, its frame's own
// controls hidden.
int captionInkBottom(QGroupBox* frame) {
    const QRect caption = captionOf(frame);
    const QList<QWidget*> inside = frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* c : inside)
        c->hide();
    const QImage image = frame->grab(caption).toImage();
    for (QWidget* c : inside)
        c->show();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                bottom = y;
    return caption.top() + bottom;
}

// Com_Printer and Img_Format where the form puts them (the engine's arrangement where it gives no
// place), inside their frame, clear of its caption and of each other; every printer type shows whole in
// the list.
TEST_F(WindowPlaces, ThePrinterFrameStandsWhereItsWindowPutsIt) {
    QSet<QString> listed;
    for (const PrinterFrame& p : printerFrames()) {
        const QString window = QString::fromUtf8(p.window);
        SCOPED_TRACE(p.window);
        listed.insert(window);
        auto w = open(window);
        ASSERT_TRUE(w);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        auto* list = w->ctl<ui::ComboBox>(u"Com_Printer"_s);
        auto* picture = w->ctl<QLabel>(u"Img_Format"_s);
        ASSERT_TRUE(list && picture);
        auto* frame = qobject_cast<QGroupBox*>(list->parentWidget());
        ASSERT_TRUE(frame);
        EXPECT_EQ(picture->parentWidget(), frame);
        EXPECT_EQ(frame->title(), u"打印机类型和进纸方向"_s);
        if (p.frame) {
            EXPECT_EQ(frame->geometry(), pixels(*p.frame));
        }
        const int fw = w->design().printerFrameWidth, fh = w->design().printerFrameHeight;
        EXPECT_EQ(list->geometry(), pixels(p.list.value_or(TwipsPlace{120, 300, fw - 240, 315})));
        EXPECT_EQ(picture->geometry(), pixels(p.picture.value_or(TwipsPlace{120, 720, fw - 240, fh - 840})));

        // A list the form puts close under the caption may touch the caption's box, never its letters.
        const int captionBottom = captionInkBottom(frame);
        ASSERT_GE(captionBottom, 0);
        for (const QWidget* c : {static_cast<QWidget*>(list), static_cast<QWidget*>(picture)}) {
            EXPECT_TRUE(frame->rect().contains(c->geometry())) << c->objectName().toStdString();
            EXPECT_GT(c->y(), captionBottom) << c->objectName().toStdString();
        }
        EXPECT_FALSE(list->geometry().intersects(picture->geometry()));
        ASSERT_FALSE(picture->pixmap().isNull());
        EXPECT_LE(picture->pixmap().width(), picture->width());
        EXPECT_LE(picture->pixmap().height(), picture->height());
        for (int i = 0; i < list->count(); ++i)
            EXPECT_EQ(scrolledBy(list->lineEdit(), list->itemText(i), u"针"_s), 0)
                << list->itemText(i).toStdString() << " is cut";
    }
    for (const QString& name : registeredWindows()) {
        if (listed.contains(name))
            continue;
        pub().CurrentBank = bankOf(name);
        std::unique_ptr<QDialog> d(createWindow(name));
        EXPECT_FALSE(qobject_cast<engine::VoucherForm*>(d.get())) << name.toStdString() << " has no row";
    }
}

// Every bill class the program ships shows whole in the list a deposit slip takes it from, as the list
// shows it once picked.
TEST_F(WindowPlaces, EveryBillClassShowsWholeInItsList) {
    QSet<QString> withList;
    forEveryVoucherWindow(bankOf, [&](const QString& name, engine::VoucherForm& w) {
        auto* list = w.findChild<QComboBox*>(u"Cmb_BillClass"_s);
        if (!list)
            return;
        withList.insert(name);
        ASSERT_TRUE(list->lineEdit());
        ASSERT_GT(list->count(), 0);
        for (int i = 0; i < list->count(); ++i)
            EXPECT_EQ(scrolledBy(list->lineEdit(), list->itemText(i), u"票"_s), 0)
                << list->itemText(i).toStdString() << " is cut";
    });
    EXPECT_EQ(withList, (QSet<QString>{u"FrmReckoning"_s, u"FrmReckon"_s, u"FrmReckon_wuhan"_s,
                                       u"frmcq_agri_reckon"_s, u"FrmReckon_gd_xy"_s}));
}

// The print button shows the printer's picture whole and no caption; "打印" is its tooltip and its name
// for a screen reader.
TEST_F(WindowPlaces, ThePrintButtonIsThePrintersPicture) {
    for (const PrinterFrame& p : printerFrames()) {
        SCOPED_TRACE(p.window);
        auto w = open(QString::fromUtf8(p.window));
        ASSERT_TRUE(w);
        auto* button = w->ctl<QToolButton>(w->design().print.printButton);
        ASSERT_TRUE(button);
        EXPECT_TRUE(button->text().isEmpty());
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_EQ(button->toolTip(), u"打印"_s);
        EXPECT_EQ(button->accessibleName(), u"打印"_s);
        EXPECT_LE(button->iconSize().width(), button->width());
        EXPECT_LE(button->iconSize().height(), button->height());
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
    forEveryVoucherWindow(bankOf, [&](const QString& name, engine::VoucherForm& w) {
        const QStringList serifNames = serifControls().value(name);
        for (const QString& control : serifNames)
            EXPECT_TRUE(w.findChild<QWidget*>(control)) << control.toStdString();
        for (const QWidget* c : w.findChildren<QWidget*>()) {
            if (c->objectName().isEmpty() || c->objectName().startsWith(u"qt_"_s))
                continue;
            EXPECT_EQ(c->font().families(), serifNames.contains(c->objectName()) ? serif : sans)
                << c->objectName().toStdString();
        }
    });
}

// How wide the ink of an image is: from its first column with a dark pixel to its last (a box without a
// ground of its own leaves the rest clear).
int inkWidth(const QImage& image) {
    int first = image.width(), last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QRgb p = image.pixel(x, y); qAlpha(p) > 128 && qGray(p) < 128) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return last < first ? 0 : last - first + 1;
}

// Whether a box has its whole text in sight: the text it draws is as wide as the text drawn on its own
// in the box's font, none of it scrolled or cut away.
bool showsWholeText(QLineEdit* box) {
    QImage alone(QFontMetrics(box->font()).horizontalAdvance(box->text()) + 20, 3 * box->height(),
                 QImage::Format_RGB32);
    alone.fill(Qt::white);
    QPainter p(&alone);
    p.setFont(box->font());
    p.setPen(Qt::black);
    p.drawText(10, 2 * box->height(), box->text());
    p.end();
    return inkWidth(box->grab().toImage()) == inkWidth(alone);
}

// The date whose capitals are widest in `font`, part by part: the year among this century's, the month,
// then the day among those of that month.
QDate widestCapitalsDate(const QFont& font) {
    const QFontMetrics m(font);
    const auto widest = [&m](int from, int to, QString (*capitals)(const QString&)) {
        int best = from;
        for (int v = from; v <= to; ++v)
            if (m.horizontalAdvance(capitals(QString::number(v))) >
                m.horizontalAdvance(capitals(QString::number(best))))
                best = v;
        return best;
    };
    const int year = widest(2000, 2099, yearToCapital);
    const int month = widest(1, 12, monthDayToCapital);
    return QDate(year, month, widest(1, QDate(year, month, 1).daysInMonth(), monthDayToCapital));
}

// Shows `date` in capitals as a cashier does: on a window with a date picker the date is picked and
// 日期小写 cleared, on one whose date is typed the date is typed into its boxes. The boxes that then
// hold the capitals; none where the window shows its date only in digits.
QStringList showDateInCapitals(engine::VoucherForm& w, const QDate& date) {
    const engine::DateDesign& d = w.design().date;
    if (!d.picker.isEmpty()) {
        auto* picker = w.findChild<ui::DatePicker*>(d.picker);
        auto* lower = d.lowerTick.isEmpty() ? nullptr : w.findChild<QCheckBox*>(d.lowerTick);
        if (!picker || !lower)
            return {};
        picker->setDate(date);
        if (lower->isChecked())
            lower->click();
        return {d.yearBox, d.monthBox, d.dayBox};
    }
    if (d.style != engine::DateStyle::Capitals || d.yearCaps.isEmpty())
        return {};
    const QString typed[3] = {QString::number(date.year()), QString::number(date.month()),
                              QString::number(date.day())};
    const QString boxes[3] = {d.yearBox, d.monthBox, d.dayBox};
    for (int part = 0; part < 3; ++part)
        if (auto* box = w.findChild<QLineEdit*>(boxes[part])) {
            box->selectAll();
            QTest::keyClicks(box, typed[part]);
        }
    return {d.yearCaps, d.monthCaps, d.dayCaps};
}

// A caption (a label, tick, button or frame) stands in the size its window gives it, or in its frame's
// size where it gives none: one too narrow for its text is widened, never drawn smaller. So does the text
// a borderless box on the voucher opens with (today's date among them) wherever it fits the box's width:
// a box without a frame has no margin to keep. The date in capitals, at its widest, stands so in every
// box that shows it.
TEST_F(WindowPlaces, EveryCaptionStandsInTheSizeItsWindowGivesIt) {
    using K = engine::ControlKind;
    const QDate widest = widestCapitalsDate(ui::programFont());
    QStringList inCapitals;
    forEveryVoucherWindow(bankOf, [&](const QString& name, engine::VoucherForm& w) {
        w.show();
        QSet<QString> sizedByRow;
        for (const auto& [control, column] : w.design().layout.previewFonts)
            sizedByRow.insert(control);
        const auto givenSize = [&w](const engine::ControlDef& c) {
            return c.fontSize > 0 ? c.fontSize : w.control(c.name)->parentWidget()->font().pointSizeF();
        };
        for (const engine::ControlDef& c : w.design().controls) {
            const bool caption = QList<K>{K::Label, K::CheckBox, K::Button, K::Frame}.contains(c.kind);
            if (!(caption || c.kind == K::TextBox) || sizedByRow.contains(c.name))
                continue;
            QWidget* shown = w.control(c.name);
            ASSERT_TRUE(shown) << c.name.toStdString();
            const double given = givenSize(c);
            if (caption) {
                EXPECT_EQ(shown->font().pointSizeF(), given) << c.name.toStdString();
                continue;
            }
            auto* box = qobject_cast<QLineEdit*>(shown);
            if (c.parent != w.design().preview || !box || box->hasFrame() || box->text().isEmpty())
                continue;
            QFont font = box->font();
            font.setPointSizeF(given);
            if (QFontMetrics(font).horizontalAdvance(box->text()) < box->width()) {
                EXPECT_EQ(box->font().pointSizeF(), given) << c.name.toStdString();
                EXPECT_TRUE(showsWholeText(box)) << c.name.toStdString();
            }
        }
        const QStringList capitals = showDateInCapitals(w, widest);
        if (!capitals.isEmpty())
            inCapitals << name;
        for (const engine::ControlDef& c : w.design().controls) {
            if (!capitals.contains(c.name))
                continue;
            auto* box = w.findChild<QLineEdit*>(c.name);
            ASSERT_TRUE(box) << c.name.toStdString();
            const int part = capitals.indexOf(c.name);
            const QString number = QString::number(part == 0   ? widest.year()
                                                   : part == 1 ? widest.month()
                                                               : widest.day());
            EXPECT_EQ(box->text(), part == 0 ? yearToCapital(number) : monthDayToCapital(number))
                << c.name.toStdString();
            EXPECT_EQ(box->font().pointSizeF(), givenSize(c)) << c.name.toStdString();
            EXPECT_TRUE(showsWholeText(box)) << c.name.toStdString();
        }
    });
    for (const char* name :
         {"FrmCheck", "FrmCheck_zhuanzhang", "Frmcheck_js", "Frmproxy", "Frm_JT_Proxy", "FrmAgriProxy",
          "FrmAgriPorxy_fo", "FrmXHproxy", "FrmXiAnProxy", "FrmTeleCredence", "Frm_Load", "FrmJSTele_fo"})
        EXPECT_TRUE(inCapitals.contains(QString::fromUtf8(name))) << name;
}

// Captions the form lays over the last pixel of the controls beside them: they are drawn above those
// controls, so every letter shows, but they cannot stand a pixel clear.
bool laidOverOnPurpose(const QString& window, const QWidget* caption, const QWidget* other) {
    return window == u"Frm_JT_Proxy"_s && caption->objectName() == u"Label6"_s &&
           qobject_cast<const QComboBox*>(other) &&
           caption->parentWidget()->children().indexOf(const_cast<QWidget*>(caption)) >
               caption->parentWidget()->children().indexOf(const_cast<QWidget*>(other));
}

// A label's or tick's caption shows whole: within its own control's width and a pixel clear of the controls
// beside it, on the voucher picture and in the entry frame alike.
TEST_F(WindowPlaces, EveryCaptionShowsWhole) {
    forEveryVoucherWindow(bankOf, [&](const QString& name, engine::VoucherForm& w) {
        w.show();
        QApplication::processEvents();
        for (const QWidget* c : w.findChildren<QWidget*>()) {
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
                if (other == c || !other->isVisible() || both.height() * 2 < c->height() ||
                    laidOverOnPurpose(name, c, other))
                    continue;
                // A see-through label covers nothing but its own letters.
                const auto* label = qobject_cast<const QLabel*>(other);
                const bool seeThrough = label && label->pixmap().isNull() && !label->autoFillBackground();
                const QRect covered = seeThrough ? captionRect(other) & other->geometry() : other->geometry();
                EXPECT_FALSE(shown.adjusted(-1, 0, 1, 0).intersects(covered))
                    << what << " runs into " << other->objectName().toStdString();
            }
        }
    });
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
    // Every other box is an ordinary box of one line; false where the description names no such boxes,
    // or not all of them, and the window's boxes take several lines as on its sibling forms.
    bool onlyThese = true;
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
        {"FrmCheck", {}, false},
        {"FrmCheck_zhuanzhang", {}, false},
        {"Frmcheck_js", {}, false},
        {"FrmForeign", {}, false},
        {"FrmCheckBook", {u"Txt_Auth"_s}},
        {"FrmCheckBook_zhuanzhang", {}},
        {"FrmReckoning", {u"Lbl_Money"_s}},
        {"FrmReckon",
         {u"Txt_RemitterFN"_s, u"Txt_RemitterB"_s, u"Txt_CheckTakerFN"_s, u"Txt_CheckTakerB"_s,
          u"Txt_RemitterFullName"_s, u"Txt_CheckTakerFullName"_s, u"Txt_RemitterBank"_s,
          u"Txt_CheckTakerBank"_s, u"Lbl_Money"_s}},
        {"frmcq_agri_reckon", {}, false},
        {"FrmReckon_wuhan", {}, false},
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
        {"frmgsproxy", {u"Lbl_Money"_s}, false},
        {"Frm_shangxiProxy",
         {u"Lbl_Year"_s, u"Lbl_Month"_s, u"Lbl_Day"_s, u"Txt_RemitterFullName"_s, u"Lbl_RemitterAccount"_s,
          u"Txt_RemitterBank"_s, u"Txt_Address1"_s, u"Txt_PayeeFullName"_s, u"Lbl_PayeeAccount"_s,
          u"Txt_CheckTakerBank"_s, u"Txt_Address2"_s, u"Lbl_Money"_s, u"Txt_Psd"_s, u"Lbl_Purpose"_s,
          u"Txt_AppendInfo"_s}},
        {"FrmProxy_gn", {}, false},
        {"FrmAgriPorxy_fo", remitterPayee + QStringList{u"Txt_Psd"_s}},
        {"Frm_JT_Proxy", remitterPayee},
        {"FrmConsign",
         {u"Txt_RemitterFullName"_s, u"Lbl_RemitterAccount"_s, u"Txt_CityOut"_s, u"Txt_RemitterBank"_s,
          u"Txt_PayeeFullName"_s, u"Lbl_PayeeAccount"_s, u"Txt_CityIn"_s, u"Txt_PayeeBank"_s,
          u"Lbl_Money"_s}},
        {"FrmConsign1", {}, false},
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
        {"social_security", {u"Txt_Found"_s, u"Lbl_Money"_s, u"Txt_Reason"_s}, false},
        {"Frm_gfproxy", numbered({u"Txt_type"_s, u"Txt_price"_s, u"Txt_num"_s}) +
                            QStringList{u"Lbl_Money"_s, u"Txt_backup"_s}},
        {"Frm_MSbuy", numbered({u"Txt_type"_s, u"Txt_num"_s, u"Txt_begin"_s, u"Txt_end"_s}) +
                          QStringList{u"Txt_backup"_s}},
    };
    return a;
}

TEST_F(WindowPlaces, BoxesOfSeveralLinesWrapTheirTextAndEnterStartsNoLine) {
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
            // It wraps its text over its lines, but Enter starts none, as in a line box: the page and the
            // record keep the text on one line, and a line she started would show only on the screen. Tab
            // still moves on to the next control.
            EXPECT_TRUE(area->tabChangesFocus()) << box.toStdString();
            if (area->isReadOnly())
                continue; // the program writes it, and the cashier nothing (test_program_boxes.cpp)
            const bool number = dynamic_cast<ui::NumberBox*>(ui::BoxKind::of(area));
            const bool digits = number || dynamic_cast<ui::DatePartBox*>(ui::BoxKind::of(area));
            area->setPlainText(digits ? u"1"_s : u"A"_s);
            area->moveCursor(QTextCursor::End);
            msgs.clear();
            const int beeps = msgs.beeps;
            QTest::keyClick(area, Qt::Key_Return);
            QTest::keyClicks(area, digits ? u"2"_s : u"B"_s);
            afterEvents();
            EXPECT_EQ(w->textOf(box), digits ? u"12"_s : u"AB"_s) << box.toStdString();
            EXPECT_TRUE(msgs.shown.isEmpty()) << box.toStdString();
            EXPECT_EQ(msgs.beeps - beeps, 0) << box.toStdString();
        }
        // No other box is one of several lines.
        if (a.onlyThese) {
            for (const QPlainTextEdit* area : w->findChildren<QPlainTextEdit*>())
                EXPECT_TRUE(a.boxes.contains(controlOf(area)))
                    << controlOf(area).toStdString() << " takes several lines";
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

// ---------------------------------------------------------------------------------------------
// Numbers printed one character a cell

struct CellNumber {
    const char* window;
    QString typed;     // the box the number is typed into
    QStringList shown; // where the voucher shows it (the typed box itself, or labels spreading it)
    // The box keeps its form's width and scrolls as the number is typed: widened, it would take its window
    // past the screen's edge further than the window's form does.
    bool scrollsAsTyped = false;
};

// Every window that prints a number one character a cell has its row.
const QList<CellNumber>& cellNumbers() {
    static const QList<CellNumber> n{
        {"FrmReckon_wuhan", u"Txt_code_in"_s, {u"Txt_CheckC"_s, u"Txt_CheckCode"_s}},
        {"FrmCheckBook", u"Cmb_ID"_s, {u"Lbl_ID"_s}, true},
        {"FrmTeleCredence", u"Txt_Psd"_s, {u"Txt_Psd"_s}},
        {"Frm_Load", u"Txt_Psd"_s, {u"Txt_Psd"_s}},
        {"Frmcheck_js", u"Txt_Psd"_s, {u"Txt_Psd"_s}},
        {"Frm_JT_Proxy", u"Text1"_s, {u"Txt_Psd"_s}},
    };
    return n;
}

// The longest number a box takes, in digits, shows whole as it is typed (where its window has the room)
// and on the voucher: the box it is typed into and a box showing it in their own sizes, a label spreading
// it with every digit in sight.
TEST_F(WindowPlaces, EveryNumberPrintedACellAtATimeShowsWhole) {
    QSet<QString> listed;
    for (const CellNumber& n : cellNumbers()) {
        SCOPED_TRACE(n.window);
        listed.insert(QString::fromUtf8(n.window));
        auto w = open(QString::fromUtf8(n.window));
        ASSERT_TRUE(w);
        w->show();
        const int most = engine::boxLimits(w->design()).value(n.typed);
        ASSERT_GT(most, 0);
        ASSERT_LT(most, textLength::Line) << "a number the form prints has a limit of its own";
        QMap<QString, double> sizes;
        for (const QString& s : n.shown)
            sizes[s] = w->control(s)->font().pointSizeF();
        QWidget* typed = w->control(n.typed);
        auto* combo = qobject_cast<QComboBox*>(typed);
        const QString digits(most, u'8');
        QTest::keyClicks(combo ? combo->lineEdit() : typed, digits + u"8"_s); // one more is refused
        EXPECT_EQ(w->textOf(n.typed), digits);
        for (const QString& s : n.shown) {
            SCOPED_TRACE(s.toStdString());
            QWidget* c = w->control(s);
            if (auto* box = qobject_cast<QLineEdit*>(c)) {
                EXPECT_EQ(scrolledBy(box, digits, u"8"_s), 0);
                EXPECT_EQ(box->font().pointSizeF(), sizes[s]);
            } else if (auto* strip = qobject_cast<QLabel*>(c)) {
                EXPECT_EQ(QString(strip->text()).remove(u' '), digits);
                EXPECT_LE(strip->fontMetrics().horizontalAdvance(strip->text()),
                          strip->contentsRect().width());
            } else {
                ADD_FAILURE() << "neither a box nor a label";
            }
        }
        auto* entry = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(typed);
        ASSERT_TRUE(entry) << n.typed.toStdString() << " is no line box";
        const double typedSize = entry->font().pointSizeF();
        if (!n.scrollsAsTyped) {
            EXPECT_EQ(scrolledBy(entry, digits, u"8"_s), 0)
                << n.typed.toStdString() << " scrolls as it is typed";
        }
        EXPECT_EQ(entry->font().pointSizeF(), typedSize) << n.typed.toStdString();
    }
    forEveryVoucherWindow(bankOf, [&](const QString& name, engine::VoucherForm& w) {
        for (const engine::PrintItem& i : w.design().print.items)
            if (i.kind == engine::PrintKind::Characters) {
                EXPECT_TRUE(listed.contains(name)) << "prints " << i.source.toStdString();
            }
    });
}

// A count the form limits (the number of bills) typed into a box on the voucher shows whole at its
// longest, drawn smaller where its box needs that (a text area takes the lines it needs). A box whose form
// puts its next word too close after it even for that keeps the form's width, and scrolls.
const QSet<std::pair<QString, QString>> kCountsTheFormLeavesNoRoom{
    // 张数 on deposit slip three: the form's 票据号码 starts 65 twips after the box.
    {u"FrmReckon_wuhan"_s, u"Txt_Sheet"_s},
};

TEST_F(WindowPlaces, EveryCountShowsWholeAsItIsTyped) {
    QSet<QString> withCount;
    forEveryVoucherWindow(bankOf, [&](const QString& name, engine::VoucherForm& w) {
        const QHash<QString, int> limits = engine::boxLimits(w.design());
        for (const engine::NumberBox& n : w.design().numberBoxes) {
            auto* box = qobject_cast<QLineEdit*>(w.control(n.box));
            if (!box)
                continue;
            SCOPED_TRACE(n.box.toStdString());
            withCount.insert(name);
            const int most = limits.value(n.box);
            ASSERT_GT(most, 0);
            ASSERT_LT(most, textLength::Line) << "a count has a limit of its own";
            w.show();
            const QString digits(most, u'8');
            QTest::keyClicks(box, digits + u"8"_s); // one more is refused
            EXPECT_EQ(box->text(), digits);
            if (!kCountsTheFormLeavesNoRoom.contains({name, n.box})) {
                EXPECT_EQ(scrolledBy(box, digits, u"8"_s), 0) << "scrolls as it is typed";
            }
        }
    });
    EXPECT_EQ(withCount, (QSet<QString>{u"FrmReckoning"_s, u"FrmReckon"_s, u"FrmReckon_wuhan"_s,
                                        u"frmcq_agri_reckon"_s, u"FrmReckon_gd_xy"_s}));
}

} // namespace
