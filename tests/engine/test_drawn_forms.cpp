// The drawn paper form of every voucher window, as a cashier sees it on the screen: no caption runs under a
// control or into another caption or across a line of the form or off the picture, the ticks' squares
// stand whole and apart, and where the form has digit cells each place caption (亿 ... 分) stands over the
// middle of its own cell, one caption a cell, at a legible size, and the cells stand whole within their row.
// The windows are opened as their first tree node opens them and shown offscreen; `build/tools/screens` draws
// the same windows into pictures to look at.
#include "app/ModulePubvar.h"
#include "app/WindowRegistry.h"
#include "engine/VoucherForm.h"
#include "engine/VoucherPreview.h"
#include "platform/ui/PostInput.h"
#include "platform/ui/Twips.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/Controls.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

using namespace Qt::StringLiterals;

// The bank each window that no tree node opens is opened for.
const QHash<QString, QString> banksOfWindowsWithoutANode{{u"FrmConsign1"_s, u"中国农业银行"_s}};

std::unique_ptr<engine::VoucherForm> open(const QString& window) {
    return openVoucherWindow(window,
                             treeBankOf(window, banksOfWindowsWithoutANode.value(window, u"中国工商银行"_s)));
}

bool isPlaceCaption(const QString& text) {
    const QString units = QString(text).remove(u' ');
    return !units.isEmpty() &&
           std::all_of(units.begin(), units.end(), [](QChar c) { return u"亿千百十万元角分"_s.contains(c); });
}

std::string describe(const engine::DrawnCaption& c) {
    QString s = u"\""_s + c.text + u"\""_s;
    if (c.cells)
        s += u" over box "_s + QString::number(c.cell) + u" of "_s + c.cells->objectName();
    return s.toStdString();
}

// A see-through label that only marks where a tick prints shows nothing a caption could hide under. Any
// other empty label shows what is typed later (the payment password), so its place counts while empty.
bool marksATick(const engine::VoucherForm& form, const QWidget* w) {
    const auto* label = qobject_cast<const QLabel*>(w);
    if (!label || !label->text().isEmpty() || !label->pixmap().isNull() || label->autoFillBackground())
        return false;
    const QList<engine::AdjusterItem>& items = form.design().adjuster.items;
    return std::any_of(items.begin(), items.end(), [&](const engine::AdjusterItem& i) {
        return i.kind == engine::ItemKind::Tick && i.preview == label->objectName();
    });
}

// The pixels a caption's letters shade (every pixel their outline reaches into: the edges are
// antialiased) with a pixel of room around them: captions that touch a box or each other count.
QRectF withMargin(const QRectF& r) {
    return QRectF(r.toAlignedRect()).adjusted(-1, -1, 1, 1);
}

// The pixels a line of the form covers, as the preview draws it (one pixel wide).
QRectF pixelsOf(const engine::FormLine& l) {
    const QPointF a(tw(l.x1), tw(l.y1)), b(tw(l.x2), tw(l.y2));
    return QRectF(a, b).normalized().adjusted(0, 0, 1, 1);
}

// Whether a caption's letters meet a line of the form: they keep a pixel from it above and below, and two
// beside them, where a divider a single pixel from the letters reads as touching them (letters stand
// about a pixel apart).
bool meets(const QRectF& letters, const engine::FormLine& l) {
    const int beside = l.x1 == l.x2 ? 2 : 1;
    return QRectF(letters.toAlignedRect()).adjusted(-beside, -1, beside, 1).intersects(pixelsOf(l));
}

std::string describe(const engine::FormLine& l) {
    return "the line " + std::to_string(l.x1) + "," + std::to_string(l.y1) + " - " + std::to_string(l.x2) +
           "," + std::to_string(l.y2);
}

} // namespace

