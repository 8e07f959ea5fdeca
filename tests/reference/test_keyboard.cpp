// Every reference editor's grid by the keyboard: the row a key moves to is picked as a click picks it,
// and it is the row that 删除记录 and 保存记录 act on; the highlight stays on the row they act on; Tab
// leaves the grid.
#include "GridEditors.h"

namespace {

class EditorKeyboard : public GridEditorTest {};

TEST_P(EditorKeyboard, TheRowTheKeysMoveToIsTheRowTheButtonsActOn) {
    const GridEditorCase& k = GetParam();
    w = openWindow(k.window);
    ASSERT_TRUE(w);
    const int rows = rowsOf(grid());
    ASSERT_GT(rows, 20);
    // The focus alone marks no row; the first key moves to the first row and picks it.
    grid()->setFocus();
    EXPECT_FALSE(grid()->currentIndex().isValid());
    key(Qt::Key_Down);
    EXPECT_EQ(subject(), subjectOfRow(1));
    EXPECT_EQ(highlighted(), 1);

    // Ctrl+End moves to the last row, Up to the one above it: each picks its row into the boxes.
    key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(subject(), subjectOfRow(rows));
    key(Qt::Key_Up);
    EXPECT_EQ(subject(), subjectOfRow(rows - 1));
    EXPECT_EQ(highlighted(), rows - 1);
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();

    if (k.deletes) {
        const QString gone = idOfRow(rows - 1), kept = idOfRow(rows), named = subjectOfRow(rows - 1);
        press(w.get(), "Btn_Delete");
        EXPECT_EQ(msgs.texts(), QStringList{S("是否删除 ") + named + S(" 记录？")});
        EXPECT_TRUE(stored(k.subjectColumn, gone).isEmpty()) << "the row moved to was not deleted";
        EXPECT_FALSE(stored(k.subjectColumn, kept).isEmpty()) << "the last row was deleted";
        EXPECT_EQ(rowsOf(grid()), rows - 1);
        // Nothing is selected after a deletion, and nothing is highlighted.
        EXPECT_EQ(highlighted(), 0);
        msgs.clear();
    }

    // Ctrl+Home and Down: the second row is the one 保存记录 changes, and it stays highlighted.
    key(Qt::Key_Home, Qt::ControlModifier);
    key(Qt::Key_Down);
    const QString id = idOfRow(2);
    const QString before = subject();
    EXPECT_EQ(before, subjectOfRow(2));
    child<QLineEdit>(w.get(), k.editBox)->setText(S(k.editText));
    press(w.get(), "Command1");
    ASSERT_FALSE(msgs.shown.isEmpty());
    EXPECT_EQ(msgs.shown.first().text, S(k.saveAsk).arg(subject()));
    EXPECT_EQ(msgs.last(), S("数据保存成功！"));
    EXPECT_EQ(stored(k.editColumn, id), S(k.editText));
    EXPECT_EQ(idOfRow(2), id);
    EXPECT_EQ(highlighted(), 2);
    // The next key goes on from there.
    msgs.clear();
    key(Qt::Key_Down);
    EXPECT_EQ(subject(), subjectOfRow(3));
    // Tab leaves the grid for the next control and picks nothing.
    key(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), grid());
    EXPECT_EQ(subject(), subjectOfRow(3));
    EXPECT_EQ(highlighted(), 3);
}

INSTANTIATE_TEST_SUITE_P(Editors, EditorKeyboard, ::testing::ValuesIn(kGridEditors),
                         [](const auto& info) { return std::string(info.param.window); });

} // namespace
