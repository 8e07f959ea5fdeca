#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

// The texts of the result grid: a header row (row 0) over the result rows (rows 1 on), every cell a
// text. Rows and columns are counted as the window counts them, the header row included.
class QueryGrid : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit QueryGrid(QObject* parent = nullptr);

    int rows() const { return 1 + int(m_cells.size()); }
    int cols() const { return int(m_header.size()); }
    QString text(int row, int col) const;

    // Empties every cell; the numbers of rows and columns stay.
    void clearTexts();
    // A header row and the given result rows, replacing everything.
    void fill(const QStringList& header, QVector<QStringList> rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    QStringList m_header;
    QVector<QStringList> m_cells;
};
