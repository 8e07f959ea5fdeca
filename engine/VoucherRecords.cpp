#include "engine/VoucherRecords.h"

#include "engine/Amount.h"
#include "engine/Capitals.h"
#include "engine/FormSupport.h"
#include "engine/PrintMath.h"
#include "engine/ProgramContext.h"
#include "engine/VoucherControls.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/PostInput.h"
#include "platform/ui/dates/DateJudge.h"
#include "platform/ui/dates/DatePicker.h"
#include "platform/ui/messages/Messages.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPointer>

namespace engine {

VoucherRecords::VoucherRecords(const VoucherDesign& design, VoucherControls& controls, ValueHook value)
    : m_design(design), m_controls(controls), m_value(std::move(value)) {}

void VoucherRecords::wireSaves() {
    for (const ReferenceSave& s : m_design.saves)
        if (auto* b = m_controls.ctl<QAbstractButton>(s.button))
            QObject::connect(b, &QAbstractButton::clicked, m_handlers.context(),
                             [this, s] { saveReference(s); });
}

QString VoucherRecords::standardValue(const RecordColumn& c) const {
    switch (c.source) {
    case ValueSource::Controls: {
        QString s;
        for (const QString& n : c.controls)
            s += m_controls.keptText(n);
        return s;
    }
    case ValueSource::Constant:
        return c.constant;
    case ValueSource::CurrentBank:
        return program().bank();
    case ValueSource::CurrentUser:
        return program().user();
    case ValueSource::AmountText: {
        const AmountDesign& a = m_design.amount;
        if (!a.typedBox.isEmpty() && m_controls.textOf(a.typedBox).isEmpty())
            return QString();
        // The amount the control shows, as the figures say it in their shortest form (12.50 is 12.5).
        const QString typed = m_controls.textOf(a.typedBox).trimmed();
        QString plain;
        return m_controls.ctl<ui::PostInput>(a.control) &&
                       checkTypedAmount(typed, &plain) == AmountRefusal::None
                   ? plain
                   : typed;
    }
    case ValueSource::TypedAmountOr: {
        // As typed (12.50 stays 12.50), but for the blanks around the figures, which the page leaves out
        // as it prints their amount.
        const QString typed = m_controls.textOf(m_design.amount.typedBox).trimmed();
        return typed.isEmpty() ? c.constant : typed;
    }
    case ValueSource::Date8: {
        // The date the picker holds, never one it showed before the cashier typed hers (the print has it
        // take what it shows first).
        if (auto* picker = m_controls.ctl<ui::DatePicker>(c.controls.value(0)))
            return picker->shownDate().toString(QStringLiteral("yyyyMMdd"));
        QString y = m_controls.textOf(c.controls.value(0));
        const QString m = m_controls.textOf(c.controls.value(1)), d = m_controls.textOf(c.controls.value(2));
        // A date the boxes make (a year of two digits is this century's); none where they are all empty.
        if (y.isEmpty() && m.isEmpty() && d.isEmpty())
            return QString();
        if (const ui::DateVerdict v = ui::judgeDateParts(y, m, d); v.isDate())
            return v.date.toString(QStringLiteral("yyyyMMdd"));
        if (m_design.date.twoDigitYear && y.size() <= 2)
            y = QStringLiteral("20") + padTwoDigits(y);
        return y + padTwoDigits(m) + padTwoDigits(d);
    }
    }
    return {};
}

VoucherRecords::Row VoucherRecords::rowOf(const QString& table, const QList<RecordColumn>& columns,
                                          const QString& failure, Storing storing, const QString& firstColumn,
                                          const QString& firstValue, QHash<QString, QString>* stored) const {
    Row row{table, {}, {}, failure};
    if (!firstColumn.isEmpty()) {
        row.columns << firstColumn;
        row.values << firstValue;
    }
    for (const RecordColumn& c : columns) {
        QString v = m_value(c);
        if (storing.joinLines)
            v = withoutLineBreaks(v);
        if (storing.trim)
            v = v.trimmed();
        if (v.isNull())
            v = QString(QLatin1String("")); // never null: an empty text
        row.columns << c.column;
        row.values << v;
        if (stored)
            stored->insert(c.column, v);
    }
    return row;
}

bool VoucherRecords::Row::write() const {
    QStringList names, marks;
    for (const QString& c : columns) {
        names << db::quotedName(c);
        marks << QStringLiteral("?");
    }
    QString error;
    const QString sql =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(db::quotedName(table), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    if (!program().connection() || !program().connection()->execute(sql, values, &error)) {
        reportDatabaseError(failure, program().connection() ? error : QStringLiteral("数据库没有打开"));
        return false;
    }
    return true;
}

VoucherRecords::Row VoucherRecords::recordRow() const {
    const HistoryDesign& h = m_design.history;
    return rowOf(h.table, h.columns, QStringLiteral("保存记录失败："), {false, h.joinLines});
}

bool VoucherRecords::saveRecordRow() {
    return !m_design.history.table.isEmpty() && recordRow().write();
}

namespace {
// The blanks a text loses at its ends (QString::trimmed's), for the database to leave out as well.
const QString& blanksAtEnds() {
    static const QString blanks = QStringLiteral(" \t\n\v\f\r\u0085\u00A0\u1680\u2000\u2001\u2002\u2003\u2004"
                                                 "\u2005\u2006\u2007\u2008\u2009\u200A\u2028\u2029\u202F"
                                                 "\u205F\u3000");
    return blanks;
}
} // namespace

void VoucherRecords::saveReference(const ReferenceSave& s) {
    // A name, account or purpose goes without the blanks at its ends, which show nothing: one saved with
    // them would be a second entry that looks the same in every list.
    const QString shown =
        s.joinLines ? withoutLineBreaks(m_controls.textOf(s.source)) : m_controls.textOf(s.source);
    const QString text = shown.trimmed();
    if (text.isEmpty()) {
        ui::messages().show(s.label + QStringLiteral("不能为空，请重输！"), ui::messageCaption(),
                            ui::Buttons::Ok, ui::Icon::None);
        return;
    }
    // The database finds the candidates, the blanks at the ends of what it holds left out as they are here
    // (an entry kept with them before is the same entry); the comparison itself is exact.
    auto rs = program().runSql(QStringLiteral("SELECT trim(%1, ?) AS %1 FROM %2 WHERE trim(%1, ?) = ?")
                                   .arg(db::quotedName(s.nameColumn), db::quotedName(s.table)),
                               {blanksAtEnds(), blanksAtEnds(), text});
    if (!rs)
        return;
    if (valueExists(text, *rs, s.nameColumn)) {
        ui::messages().show(QStringLiteral("数据已存在，不能再保存！"), ui::messageCaption(), ui::Buttons::Ok,
                            ui::Icon::None);
        return;
    }
    QHash<QString, QString> stored{{s.nameColumn, text}};
    if (!rowOf(s.table, s.further, QStringLiteral("保存失败："), {true, s.joinLines}, s.nameColumn, text,
               &stored)
             .write())
        return;
    // The window may go while she reads that it is saved.
    const QPointer<QWidget> stands(m_controls.window());
    ui::messages().show(QStringLiteral("数据保存成功！"), ui::messageCaption(), ui::Buttons::Ok, ui::Icon::None);
    if (!stands)
        return;
    for (const QString& l : s.lists)
        if (auto* c = m_controls.ctl<QComboBox>(l))
            c->addItem(text);
    for (const auto& [list, column] : s.furtherLists)
        if (auto* c = m_controls.ctl<QComboBox>(list))
            c->addItem(stored.value(column));
}

} // namespace engine
