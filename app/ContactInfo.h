#pragma once

#include <QString>
#include <QStringList>

// The maker's service contacts, supplied with the product in one resource file.
struct ContactInfo {
    QString company;
    QString web;
    QString email;
    QString qq;
    QString telephone;
    QStringList mobiles;
};

const ContactInfo& contactInfo();
