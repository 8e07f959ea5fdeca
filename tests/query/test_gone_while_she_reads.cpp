// 查询统计 taken away while one of its messages is read or its file is chosen (deleted, or with the main
// window that holds it, as when the desktop's session ends): a question she is asked as it goes deletes
// nothing, a file chosen as it goes is not written, and after what she is told nothing more of the window is
// touched. Run under the sanitizers, anything done with a window that has gone is reported.
#include "platform/shell/Shell.h"
#include "tests/query/QueryFixture.h"
#include "tests/support/ActingFileDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <functional>

namespace {

class GoneWhileSheReads : public QueryFixture {
  protected:
    ActingFileDialogs dialogs;
    shell::ScopedRecordingShell desktop;
};

// Each act on a listed cheque, the window deleted under the last of the messages it tells (under its file
// dialog where it tells none): the cheque stays stored and nothing is exported.
TEST_F(GoneWhileSheReads, TheQueryTakenAwayUnderItsMessageDoesNothingMore) {
    const QString bank = QStringLiteral("中国工商银行");
    const QString file = QDir(prog.dir()).filePath(QStringLiteral("out.xlsx"));
    const QString asked = QStringLiteral("是否删除  中国工商银行  这条记录？");
    const struct {
        const char* act;
        QStringList told;
        std::function<void()> start;
    } acts[] = {
        {"a deletion asked", {asked}, [&] { deleteConfirmed(); }},
        {"a record changed elsewhere told",
         {asked, QStringLiteral("该记录已被其它程序修改，已重新读入，请重新编辑！")},
         [&] {
             prog.exec(QStringLiteral("update checkinfo set 号码 = '9' where 开户银行 = ?"), {bank});
             deleteConfirmed();
         }},
        {"the export's file chosen",
         {},
         [&] {
             dialogs.answers = {file};
             click("Cmd_Excel");
         }},
    };
    for (const auto& a : acts) {
        SCOPED_TRACE(a.act);
        prog.exec(QStringLiteral("delete from checkinfo"));
        addCheque(bank, QStringLiteral("1"), QStringLiteral("20120101"), QStringLiteral("10"),
                  QStringLiteral("admin"));
        const int cheques = prog.count(QStringLiteral("checkinfo"));
        open();
        query();
        clickRow(1);
        const QPointer<QDialog> watched(win.get());
        msgs.clear();
        msgs.whileOpen = [&] {
            if (msgs.shown.size() == a.told.size())
                win.reset();
        };
        dialogs.whileChoosing = [&] { win.reset(); };
        a.start();
        msgs.whileOpen = nullptr;
        dialogs.whileChoosing = nullptr;
        EXPECT_FALSE(watched);
        EXPECT_EQ(msgs.texts(), a.told);
        EXPECT_EQ(prog.count(QStringLiteral("checkinfo")), cheques) << "deleted for a window that had gone";
        EXPECT_FALSE(QFileInfo::exists(file)) << "exported for a window that had gone";
        EXPECT_TRUE(desktop.opened.isEmpty());
    }
}

// Taken along by the main window while its load tells her that a list cannot be read (the operators' or
// the banks'), the window is not given to the main window, and nothing more of it is done.
TEST_F(GoneWhileSheReads, TheQueryTakenAwayWhileItsLoadTellsIsNotOpened) {
    for (const char* table : {"userMin", "ProxyInfo"}) {
        SCOPED_TRACE(table);
        const QString name = QString::fromLatin1(table);
        prog.exec(QStringLiteral("alter table %1 rename to gone").arg(name));
        msgs.clear();
        EXPECT_TRUE(notOpenedWhenTheMainWindowGoesAtItsLoad(QStringLiteral("FrmQuery"), msgs));
        ASSERT_EQ(msgs.shown.size(), 1);
        EXPECT_TRUE(msgs.last().startsWith(QStringLiteral("查询错误："))) << msgs.last().toStdString();
        prog.exec(QStringLiteral("alter table gone rename to %1").arg(name));
    }
}

} // namespace
