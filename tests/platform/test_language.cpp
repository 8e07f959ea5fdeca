#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDeadlineTimer>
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
    EXPECT_TRUE(box.button(QMessageBox::Yes)->text().startsWith(QStringLiteral("是")));
    EXPECT_TRUE(box.button(QMessageBox::No)->text().startsWith(QStringLiteral("否")));

    EXPECT_EQ(QLocale().language(), QLocale::Chinese);
    QCalendarWidget calendar;
    EXPECT_EQ(calendar.locale().monthName(1), QStringLiteral("一月"));
}

// The file dialogs list a file's time as the program's locale writes it, not the system's (whose months
// are English on a system without a locale).
TEST(Language, TheFileDialogListsTimesInChinese) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("周一.db"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QDateTime modified(QDate(2024, 12, 5), QTime(9, 7, 2));
        ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_TRUE(view);
        QDeadlineTimer loaded(10000);
        QModelIndex row;
        while (!row.isValid() && !loaded.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            const QAbstractItemModel* m = view->model();
            const QModelIndex root = view->rootIndex();
            for (int r = 0; r < m->rowCount(root); ++r)
                if (m->index(r, 0, root).data().toString() == QStringLiteral("周一.db"))
                    row = m->index(r, 3, root);
        }
        shown = row.data().toString();
        dialog->reject();
    });
    ui::FileDialogRequest request;
    request.filter = QStringLiteral("数据文件(.db) (*.db)");
    request.initialName = path;
    EXPECT_TRUE(ui::QtFileDialogs().choose(request).isEmpty());
    EXPECT_EQ(shown, QStringLiteral("2024/12/5 09:07"));
}

// A question whose safe answer is No: Enter and Esc both give No.
TEST(Messages, AQuestionWhoseDefaultIsNo) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        QString defaultButton;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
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
