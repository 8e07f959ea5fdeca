#include "app/FrmCalender.h"

#include "app/ClickLabel.h"
#include "app/LunarCalendar.h"
#include "platform/ui/FixedWindow.h"
#include "platform/ui/FontFit.h"
#include "platform/ui/ScreenFonts.h"
#include "platform/ui/Twips.h"

#include <QCalendarWidget>
#include <QLineEdit>

FrmCalender::FrmCalender(QWidget* parent, QDate today) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCalender"));
    setWindowTitle(QStringLiteral("农历工具"));
    ui::fixWindowSize(this, 4995, 4725);

    MonthView1 = new QCalendarWidget(this);
    MonthView1->setObjectName(QStringLiteral("MonthView1"));
    MonthView1->setDateRange(QDate(1753, 1, 1), QDate(2020, 12, 31));
    MonthView1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    MonthView1->setLocale(QLocale(QLocale::Chinese, QLocale::China));
    placeTw(MonthView1, 480, 360, 4065, 2370);

    Lbl_Calender = new QLabel(QStringLiteral("转换后所得的农历："), this);
    Lbl_Calender->setObjectName(QStringLiteral("Lbl_Calender"));
    QFont f = ui::withScreenFace(font(), QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(12);
    f.setBold(true);
    Lbl_Calender->setFont(f);
    Lbl_Calender->setForegroundRole(QPalette::Highlight);
    placeTw(Lbl_Calender, 600, 3000, 2415, 375);

    Txt_Calender = new QLineEdit(this);
    Txt_Calender->setObjectName(QStringLiteral("Txt_Calender"));
    Txt_Calender->setReadOnly(true);
    Txt_Calender->setEnabled(false);
    f.setPointSizeF(9.75);
    Txt_Calender->setFont(f);
    QPalette pal = Txt_Calender->palette();
    pal.setColor(QPalette::Disabled, QPalette::Text, pal.color(QPalette::Active, QPalette::Highlight));
    Txt_Calender->setPalette(pal);
    placeTw(Txt_Calender, 480, 3720, 4095, 495);

    Label1 = new ClickLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    placeTw(Label1, 4800, 0, 495, 495);

    connect(MonthView1, &QCalendarWidget::clicked, this, [this](QDate) { showLunarDate(); });
    connect(Label1, &ClickLabel::clicked, this, &QDialog::reject);

    // The calendar cannot go past its last date, nor the table past its last day: the text is today's
    // lunar date where the table has it, and otherwise says that today is past the table, never the
    // lunar date of the calendar's last date as if it were today's.
    MonthView1->setSelectedDate(today);
    if (today > LunarLastDay)
        showText(QStringLiteral("今天已超出农历表的范围(至") + LunarLastDay.toString(u"yyyy-MM-dd") +
                 QStringLiteral(")"));
    else
        showText(lunarDateText(today));
}

void FrmCalender::showLunarDate() {
    showText(lunarDateText(MonthView1->selectedDate()));
}

void FrmCalender::showText(const QString& text) {
    QFont f = Txt_Calender->font();
    f.setPointSizeF(9.75);
    Txt_Calender->setFont(fontToFit(f, text, Txt_Calender->width() - 12));
    Txt_Calender->setText(text);
    Txt_Calender->setCursorPosition(0);
}
