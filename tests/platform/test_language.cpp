/*
 * Checks that Qt's built-in texts come out in Chinese, that the file dialog formats its columns
 * the same way, and that a yes/no question can default to No. choose() and show() block until
 * their window closes, so the tests around them first queue a callback that inspects the window
 * and then closes it. What the callback saw stays in locals captured by reference and is checked
 * after the call returns. No test here installs a language or locale, so both must already be in
 * place.
 */
#include "platform/ui/keyboard/Keyboard.h"
#include "platform/ui/messages/FileDialogs.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

// Qt's own words are Chinese like every other word of the program.
TEST(Language, QtsOwnWordsAreChinese) {
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));

    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    // Only the start is compared, as Qt's text may go on with a mnemonic, as in 是(&Y).
    EXPECT_TRUE(box.button(QMessageBox::Yes)->text().startsWith(QStringLiteral("是")));
    EXPECT_TRUE(box.button(QMessageBox::No)->text().startsWith(QStringLiteral("否")));

    EXPECT_EQ(QLocale().language(), QLocale::Chinese);
    QCalendarWidget calendar;
    EXPECT_EQ(calendar.locale().monthName(1), QStringLiteral("一月"));
}

// The file dialogs list a file's size, kind and time as the program's locale writes them, not the
// system's (whose words and months are English on a system without a locale).
TEST(Language, TheFileDialogListsFilesInChinese) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("周一.db"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(QByteArray(300, 'x')), 300);
        // Buffered bytes must reach the file before its time is set, since a later write would
        // change the modification time again.
        f.flush();
        const QDateTime modified(QDate(2024, 12, 5), QTime(9, 7, 2));
        ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("子目录")));
    QStringList file;
    QStringList folder;
    // Queued before choose() blocks, so it runs once the dialog's own event loop is turning.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_TRUE(view);
        QDeadlineTimer loaded(10000);
        // The listing fills in while events are processed, so the rows are read again on each pass
        // until both entries appear or ten seconds are over.
        while ((file.isEmpty() || folder.isEmpty()) && !loaded.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            const QAbstractItemModel* m = view->model();
            const QModelIndex root = view->rootIndex();
            for (int r = 0; r < m->rowCount(root); ++r) {
                QStringList row;
                for (int c = 0; c < 4; ++c)
                    row << m->index(r, c, root).data().toString();
                if (row[0] == QStringLiteral("周一.db"))
                    file = row;
                else if (row[0] == QStringLiteral("子目录"))
                    folder = row;
            }
        }
        dialog->reject();
    });
    ui::FileDialogRequest request;
    request.filter = QStringLiteral("数据文件(.db) (*.db)");
    request.initialName = path;
    EXPECT_TRUE(ui::QtFileDialogs().choose(request).isEmpty());
    // If the wait ran out, the list is still empty, and stopping here keeps the indexing below in
    // range.
    ASSERT_EQ(file.size(), 4);
    EXPECT_EQ(file[1], QStringLiteral("300 字节"));
    // The day stays unpadded, the hour and minute take two digits, and the 2 seconds are dropped.
    EXPECT_EQ(file[3], QStringLiteral("2024/12/5 09:07"));
    ASSERT_EQ(folder.size(), 4);
    EXPECT_EQ(folder[1], QString());
    EXPECT_EQ(folder[2], QStringLiteral("文件夹"));
}

// A question whose safe answer is No: Enter and Esc both give No.
TEST(Messages, AQuestionWhoseDefaultIsNo) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        QString defaultButton;
        // Once she could have read it: a key in its first half second is no answer.
        whenMessageIsUp(ui::kReadingStartMs + 100, [&](QWidget* message) {
            auto* box = qobject_cast<QMessageBox*>(message);
            ASSERT_TRUE(box);
            defaultButton = box->defaultButton()->text();
            QTest::keyClick(box, key);
        });
        EXPECT_EQ(ui::QtMessages().show(QStringLiteral("是否恢复？"), QStringLiteral("标题"),
                                        ui::Buttons::YesNoDefaultNo, ui::Icon::Question),
                  ui::Answer::No);
        EXPECT_TRUE(defaultButton.startsWith(QStringLiteral("否")));
    }
}
