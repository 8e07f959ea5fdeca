#include "reference/RecordEditor.h"

#include "app/ModulePubvar.h"
#include "platform/db/Connection.h"
#include "platform/ui/Messages.h"
#include "reference/EditorGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {
const QString kId = QStringLiteral("编号");
void say(const QString& text) {
    ui::inform(text, MessageTitle);
}
bool ask(const QString& text) {
    return ui::confirm(text, MessageTitle);
}
} // namespace

RecordEditor::RecordEditor(QWidget* parent, const QString& table, const QString& gridName, int columns,
                           bool fixedFirstColumn)
    : QDialog(parent), m_table(table), m_grid(refgrid::makeGrid(this, gridName, columns, fixedFirstColumn)) {
    refgrid::onGridClick(m_grid, [this] { gridClick(); });
}

RecordEditor::~RecordEditor() {
    unload();
}

void RecordEditor::load(const QVector<GridColumn>& columns, QLineEdit* subjectBox) {
    m_columns = columns;
    m_subject = subjectBox;
    m_idColumn = -1;
    for (int c = 0; c < m_columns.size(); ++c)
        if (m_columns[c].field == kId)
            m_idColumn = c;
    SelectedId = 0;
    unload();
    showTopic();
    // The table name is one of the window's own, never a typed text.
    m_rs = runSql(QStringLiteral("select * from %1 order by 编号").arg(m_table));
    fillGrid();
}

RecordEditor::Buttons RecordEditor::makeButtons(int leftTw, int topTw, int widthTw, int stepTw, bool across) {
    int i = 0;
    const auto next = [&](const char* name, const char* text) {
        const int l = across ? leftTw + i * stepTw : leftTw;
        const int t = across ? topTw : topTw + i * stepTw;
        ++i;
        return refgrid::button(this, QString::fromUtf8(name), QString::fromUtf8(text), l, t, widthTw, 375);
    };
    const Buttons b{next("Btn_Add", "增加记录"), next("Command1", "保存记录"), next("Btn_Delete", "删除记录"),
                    next("Btn_exit", "退出")};
    connect(b.add, &QPushButton::clicked, this, [this] { addRecord(); });
    connect(b.save, &QPushButton::clicked, this, [this] { saveRecord(); });
    connect(b.del, &QPushButton::clicked, this, [this] { deleteRecord(); });
    connect(b.exit, &QPushButton::clicked, this, [this] { close(); });
    return b;
}

void RecordEditor::showTopic() {
    QVector<refgrid::Column> cols;
    for (const GridColumn& c : m_columns)
        cols.append({c.title, c.widthTw, true});
    refgrid::showTopic(m_grid, cols);
}

void RecordEditor::fillGrid(const std::function<void()>& beforeRow) {
    refgrid::fillFromRows(
        m_grid, m_rs.get(), [this] { showTopic(); }, [this](int r) { writeGridRow(r); }, beforeRow);
}

void RecordEditor::writeGridRow(int r) {
    for (int c = 0; c < m_columns.size(); ++c) {
        const GridColumn& col = m_columns[c];
        refgrid::setCell(m_grid, r, c, col.field.isEmpty() ? col.fixedText : m_rs->text(col.field));
    }
}

void RecordEditor::gridClick() {
    const int r = refgrid::currentRow(m_grid);
    if (r <= 0 || m_idColumn < 0) {
        say(QStringLiteral("没有选择记录！"));
        return;
    }
    for (int c = 0; c < m_columns.size(); ++c)
        if (m_columns[c].box)
            m_columns[c].box->setText(refgrid::cellText(m_grid, r, c));
    bool ok = false;
    const qint32 id = refgrid::cellText(m_grid, r, m_idColumn).toInt(&ok);
    if (!ok) {
        say(QStringLiteral("没有选择记录！"));
        return;
    }
    SelectedId = id;
    afterPick();
}

void RecordEditor::addRecord() {
    for (const GridColumn& c : m_columns)
        if (c.box)
            c.box->clear();
    SelectedId = 0;
    afterClear();
}

bool RecordEditor::writeBoxes(db::Recordset& rs, bool) {
    for (const GridColumn& c : m_columns)
        if (c.box && !c.field.isEmpty())
            rs.setValue(c.field, c.box->text());
    return true;
}

