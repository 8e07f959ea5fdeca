/*
 * Gives the window's parts one way to size, place and report, so that their warnings look alike.
 */
#include "engine/FormSupport.h"

#include "engine/VoucherDesign.h"
#include "platform/ui/Twips.h"
#include "platform/ui/messages/Messages.h"

#include <QWidget>

namespace engine {

void setFontSize(QWidget* w, double points) {
    if (!w || points <= 0)
        return;
    QFont f = w->font();
    f.setPointSizeF(points);
    w->setFont(f);
}

void placeAt(QWidget* w, const TwipsPlace& place) {
    placeTw(w, place.left, place.top, place.width, place.height);
}

void reportDatabaseError(const QString& what, const QString& error) {
    ui::messages().show(what + error, ui::messageCaption(), ui::Buttons::Ok, ui::Icon::Warning);
}

QString tooLongMessage(const QString& what, int most) {
    // The number is filled in before the joining, so a "%1" inside `what` stays as it is.
    return what + QStringLiteral("不能超过%1个字符，请重输！").arg(most);
}

} // namespace engine
