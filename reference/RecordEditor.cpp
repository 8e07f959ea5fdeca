#include "reference/RecordEditor.h"

#include "app/ModulePubvar.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/ui/boxes/InputFilter.h"
#include "platform/ui/messages/Messages.h"
#include "reference/EditorGrid.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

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
    refgrid::onGridPick(m_grid, [this] { gridClick(); });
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
    m_loaded = false;
    m_ids.clear();
    showTopic();
    // A table that cannot be read is told; the editor may go while she reads it (taken along by its
    // owner), and then nothing more of it is done.
    const QPointer<RecordEditor> stands(this);
    // The table name is one of the window's own, never a typed text.
    const QString table = db::quotedName(m_table);
    if (auto ids = openCursor(QStringLiteral("select 编号 from %1 order by 编号").arg(table))) {
        while (ids->next())
            m_ids << ids->integer(0);
        m_loaded = ids->error().isEmpty();
        if (!m_loaded) {
            showSqlError(ids->error());
            if (!stands)
                return;
            m_ids.clear();
        }
    }
    if (!stands)
        return;
    QStringList fields;
    for (const GridColumn& c : m_columns)
        if (!c.field.isEmpty())
            fields << db::quotedName(c.field);
    if (m_loaded && !fields.isEmpty()) {
        auto lookup = openCursor(
            QStringLiteral("select %1 from %2 where 编号 = ?").arg(fields.join(QStringLiteral(", ")), table),
            {qint64(0)});
        if (!stands)
            return;
        m_lookup = std::move(lookup);
    }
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

void RecordEditor::fillGrid() {
    showTopic();
    refgrid::showRows(m_grid, int(m_ids.size()),
                      [this](int first, int count) { return rowTexts(first, count); });
    showSelection();
}

void RecordEditor::showSelection() {
    refgrid::showCurrentRow(m_grid, SelectedId > 0 ? int(m_ids.indexOf(SelectedId)) + 1 : 0);
}

QVector<QStringList> RecordEditor::rowTexts(int first, int count) const {
    db::ReadTransaction reading(pub().Conn.get());
    QVector<QStringList> rows;
    rows.reserve(count);
    for (int r = first; r < first + count && r < m_ids.size(); ++r) {
        // A row no longer stored shows empty cells.
        const bool found = m_lookup && m_lookup->bind({m_ids[r]}) && m_lookup->next();
        QStringList texts;
        int read = 0;
        for (const GridColumn& c : m_columns)
            texts << (c.field.isEmpty() ? c.fixedText : found ? m_lookup->text(read++) : QString());
        if (found)
            m_lookup->finish();
        rows << texts;
    }
    return rows;
}

std::unique_ptr<db::Recordset> RecordEditor::storedRow(qint64 id) const {
    return runSql(QStringLiteral("select * from %1 where 编号 = ?").arg(db::quotedName(m_table)), {id});
}

std::unique_ptr<db::Recordset> RecordEditor::pickedRowAsShown() {
    db::Recordset::Outcome found = db::Recordset::Outcome::Failed;
    QString error;
    if (auto rs = db::rowAsShown(pub().Conn.get(), m_table, kId, SelectedId, shownFields(), m_shown, &found,
                                 &error))
        return rs;
    if (found == db::Recordset::Outcome::Failed)
        showSqlError(error);
    else
        readAgain(found);
    return nullptr;
}

QStringList RecordEditor::shownFields() const {
    QStringList fields;
    for (const GridColumn& c : m_columns)
        if (!c.field.isEmpty())
            fields << c.field;
    return fields;
}

QStringList RecordEditor::shownTexts(const db::Recordset& row) const {
    QStringList texts;
    for (const QString& f : shownFields())
        texts << row.text(f);
    return texts;
}

void RecordEditor::readAgain(db::Recordset::Outcome found) {
    // Gone while she reads it, or while the table read again is told as unreadable, the editor is left
    // alone.
    const QPointer<RecordEditor> stands(this);
    say(rowChangedMessage(found == db::Recordset::Outcome::RowGone));
    if (!stands)
        return;
    const qint32 id = SelectedId;
    load(m_columns, m_subject);
    if (!stands)
        return;
    if (const int r = int(m_ids.indexOf(id)) + 1; r > 0) {
        refgrid::showCurrentRow(m_grid, r);
        pickRow(r);
    }
}

void RecordEditor::gridClick() {
    pickRow(refgrid::currentRow(m_grid));
}

