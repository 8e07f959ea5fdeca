#pragma once

#include "engine/DecimalSum.h"

#include <QDialog>
#include <QStringList>
#include <QVariantList>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QueryGrid;
class QueryResult;
namespace ui {
class CheckBox;
class ComboBox;
class DatePicker;
class GridView;
} // namespace ui

// One kind of printed voucher the query offers: its bill name, history table and grid columns
// (开户银行 first, 序号 last).
struct BillKind {
    QString name;
    QString table;
    QStringList columns;
    bool summed; // the 金额 of its rows is added up
};

// The five kinds, in the order of the bill-name list ("支票背书" last, taken only when typed).
const QVector<BillKind>& billKinds();
// The index of the kind whose name is exactly the text, or -1.
int billKindIndex(const QString& billName);

// 查询统计: lists, counts and sums the stored history of printed vouchers, deletes one record and
// exports the list to a spreadsheet file.
class FrmQuery : public QDialog {
    Q_OBJECT
  public:
    explicit FrmQuery(QWidget* parent = nullptr);
    ~FrmQuery() override;

    void done(int result) override;
    // The records the last query listed (for measurements).
    const QueryResult& result() const { return *m_result; }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    void build();
    void load();
    void billNameChosen(int index);
    void billNameChanged(const QString& text);
    // False, after telling the user, when the bill name is empty.
    bool billNameGiven();
    void runQuery();
    void chooseRecord(const QModelIndex& index);
    void deleteSingle();
    // Says that the chosen record was changed or deleted elsewhere and lists the last query again.
    void readAgain(bool deleted);
    // The result could not be read again: the window lists nothing, keeps no result to delete from and
    // says why.
    void resultLost();
    void exportToExcel();
    // Lists the result in the grid under the kind's columns and shows its count and sum; rows of its first
    // page that cannot be read are told at once.
    void listResult(int kind, bool refill);
    // Rows of the grid that could not be read: told once for each listing, with the first reason, after the
    // event that read them and over no other message.
    void readFailed(const QString& why);
    // Draws the first page a 查询 of the window as it opens lists, unseen, so that the grid's first page
    // shows from what its cells' delegate kept of it: the rows read, their texts laid out and drawn under
    // the kind's columns, the grid itself left as it is.
    void drawFirstPageAhead();

    struct WhereItem {
        QString column;
        QString comparison; // the SQL text of the comparison, with one ? for the value
        QVariant value;
    };

    QGroupBox* Frame_Operation = nullptr;
    ui::ComboBox* Cmb_BillName = nullptr;
    ui::CheckBox* Chk_Bank = nullptr;
    ui::ComboBox* Cmb_Bank = nullptr;
    ui::CheckBox* Chk_Date = nullptr;
    ui::DatePicker* DTPicker1 = nullptr;
    ui::DatePicker* DTPicker2 = nullptr;
    ui::CheckBox* Chk_Money = nullptr;
    QLineEdit* txt_money1 = nullptr;
    QLineEdit* Txt_Money2 = nullptr;
    ui::CheckBox* Chk_Operator = nullptr;
    ui::ComboBox* Cmb_Operator = nullptr;
    ui::CheckBox* Chk_Code = nullptr;
    QLineEdit* Txt_Code1 = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* Txt_Code2 = nullptr;
    QLineEdit* Txt_Records = nullptr;
    QLineEdit* Txt_Sum = nullptr;
    QPushButton* CmdQuery = nullptr;
    QPushButton* Cmd_DeleteSingle = nullptr;
    QPushButton* Cmd_Excel = nullptr;
    QPushButton* CmdQuit = nullptr;
    ui::GridView* MSFlexGrid_Result = nullptr;
    QueryGrid* m_grid = nullptr;

    QList<WhereItem> WhereItems;
    std::unique_ptr<QueryResult> m_result;
    int m_resultKind = -1; // the kind whose table the result reads
    int m_gridKind = -1;   // the kind whose rows the grid shows; -1 when it shows none
    qint64 ResultCount = 0;
    DecimalSum AmountSum;
    qint64 SelectedSerial = 0;
    QString SelectedBank;
    QStringList m_selectedTexts;    // the chosen row's texts as the grid showed them
    bool m_listing = false;         // a listing reads its first page
    QString m_listingFailure;       // why rows of it could not be read
    bool m_readFailureTold = false; // the listing's rows that could not be read were told, or are about to be
    bool m_drawnAhead = false;      // the first page was drawn ahead, or is about to be
    bool m_asked = false;           // a 查询 was asked for
};