TEST(DrawnForms, CaptionsStandClearOfTheControlsAndOverTheirCells) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    pub().CurrentUser = u"admin"_s;
    fillUnitWords();
    int windows = 0;
    for (const QString& name : registeredWindows()) {
        std::unique_ptr<engine::VoucherForm> w = open(name);
        if (!w)
            continue;
        SCOPED_TRACE(name.toStdString());
        ++windows;
        w->show();
        QApplication::processEvents();
        auto* preview = w->findChild<engine::VoucherPreview*>();
        ASSERT_TRUE(preview);
        const QRectF picture(QPointF(0, 0), QSizeF(preview->size()));
        QList<const QWidget*> controls;
        for (const QWidget* c : preview->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (c->isVisible() && !marksATick(*w, c))
                controls.append(c);

        const QList<engine::DrawnCaption> captions = preview->drawnCaptions();
        for (qsizetype i = 0; i < captions.size(); ++i) {
            const engine::DrawnCaption& c = captions[i];
            const QRectF r = withMargin(c.rect);
            EXPECT_TRUE(picture.contains(c.rect)) << describe(c) << " runs off the picture";
            EXPECT_GE(c.font.pointSizeF(), engine::VoucherPreview::smallestCaptionSize) << describe(c);
            for (const QWidget* control : controls)
                EXPECT_FALSE(r.intersects(QRectF(control->geometry())))
                    << describe(c) << " runs under " << control->objectName().toStdString();
            for (qsizetype j = i + 1; j < captions.size(); ++j)
                EXPECT_FALSE(r.intersects(captions[j].rect))
                    << describe(c) << " runs into " << describe(captions[j]);
            for (const engine::FormLine& l : preview->form().lines)
                EXPECT_FALSE(meets(c.rect, l)) << describe(c) << " meets " << describe(l);
            EXPECT_FALSE(!c.cells && isPlaceCaption(c.text)) << describe(c) << " stands over no cells";
            if (c.cells) {
                const double middle = c.baseline.x() + QFontMetricsF(c.font).horizontalAdvance(c.text) / 2;
                EXPECT_NEAR(middle, c.cellRect.center().x(), 1.0) << describe(c);
                // Clear of the box's top edge by two pixels, so the unit reads as over the box, not on it.
                EXPECT_LE(c.rect.bottom(), c.cellRect.top() - 2) << describe(c);
                EXPECT_GT(c.rect.top(), c.cellRect.top() - 2 * c.cellRect.height()) << describe(c);
            }
        }
        // The captions of the labels and ticks on the form cross none of its lines either.
        for (const QWidget* control : controls) {
            const QRect caption =
                captionRect(control) & control->geometry(); // a control paints within itself
            if (caption.isNull())
                continue;
            for (const engine::FormLine& l : preview->form().lines)
                EXPECT_FALSE(meets(caption, l))
                    << control->objectName().toStdString() << "'s caption meets " << describe(l);
        }
        // The squares of the ticks stand whole in their rows and apart from each other.
        QList<QRect> squares;
        for (const QCheckBox* tick : preview->findChildren<QCheckBox*>(Qt::FindDirectChildrenOnly)) {
            if (!tick->isVisible())
                continue;
            QStyleOptionButton option;
            option.initFrom(tick);
            const QRect square = tick->style()
                                     ->subElementRect(QStyle::SE_CheckBoxIndicator, &option, tick)
                                     .translated(tick->pos());
            EXPECT_TRUE(tick->geometry().contains(square)) << tick->objectName().toStdString() << " is cut";
            for (const QRect& other : squares)
                EXPECT_FALSE(square.adjusted(-1, -1, 1, 1).intersects(other))
                    << tick->objectName().toStdString() << " touches another tick";
            squares.append(square);
        }
        // Each amount control's boxes carry one place caption each.
        for (const ui::PostInput* cells : preview->findChildren<ui::PostInput*>(Qt::FindDirectChildrenOnly)) {
            if (!cells->isVisible())
                continue;
            QList<int> over;
            for (const engine::DrawnCaption& c : captions)
                if (c.cells == cells)
                    over.append(c.cell);
            QList<int> each;
            for (int i = 0; i < cells->cellCount(); ++i)
                each.append(i);
            EXPECT_EQ(over, each) << cells->objectName().toStdString() << " has not one place caption a box";
            // The boxes stand whole within their row: no line of the form runs through them or along their
            // edges (the control would hide it, or its edge would vanish in the line), and no other box of
            // the picture lies over any of them or their edges.
            const QRectF boxes = QRectF(cells->geometry()).adjusted(cells->cellRect(0).left(), 0, 0, 0);
            for (const engine::FormLine& l : preview->form().lines)
                EXPECT_FALSE(withMargin(boxes).intersects(pixelsOf(l)))
                    << cells->objectName().toStdString() << "'s boxes meet " << describe(l);
            for (const QWidget* control : controls)
                EXPECT_FALSE(control != cells && boxes.intersects(QRectF(control->geometry())))
                    << control->objectName().toStdString() << " lies over "
                    << cells->objectName().toStdString() << "'s boxes";
        }
    }
    EXPECT_GT(windows, 40);
}

// The deposit slips carry the bank's name between their two parts' titles. A long name fills its place to
// both ends, so the right part's title keeps a whole letter of the name's font from that place.
TEST(DrawnForms, TheDepositSlipsTitleStandsClearOfALongBankName) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    pub().CurrentUser = u"admin"_s;
    fillUnitWords();
    for (const QString& name : {u"FrmReckon"_s, u"FrmReckon_wuhan"_s, u"frmcq_agri_reckon"_s}) {
        SCOPED_TRACE(name.toStdString());
        std::unique_ptr<engine::VoucherForm> w = open(name);
        ASSERT_TRUE(w);
        w->show();
        QApplication::processEvents();
        auto* preview = w->findChild<engine::VoucherPreview*>();
        auto* bank = preview->findChild<QLabel*>(u"Lbl_bank"_s);
        ASSERT_TRUE(bank);
        const double letter = QFontMetricsF(bank->font()).height();
        const QRectF place = QRectF(bank->geometry()).adjusted(-letter, 0, letter, 0);
        bool titled = false;
        for (const engine::DrawnCaption& c : preview->drawnCaptions())
            if (c.text.contains(u"收账通知"_s)) {
                titled = true;
                EXPECT_FALSE(c.rect.intersects(place)) << describe(c);
            }
        EXPECT_TRUE(titled);
    }
}

