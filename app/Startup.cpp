#include "app/Startup.h"

#include "app/ModulePubvar.h"
#include "platform/ui/Messages.h"

#include <QApplication>

int runProgram(QApplication& app) {
    QString error;
    pub().Conn = openConnection(&error);
    if (!pub().Conn) ui::inform(QStringLiteral("初始化数据失败！"), MessageTitle);
    return app.exec();
}
