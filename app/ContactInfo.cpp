#include "app/ContactInfo.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

const ContactInfo& contactInfo() {
    static const ContactInfo info = [] {
        Q_INIT_RESOURCE(contact);
        ContactInfo c;
        QFile f(QStringLiteral(":/contact/contact.json"));
        if (!f.open(QIODevice::ReadOnly))
            return c;
        const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
        c.company = o.value(QStringLiteral("company")).toString();
        c.web = o.value(QStringLiteral("web")).toString();
        c.email = o.value(QStringLiteral("email")).toString();
        c.qq = o.value(QStringLiteral("qq")).toString();
        c.telephone = o.value(QStringLiteral("telephone")).toString();
        for (const QJsonValue& m : o.value(QStringLiteral("mobiles")).toArray())
            c.mobiles << m.toString();
        return c;
    }();
    return info;
}
