#include "ChequeFixture.h"

#include "app/WindowRegistry.h"
#include "engine/VoucherForm.h"
#include "platform/ui/Twips.h"

#include <QTest>
#include <QTextCursor>
#include <QToolButton>

// The stub's date boxes are narrow: with the cursor after the last digit, the first digit must still be
// in sight (a box too narrow for its font scrolls it out and the stub reads "026").
TEST_F(ChequeTest, DateBoxesShowEveryDigit) {
    open();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    for (const char* name : {"Txt_Year", "Txt_Month", "Txt_Day"}) {
        QLineEdit* b = box(name);
        b->setFocus();
        b->end(false);
        EXPECT_EQ(b->cursorPositionAt(QPoint(4, b->height() / 2)), 0) << name;
        EXPECT_GE(b->font().pointSizeF(), 6) << name;
    }
}

// A form caption never runs under the box after it on its line (the endorsement's "身份证件名称：" has
// less room than its size needs): it is drawn smaller, never below six points.
TEST_F(ChequeTest, FormCaptionsEndBeforeTheBoxAfterThem) {
    for (const char* name : {"FrmCheck", "FrmCheck_zhuanzhang", "FrmCheckBook", "FrmCheckBook_zhuanzhang"}) {
        std::unique_ptr<QDialog> d(createWindow(QString::fromUtf8(name)));
        ASSERT_TRUE(d) << name;
        auto* preview = d->findChild<engine::VoucherPreview*>(QStringLiteral("Pic_Check"));
        ASSERT_TRUE(preview) << name;
        for (const engine::FormCaption& c : preview->form().captions) {
            const QFont f = preview->captionFont(c);
            const QRect text(tw(c.left), tw(c.top), QFontMetrics(f).horizontalAdvance(c.text),
                             QFontMetrics(f).height());
            EXPECT_GE(f.pointSizeF(), 6) << name << " " << c.text.toStdString();
            for (const QWidget* box : preview->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (box->isHidden() || qobject_cast<const QLabel*>(box) || box->x() <= text.left())
                    continue;
                EXPECT_FALSE(text.intersects(box->geometry()))
                    << name << " " << c.text.toStdString() << " under " << box->objectName().toStdString();
            }
        }
    }
}

// The picture print button shows a printer and no caption, and the picture fits the button.
TEST_F(ChequeTest, PrintButtonShowsItsPicture) {
    open();
    auto* b = find<QToolButton>("Img_Print");
    EXPECT_FALSE(b->icon().isNull());
    EXPECT_TRUE(b->text().isEmpty());
    EXPECT_EQ(b->toolTip(), QStringLiteral("打印"));
    EXPECT_LE(b->sizeHint().height(), b->height());
}

// The amount in capitals shows in full in its box: a long amount is drawn smaller, a short one at the
// layout's size, and the box's own font stays the layout's.
TEST_F(ChequeTest, CapitalsShowInFullInTheirBox) {
    open();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    auto* area = find<QPlainTextEdit>("Lbl_Money");
    const auto lastLineBottom = [area] {
        QTextCursor end(area->document());
        end.movePosition(QTextCursor::End);
        return area->cursorRect(end).bottom();
    };
    box("Txt_Money")->setText(QStringLiteral("987654321.99"));
    EXPECT_EQ(text("Lbl_Money"), QStringLiteral("玖亿捌仟柒佰陆拾伍万肆仟叁佰贰拾壹元玖角玖分"));
    EXPECT_LE(lastLineBottom(), area->viewport()->height());
    EXPECT_LT(area->document()->defaultFont().pointSizeF(), 12);
    EXPECT_EQ(area->font().pointSizeF(), 12);
    box("Txt_Money")->setText(QStringLiteral("12"));
    EXPECT_EQ(area->document()->defaultFont().pointSizeF(), 12);
}

// A long payee name shows in full in the cheque's box, from its first character: it is drawn smaller;
// a short one keeps the box's size.
TEST_F(ChequeTest, LongPayeeShowsInFullOnTheCheque) {
    open();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QLineEdit* b = box("Lbl_Payee");
    const double size = b->font().pointSizeF();
    const QString name = QStringLiteral("北京星河科技发展股份有限公司海淀第一分公司");
    combo("Cmb_Payee")->setText(name);
    ASSERT_EQ(b->text(), name);
    EXPECT_EQ(b->cursorPositionAt(QPoint(4, b->height() / 2)), 0);
    EXPECT_LE(b->fontMetrics().horizontalAdvance(name), b->width() - 8);
    EXPECT_LT(b->font().pointSizeF(), size);
    combo("Cmb_Payee")->setText(QStringLiteral("甲公司"));
    EXPECT_EQ(b->font().pointSizeF(), size);
}
