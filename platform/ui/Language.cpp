/*
 * Makes Chinese the default locale and installs two translators owned by the application, a few
 * hand-written words first and Qt's catalogue after them.
 */
#include "platform/ui/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui {

namespace {

// Words Qt shows that its own Chinese catalogue lacks (the file list's kind of a folder or a drive).
class MissingQtWords : public QTranslator {
  public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        if (qstrcmp(source, "Folder") == 0 || qstrcmp(source, "File Folder") == 0)
            return QStringLiteral("文件夹");
        if (qstrcmp(source, "Drive") == 0)
            return QStringLiteral("驱动器");
        return {};
    }
    // Nothing is loaded from a file, so the base class would answer true and installTranslator
    // would announce no language change.
    bool isEmpty() const override { return false; }
};

} // namespace

bool useChineseLanguage(QCoreApplication& app) {
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    // Qt asks the translator installed last first: the catalogue wins and these words fill its
    // gaps, staying even when it fails to load.
    app.installTranslator(new MissingQtWords(&app));
    auto* qt = new QTranslator(&app);
    if (!qt->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qt;
        return false;
    }
    app.installTranslator(qt);
    return true;
}

} // namespace ui