// The printed words of a paper form the picture shows, each by the box it names where it names one: on the
// box's row before it, or in its column just over or under it. A word a form replaced or leaves out is not
// drawn at all.
TEST(DrawnForms, TheFormsWordsStandByTheBoxesTheyName) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    pub().CurrentUser = u"admin"_s;
    fillUnitWords();
    const struct {
        const char* window;
        const char* text;
        const char* box; // empty: the word names no box of its own
        QColor color;    // invalid: the form's own ink
    } words[] = {
        {"Frm_dgproxy", "流水号：", "Txt_CheckCode", {}},
        {"Frm_dgproxy", "NO.", "Txt_CheckCode", QColor(Qt::red)},
        {"Frm_dgproxy", "汇出行名称", "Txt_RemitterBank", {}},
        {"Frm_dgproxy", "汇入行名称", "Txt_CheckTakerBank", {}},
        {"Frm_dgproxy", "人民币（大写）", "Lbl_Money", {}},
        {"FrmForeign", "日", "Txt_day", {}},
        {"FrmForeign", "DAY", "Txt_day", {}},
        {"FrmForeign", "MONTH", "txt_month", {}},
        {"FrmForeign", "YEAR", "Txt_year", {}},
        {"FrmForeign", "祈付", "txt_Payee", {}},
        {"FrmForeign", "PAY TO", "", {}},
        {"FrmForeign", "或持票人", "", {}},
        {"FrmForeign", "OR BEARER", "", {}},
        {"FrmForeign", "港币", "Lbl_Money", {}},
        {"FrmForeign", "HONG KONG", "", {}},
        {"FrmForeign", "DOLLARS", "", {}},
        {"FrmXHproxy", "附加信息及用途：", "Lbl_Purpose", {}},
        {"FrmXHproxy", "支付密码", "Txt_Psd", {}},
        {"FrmXiAnProxy", "附加信息及用途：", "Lbl_Purpose", {}},
    };
    const struct {
        const char* window;
        const char* text;
    } absent[] = {
        {"Frm_dgproxy", "开户银行"},
        {"Frm_dgproxy", "人民币(大写)"},
        {"Frm_dgproxy", "No."},
        {"FrmForeign", "签名"},
    };
    std::map<QString, std::unique_ptr<engine::VoucherForm>> windows;
    const auto previewOf = [&](const char* name) -> engine::VoucherPreview* {
        std::unique_ptr<engine::VoucherForm>& w = windows[QString::fromUtf8(name)];
        if (!w) {
            w = open(QString::fromUtf8(name));
            if (!w)
                return nullptr;
            w->show();
            QApplication::processEvents();
        }
        return w->findChild<engine::VoucherPreview*>();
    };
    for (const auto& word : words) {
        SCOPED_TRACE(std::string(word.window) + " " + word.text);
        engine::VoucherPreview* preview = previewOf(word.window);
        ASSERT_TRUE(preview);
        const QList<engine::DrawnCaption> captions = preview->drawnCaptions();
        const auto c = std::find_if(captions.begin(), captions.end(), [&](const engine::DrawnCaption& d) {
            return d.text == QString::fromUtf8(word.text);
        });
        if (c == captions.end()) {
            ADD_FAILURE() << "not drawn";
            continue;
        }
        EXPECT_EQ(c->color, word.color.isValid() ? word.color : engine::VoucherPreview::formInk());
        if (*word.box == 0)
            continue;
        const QWidget* box = preview->findChild<QWidget*>(QString::fromUtf8(word.box));
        if (!box) {
            ADD_FAILURE() << "no box " << word.box;
            continue;
        }
        const QRectF b(box->geometry()), l = c->rect;
        const bool onItsRow = l.center().y() > b.top() && l.center().y() < b.bottom() &&
                              l.right() <= b.left() && b.left() - l.right() < tw(1200);
        const double above = b.top() - l.bottom(), below = l.top() - b.bottom();
        const bool inItsColumn = l.right() > b.left() && l.left() < b.right() &&
                                 ((above >= 0 && above < tw(600)) || (below >= 0 && below < tw(600)));
        EXPECT_TRUE(onItsRow || inItsColumn) << "stands away from " << word.box;
    }
    for (const auto& word : absent) {
        SCOPED_TRACE(std::string(word.window) + " " + word.text);
        engine::VoucherPreview* preview = previewOf(word.window);
        ASSERT_TRUE(preview);
        for (const engine::DrawnCaption& c : preview->drawnCaptions())
            EXPECT_NE(c.text.toStdString(), word.text);
    }
}