void RecordEditor::pickRow(int r) {
    if (r <= 0 || m_idColumn < 0) {
        say(QStringLiteral("没有选择记录！"));
        return;
    }
    QStringList shown;
    for (int c = 0; c < m_columns.size(); ++c) {
        const QString text = refgrid::cellText(m_grid, r, c);
        if (m_columns[c].box)
            m_columns[c].box->setText(text);
        if (!m_columns[c].field.isEmpty())
            shown << text;
    }
    bool ok = false;
    const qint32 id = refgrid::cellText(m_grid, r, m_idColumn).toInt(&ok);
    if (!ok) {
        const QPointer<RecordEditor> stands(this);
        say(QStringLiteral("没有选择记录！"));
        if (stands)
            showSelection();
        return;
    }
    SelectedId = id;
    m_shown = shown;
    afterPick();
}

void RecordEditor::addRecord() {
    for (const GridColumn& c : m_columns)
        if (c.box)
            c.box->clear();
    SelectedId = 0;
    showSelection();
    afterClear();
}

bool RecordEditor::writeBoxes(db::Recordset& rs, bool) {
    for (const GridColumn& c : m_columns)
        if (c.box && !c.field.isEmpty())
            rs.setValue(c.field, c.box->text());
    return true;
}

bool RecordEditor::writeRow(db::Recordset& rs, bool adding) {
    // The grid reads the stored row again afterwards, so a refused or failed write shows nothing new.
    if (!writeBoxes(rs, adding))
        return false;
    switch (const db::Recordset::Outcome written = rs.updateUnchanged()) {
    case db::Recordset::Outcome::Done:
        say(QStringLiteral("数据保存成功！"));
        return true;
    case db::Recordset::Outcome::Failed:
        say(QStringLiteral("数据保存失败：") + rs.lastError());
        return false;
    default:
        readAgain(written);
        return false;
    }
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
        ui::sayWhy(nameBox, m_rule.emptyMessage, MessageTitle);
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
    if (!m_loaded)
        return;
    trimBoxes();
    if (!saveAllowed())
        return;
    const QString subject = m_subject->text();
    // The editor may go while she reads a question or what became of the save (taken along by its owner):
    // asked, it writes nothing; told, nothing more of it is touched.
    const QPointer<RecordEditor> stands(this);
    if (SelectedId <= 0) {
        if (!ask(QStringLiteral("是否增加") + subject + QStringLiteral("记录？")) || !stands)
            return;
        // An empty read of the table gives the new row its fields.
        if (auto rs = runSql(QStringLiteral("select * from %1 where 0").arg(db::quotedName(m_table)))) {
            rs->addNew();
            if (writeRow(*rs, true) && stands)
                m_ids << rs->value(kId).toLongLong();
        }
        if (stands)
            fillGrid();
        return;
    }
    if (!ask(QStringLiteral("是否修改") + subject + QStringLiteral("这条记录？")) || !stands)
        return;
    // Only the row the boxes were filled from is written: never one changed, deleted or replaced by
    // another program since it was picked.
    if (auto rs = pickedRowAsShown(); rs && writeRow(*rs, false) && stands) {
        // The row as now stored is what a second save changes again.
        if (auto saved = storedRow(SelectedId); saved && !saved->isEOF())
            m_shown = shownTexts(*saved);
    }
    if (stands)
        fillGrid();
}

QString RecordEditor::deleteRefusal() const {
    return {};
}

void RecordEditor::deleteRecord() {
    // As a save: gone while she is asked, the editor deletes nothing; gone while she is told, it is left
    // alone.
    const QPointer<RecordEditor> stands(this);
    const QString refusal = deleteRefusal();
    if (!stands)
        return;
    if (!refusal.isEmpty()) {
        say(refusal);
    } else if (!m_loaded || m_ids.isEmpty()) {
        say(QStringLiteral("数据库中没有记录，不能删！"));
    } else if (SelectedId <= 0) {
        say(QStringLiteral("没有选择记录！"));
    } else if (ask(QStringLiteral("是否删除 ") + m_subject->text() + QStringLiteral(" 记录？")) && stands) {
        // As a save, a deletion takes only the row that was picked.
        if (auto rs = pickedRowAsShown()) {
            switch (const db::Recordset::Outcome removed = rs->removeUnchanged()) {
            case db::Recordset::Outcome::Done:
                m_ids.removeAll(SelectedId);
                break;
            case db::Recordset::Outcome::Failed:
                say(QStringLiteral("删除记录失败：") + rs->lastError());
                break;
            default:
                readAgain(removed);
            }
        }
        if (stands)
            fillGrid();
    }
    if (!stands)
        return;
    SelectedId = 0;
    showSelection();
}

void RecordEditor::unload() {
    // The grid shows empty rows from here on; the statement lets go of the database.
    m_lookup.reset();
}

void RecordEditor::done(int r) {
    unload();
    QDialog::done(r);
}
