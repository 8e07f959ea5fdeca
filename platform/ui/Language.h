#pragma once

class QCoreApplication;

namespace ui {

// Makes every text Qt itself shows Chinese (message-box buttons, file dialogs, calendars): the zh_CN
// locale becomes the default and Qt's own zh_CN translations are loaded. False when the translations
// are not installed; the program still runs, with Qt's own words untranslated.
bool useChineseLanguage(QCoreApplication& app);

} // namespace ui
