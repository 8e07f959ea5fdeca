// A date typed part by part, as the cashier types it: a click into its first part, the parts with Tab
// between them at her pace. On 进帐单三 Tab from the month went to the drawer's bank and the day came only
// after 备注: 2027 Tab 01 Tab 15 printed and kept 2027/01/29 and the bank 「15中国银行重庆分行」, without a
// word; on 托收凭证 and 进帐单三 her click left the cursor in the part, so her digits ran on after the old
// ones (「1213」, 20262027). A click selects the part for her typing to replace it, and Tab walks a date's
// boxes one after another as the form writes them (a Hong Kong cheque its day first), in every window.
#include "engine/VoucherForm.h"
#include "platform/ui/dates/DatePicker.h"
#include "tests/support/Controls.h"
#include "tests/support/EveryWindowFills.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <QDate>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class DatesByParts : public EveryWindowPrinting {
  protected:
    // Prints as the window stands: the page and the history row.
    std::pair<QStringList, QString> printed(engine::VoucherForm& w) {
        msgs.clear();
        const qsizetype jobs = printer.jobs.size();
        clickAt(w.control(w.design().print.printButton), QPoint(4, 4));
        afterEvents();
        EXPECT_EQ(printer.jobs.size(), jobs + 1) << msgs.texts().join(u'|').toStdString();
        return {lastPage(), lastStored(w.design())};
    }
};

class DatesByPartsEach : public EachWindow<DatesByParts> {};
EACH_WINDOW(DatesByPartsEach);

// What she types into a part of `date`: as many digits as the box shows (a year of two or four).
QString typedPart(const QWidget* box, int part, QDate date) {
    const int value = part == 0 ? date.year() : part == 1 ? date.month() : date.day();
    const qsizetype digits = std::max<qsizetype>(2, shownText(box).size());
    return QString::number(value).rightJustified(digits, u'0').right(digits);
}

// Every date she types on the picture, each clicked into at its first part and typed with Tab between its
// parts at her pace, a date whose every part differs from the one the window opens with: each part shows
// what she typed, every other box shows what the program shows for that date (its copy, its capitals), and
// nothing is said; the page and the history row are those of the date set by the program itself.
TEST_P(DatesByPartsEach, ADateTypedPartByPartLandsInItsParts) {
    inThisWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        const QList<PictureDate> dates = typedPictureDates(w);
        if (dates.isEmpty())
            return;
        const QDate today = QDate::currentDate();
        const QDate meant(today.year() + 1, today.month() % 12 + 1, today.day() == 15 ? 16 : 15);
        auto* picker = w.ctl<ui::DatePicker>(w.design().date.picker);
        const QDate opened = picker ? picker->shownDate() : QDate();
        QStringList shownAtOpen[3];
        for (const PictureDate& date : dates)
            for (int part = 0; part < 3; ++part)
                shownAtOpen[part] << shownText(date.parts[part]);

        // The date set by the program: what the boxes show then, the page and the row.
        if (picker)
            picker->setDate(meant);
        for (const PictureDate& date : dates)
            for (int part = 0; part < 3; ++part)
                w.setTextOf(date.parts[part]->objectName(), typedPart(date.parts[part], part, meant));
        const auto [page, row] = printed(w);
        const QMap<QString, QString> shownForMeant = textsOf(&w); // as the print leaves them
        if (picker)
            picker->setDate(opened);
        for (qsizetype i = 0; i < dates.size(); ++i)
            for (int part = 0; part < 3; ++part)
                w.setTextOf(dates[i].parts[part]->objectName(), shownAtOpen[part][i]);

        for (const PictureDate& date : dates) {
            SCOPED_TRACE(date.name.toStdString());
            int order[3] = {0, 1, 2};
            std::sort(order, order + 3, [&](int a, int b) {
                return date.parts[a]->mapTo(&w, QPoint()).x() < date.parts[b]->mapTo(&w, QPoint()).x();
            });
            msgs.clear();
            QWidget* first = date.parts[order[0]];
            clickAt(first, first->rect().center());
            for (int i = 0; i < 3; ++i) {
                if (i > 0)
                    pressKey(Qt::Key_Tab);
                typeAtPace(typedPart(date.parts[order[i]], order[i], meant));
            }
            afterEvents();
            for (int part = 0; part < 3; ++part)
                EXPECT_EQ(shownText(date.parts[part]), typedPart(date.parts[part], part, meant))
                    << date.parts[part]->objectName().toStdString();
            EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(u'|').toStdString();
        }
        // Every other box as the program shows that date: no digit of hers landed elsewhere.
        EXPECT_EQ(textsOf(&w), shownForMeant);
        const auto [typedPage, typedRow] = printed(w);
        EXPECT_EQ(typedPage.join(u'\n').toStdString(), page.join(u'\n').toStdString());
        EXPECT_EQ(typedRow, row);
        const bool vouchersDate = std::any_of(dates.begin(), dates.end(), [&](const PictureDate& date) {
            return date.name == w.design().date.monthBox;
        });
        if (vouchersDate && !storedDate(w.design()).isEmpty()) {
            EXPECT_EQ(storedDate(w.design()), meant.toString(u"yyyyMMdd"_s));
        }
    });
}

} // namespace