bool RecordEditor::writeCurrentRow(bool adding) {
    // Kept so that a refused or failed write leaves the row set as the table is.
    const QStringList& fields = m_rs->fields();
    QVector<QVariant> before;
    for (const QString& f : fields)
        before.append(m_rs->value(f));
    const auto restore = [&] {
        for (int i = 0; i < fields.size(); ++i)
            m_rs->setValue(fields[i], before[i]);
    };
    if (!writeBoxes(*m_rs, adding)) {
        restore();
        return false;
    }
    if (!m_rs->update()) {
        const QString why = m_rs->lastError();
        restore();
        say(QStringLiteral("数据保存失败：") + why);
        return false;
    }
    say(QStringLiteral("数据保存成功！"));
    return true;
}

void RecordEditor::trimBoxes() {
    // What is stored is the trimmed text, so the box shows it too and every test is made on it.
    for (const GridColumn& c : m_columns)
        if (c.box && !c.field.isEmpty() && c.box->text() != c.box->text().trimmed())
            c.box->setText(c.box->text().trimmed());
}

bool RecordEditor::saveAllowed() {
    if (m_rule.nameField.isEmpty())
        return true;
    QLineEdit* nameBox = nullptr;
    for (const GridColumn& c : m_columns)
        if (c.field == m_rule.nameField)
            nameBox = c.box;
    if (nameBox && nameBox->text().isEmpty()) {
        say(m_rule.emptyMessage);
        nameBox->setFocus();
        return false;
    }
    QStringList tests;
    QVariantList values;
    switch (m_rule.duplicates) {
    case Duplicates::Allowed:
        return true;
    case Duplicates::SameName:
    case Duplicates::SameNameAnyCase:
        if (!nameBox)
            return true;
        tests << db::quotedName(m_rule.nameField) + (m_rule.duplicates == Duplicates::SameName
                                                         ? QStringLiteral(" = ? collate binary")
                                                         : QStringLiteral(" = ? collate nocase"));
        values << nameBox->text();
        break;
    case Duplicates::SameRecord:
        for (const GridColumn& c : m_columns)
            if (c.box && !c.field.isEmpty()) {
                tests << QStringLiteral("ifnull(%1, '') = ? collate binary").arg(db::quotedName(c.field));
                values << c.box->text();
            }
        break;
    }
    values << SelectedId;
    // The table itself is asked, not the row set, so a row added elsewhere counts as well.
    auto rows = runSql(QStringLiteral("select count(*) as n from %1 where %2 and 编号 <> ?")
                           .arg(db::quotedName(m_table), tests.join(QStringLiteral(" and "))),
                       values);
    if (!rows)
        return false;
    if (rows->number(QStringLiteral("n")) > 0) {
        say(m_rule.duplicateMessage);
        return false;
    }
    return true;
}

void RecordEditor::saveRecord() {
    if (!m_rs)
        return;
    trimBoxes();
    if (!saveAllowed())
        return;
    const QString subject = m_subject->text();
    if (SelectedId <= 0) {
        if (!ask(QStringLiteral("是否增加") + subject + QStringLiteral("记录？")))
            return;
        m_rs->addNew();
        if (!writeCurrentRow(true))
            m_rs->remove(); // the new row never reached the table
        fillGrid();
        return;
    }
    if (!ask(QStringLiteral("是否修改") + subject + QStringLiteral("这条记录？")))
        return;
    bool written = false;
    fillGrid([&] {
        if (written || m_rs->value(kId).toLongLong() != SelectedId)
            return;
        written = true;
        writeCurrentRow(false);
    });
}

QString RecordEditor::deleteRefusal() const {
    return {};
}

void RecordEditor::deleteRecord() {
    const QString refusal = deleteRefusal();
    if (!refusal.isEmpty()) {
        say(refusal);
    } else if (!m_rs || m_rs->recordCount() == 0) {
        say(QStringLiteral("数据库中没有记录，不能删！"));
    } else if (SelectedId <= 0) {
        say(QStringLiteral("没有选择记录！"));
    } else if (ask(QStringLiteral("是否删除 ") + m_subject->text() + QStringLiteral(" 记录？"))) {
        m_rs->moveFirst();
        while (!m_rs->isEOF()) {
            if (m_rs->value(kId).toLongLong() != SelectedId) {
                m_rs->moveNext();
            } else if (!m_rs->remove()) {
                say(QStringLiteral("删除记录失败：") + m_rs->lastError());
                m_rs->moveNext();
            }
        }
        fillGrid();
    }
    SelectedId = 0;
}

void RecordEditor::unload() {
    if (m_rs)
        m_rs->close();
    m_rs.reset();
}

void RecordEditor::done(int r) {
    unload();
    QDialog::done(r);
}
