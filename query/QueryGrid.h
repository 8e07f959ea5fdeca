#pragma once

#include "platform/ui/PagedRows.h"

#include <QAbstractTableModel>
#include <QStringList>

class QueryResult;

// The texts of the result grid: a header row (row 0) over the result rows (rows 1 on), every cell a
// text. Rows and columns are counted as the window counts them, the header row included. The texts
// of result rows are read from the result a page at a time as they are shown; only a few pages are
// kept.
class QueryGrid : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit QueryGrid(QObject* parent = nullptr);

    int rows() const { return 1 + m_rowCount; }
    int cols() const { return int(m_header.size()); }
    QString text(int row, int col) const;

    // Empties every cell; the numbers of rows and columns stay.
    void clearTexts();
    // A header row over the rows of the result, replacing everything. The result must outlive the
    // grid's use of it, or be replaced by clearTexts() or another show() first.
    void show(const QStringList& header, const QueryResult* result);
    // A header row over rows whose texts are given, replacing everything.
    void show(const QStringList& header, const QVector<QStringList>& rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    void list(const QStringList& header, int rows, ui::PagedRows::Reader read);

    QStringList m_header;
    int m_rowCount = 1;
    ui::PagedRows m_rows; // the result's rows; none while every result cell is empty
};
