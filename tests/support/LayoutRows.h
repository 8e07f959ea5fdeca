#pragma once

#include "tests/support/TestSupport.h"

#include <QString>
#include <QVariant>

// The layout rows of one key (a bank, or a bank and cheque type) in a layout table of the temporary
// program, one row a printer type; the row marked '1' is the one in use.
class LayoutRows {
  public:
    LayoutRows(TempProgram& tp, QString table, QString keyColumn, QString key)
        : m_tp(tp), m_table(std::move(table)), m_keyColumn(std::move(keyColumn)), m_key(std::move(key)) {}

    // The printer type of the row in use.
    QString markedType() const {
        return m_tp.scalar(QStringLiteral("SELECT 打印机类型 FROM \"%1\" WHERE \"%2\" = ? AND 状态 = '1'")
                               .arg(m_table, m_keyColumn),
                           {m_key});
    }
    // Makes the row of that printer type the one in use, and only it.
    void markOnly(const QString& type) const {
        m_tp.exec(
            QStringLiteral(
                "UPDATE \"%1\" SET 状态 = CASE WHEN 打印机类型 = ? THEN '1' ELSE '0' END WHERE \"%2\" = ?")
                .arg(m_table, m_keyColumn),
            {type, m_key});
    }
    // A value of the row of a printer type, as text and as a number.
    QString text(const QString& column, const QString& type) const {
        return m_tp.scalar(QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"%3\" = ? AND 打印机类型 = ?")
                               .arg(column, m_table, m_keyColumn),
                           {m_key, type});
    }
    double number(const QString& column, const QString& type) const { return text(column, type).toDouble(); }
    void set(const QString& column, const QVariant& value, const QString& type) const {
        m_tp.exec(QStringLiteral("UPDATE \"%1\" SET \"%2\" = ? WHERE \"%3\" = ? AND 打印机类型 = ?")
                      .arg(m_table, column, m_keyColumn),
                  {value, m_key, type});
    }

  private:
    TempProgram& m_tp;
    QString m_table, m_keyColumn, m_key;
};
