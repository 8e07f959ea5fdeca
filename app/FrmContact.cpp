#include "app/FrmContact.h"

#include "app/ClickLabel.h"
#include "app/ContactInfo.h"
#include "platform/shell/Shell.h"
#include "platform/ui/FixedWindow.h"
#include "platform/ui/FontFit.h"
#include "platform/ui/ScreenFonts.h"
#include "platform/ui/Twips.h"

#include <QFontMetrics>
#include <algorithm>

FrmContact::FrmContact(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmContact"));
    setWindowTitle(QStringLiteral("联系我们"));
    ui::fixWindowSize(this, 5880, 4680);

    const ContactInfo& c = contactInfo();
    const struct {
        const char* name;
        QString text;
        const char* face;
        double size;
        int left, top, width, height;
    } labels[] = {
        {"Label2", c.company, "MS Sans Serif", 18, 360, 480, 5055, 495},
        {"Label3", QStringLiteral("网址：") + c.web, "宋体", 12, 480, 1320, 5295, 375},
        {"Label1", QStringLiteral("服务邮箱：") + c.email, "MS Sans Serif", 12, 480, 1920, 4335, 375},
        {"Label4", QStringLiteral("服务QQ：") + c.qq, "MS Sans Serif", 12, 480, 2520, 4335, 375},
        {"Label5", QStringLiteral("服务电话：") + c.telephone, "MS Sans Serif", 12, 480, 3120, 4335, 375},
        {"Label6", QStringLiteral("服务手机：") + c.mobiles.join(QLatin1Char(' ')), "MS Sans Serif", 12, 480,
         3840, 4335, 375},
    };
    for (const auto& l : labels) {
        auto* label = new ClickLabel(l.text, this);
        label->setObjectName(QString::fromLatin1(l.name));
        placeTw(label, l.left, l.top, l.width, l.height);
        QFont f = ui::withScreenFace(font(), QString::fromUtf8(l.face));
        f.setPointSizeF(l.size);
        // A label too narrow for its text in its size is widened in place, as far as the window reaches;
        // only a text the window cannot hold is made smaller, so that it is never cut.
        const int wanted = QFontMetrics(f).horizontalAdvance(l.text) + 1;
        label->resize(std::clamp(wanted, label->width(), std::max(label->width(), width() - label->x())),
                      label->height());
        label->setFont(fontToFit(f, l.text, label->width()));
        if (QLatin1String(l.name) == QLatin1String("Label2") ||
            QLatin1String(l.name) == QLatin1String("Label3")) {
            label->setCursor(Qt::PointingHandCursor);
            connect(label, &ClickLabel::clicked, this, &FrmContact::openWebPage);
        }
    }
}

void FrmContact::openWebPage() {
    shell::shell().openUrl(contactInfo().web);
}
