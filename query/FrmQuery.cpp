#include "query/FrmQuery.h"

#include "app/ModulePubvar.h"
#include "app/WindowRegistry.h"
#include "engine/Amount.h"
#include "engine/Capitals.h"
#include "engine/TextLengths.h"
#include "platform/db/Connection.h"
#include "platform/shell/Shell.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/FixedWindow.h"
#include "platform/ui/GridView.h"
#include "platform/ui/PlainTextCells.h"
#include "platform/ui/ScreenFonts.h"
#include "platform/ui/Twips.h"
#include "platform/ui/boxes/AmountBox.h"
#include "platform/ui/boxes/BoxKind.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/boxes/InputFilter.h"
#include "platform/ui/dates/DatePicker.h"
#include "platform/ui/messages/FileDialogs.h"
#include "platform/ui/messages/Messages.h"
#include "query/QueryExport.h"
#include "query/QueryGrid.h"
#include "query/QueryResult.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <utility>

namespace {

using db::quotedName;

const WindowRegistration registration("FrmQuery",
                                      [](QWidget* parent) -> QDialog* { return new FrmQuery(parent); });

const QString Amount = QStringLiteral("金额");
// Payment codes are printed, never shown: the column stays in the list with empty cells.
const QString PaymentCode = QStringLiteral("支付密码");

// An amount bound is an amount box as a voucher's is (judged whole, without leading zeros once typed), of
// any number: what it is compared with is stored.
ui::AmountRules boundRules() {
    const QString notNumber = QStringLiteral("金额应是数据，请重输！");
    return {[notNumber](const QString& text) -> ui::AmountRules::Verdict {
                if (readNumber(text.toUtf8()))
                    return {};
                return {notNumber};
            },
            [](const QString& text) { return engine::withoutLeadingZeros(text); }, notNumber, MessageTitle};
}

// The user's documents folder, or the home folder where there is none: the save dialog can offer a
// name only in a folder that exists.
QString exportFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return QFileInfo(documents).absoluteFilePath();
    return QDir::homePath();
}

// The statement of a kind's query before its conditions: its table, its columns, what is summed.
QueryStatement statementOf(const BillKind& k) {
    QueryStatement st;
    st.table = k.table;
    st.columns = k.columns;
    st.blankColumns = QStringList{PaymentCode};
    st.amountColumn = k.summed ? Amount : QString();
    return st;
}

// The grid's ways, the same for the grid the window shows and for the one that draws its first page
// ahead: its rows, its cells' delegate, the fixed first column, rows picked whole, its columns and rows.
void setUpGrid(ui::GridView* grid, QAbstractItemModel* rows, QAbstractItemDelegate* cells) {
    grid->setModel(rows);
    grid->setItemDelegate(cells);
    grid->setFixedFirstColumn(true);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->horizontalHeader()->setDefaultSectionSize(tw(1200));
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Fixed row heights keep a list of many thousand rows quick.
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->hide();
}

QString dateBound(const QDate& d) {
    return QString::number(d.year()) + padTwoDigits(QString::number(d.month())) +
           padTwoDigits(QString::number(d.day()));
}

} // namespace

const QVector<BillKind>& billKinds() {
    // Wire transfers and entrustment letters keep the same remittance columns.
    static const QStringList remittance{
        QStringLiteral("汇款人全称"), QStringLiteral("汇款人帐号"), QStringLiteral("汇出地点"),
        QStringLiteral("汇出行名称"), QStringLiteral("收款人全称"), QStringLiteral("收款人帐号"),
        QStringLiteral("汇入地点"),   QStringLiteral("汇入行名称"), QStringLiteral("金额"),
        QStringLiteral("支付密码"),   QStringLiteral("用途"),       QStringLiteral("操作员"),
        QStringLiteral("序号")};
    static const QVector<BillKind> kinds = {
        {QStringLiteral("支票"), QStringLiteral("checkinfo"),
         QStringList{QStringLiteral("开户银行"), QStringLiteral("支票类型"), QStringLiteral("出票人帐号"),
                     QStringLiteral("号码"), QStringLiteral("附加信息"), QStringLiteral("日期"),
                     QStringLiteral("票面收款人"), QStringLiteral("存根收款人"), QStringLiteral("金额"),
                     QStringLiteral("用途"), QStringLiteral("备注"), QStringLiteral("操作员"),
                     QStringLiteral("序号")},
         true},
        {QStringLiteral("进帐单"), QStringLiteral("ReckoningInfo"),
         QStringList{QStringLiteral("开户银行"), QStringLiteral("类型"), QStringLiteral("日期"),
                     QStringLiteral("出票人全称"), QStringLiteral("出票人帐号"),
                     QStringLiteral("出票人开户银行"), QStringLiteral("收款人全称"),
                     QStringLiteral("收款人帐号"), QStringLiteral("收款人开户银行"), QStringLiteral("金额"),
                     QStringLiteral("票据种类"), QStringLiteral("票据张数"), QStringLiteral("号码"),
                     QStringLiteral("备注"), QStringLiteral("操作员"), QStringLiteral("序号")},
         true},
        {QStringLiteral("电汇凭证"), QStringLiteral("TelCredenceInfo"),
         QStringList{QStringLiteral("开户银行"), QStringLiteral("号码"), QStringLiteral("类型"),
                     QStringLiteral("日期")} +
             remittance,
         true},
        {QStringLiteral("业务委托书"), QStringLiteral("ProxyInfo"),
         QStringList{QStringLiteral("开户银行"), QStringLiteral("类型"), QStringLiteral("日期")} + remittance,
         true},
        {QStringLiteral("支票背书"), QStringLiteral("CheckBookInfo"),
         QStringList{QStringLiteral("开户银行"), QStringLiteral("支票类型"), QStringLiteral("左被背书人"),
                     QStringLiteral("左身份证"), QStringLiteral("左备注"), QStringLiteral("日期"),
                     QStringLiteral("右背书人"), QStringLiteral("右身份证"), QStringLiteral("右备注"),
                     QStringLiteral("右日期"), QStringLiteral("操作员"), QStringLiteral("序号")},
         false},
    };
    return kinds;
}

int billKindIndex(const QString& billName) {
    const auto& kinds = billKinds();
    for (int i = 0; i < kinds.size(); ++i)
        if (kinds[i].name == billName)
            return i;
    return -1;
}

FrmQuery::FrmQuery(QWidget* parent) : QDialog(parent), m_result(std::make_unique<QueryResult>()) {
    m_result->onReadFailure = [this](const QString& why) { readFailed(why); };
    build();
    load();
}

FrmQuery::~FrmQuery() {
    // The grid lets go of the result before the result goes.
    m_grid->clearTexts();
}

void FrmQuery::done(int result) {
    m_grid->clearTexts();
    m_result->clear();
    QDialog::done(result);
}

void FrmQuery::build() {
    setObjectName(QStringLiteral("FrmQuery"));
    setWindowTitle(QStringLiteral("查询统计"));
    ui::fixWindowSize(this, 12090, 8610);

    Frame_Operation = new QGroupBox(QStringLiteral("统计查询操作"), this);
    Frame_Operation->setObjectName(QStringLiteral("Frame_Operation"));
    placeTw(Frame_Operation, 120, 120, 11775, 2175);
    QWidget* f = Frame_Operation;

    auto label = [f](const char* name, const QString& caption, double l, double t, double w, double h) {
        auto* lb = new QLabel(caption, f);
        lb->setObjectName(QString::fromLatin1(name));
        placeTw(lb, l, t, w, h);
        return lb;
    };
    auto check = [f](const char* name, const QString& caption, double l, double t, double w, double h) {
        auto* c = new ui::CheckBox(caption, f);
        c->setObjectName(QString::fromLatin1(name));
        placeTw(c, l, t, w, h);
        return c;
    };
    auto combo = [f](const char* name, double l, double t, double w, double h, int most) {
        auto* c = new ui::ComboBox(f);
        c->setObjectName(QString::fromLatin1(name));
        ui::filterInput(c, most);
        placeTw(c, l, t, w, h);
        return c;
    };
    auto edit = [f](const char* name, double l, double t, double w, double h, int most) {
        auto* e = new QLineEdit(f);
        e->setObjectName(QString::fromLatin1(name));
        ui::filterInput(e, most);
        placeTw(e, l, t, w, h);
        return e;
    };
    auto amount = [&edit](const char* name, double l, double t, double w, double h) {
        QLineEdit* e = edit(name, l, t, w, h, 0);
        ui::AmountBox::attach(e, boundRules());
        return e;
    };
    auto date = [f](const char* name, double l, double t, double w, double h) {
        auto* d = new ui::DatePicker(f);
        d->setObjectName(QString::fromLatin1(name));
        placeTw(d, l, t, w, h);
        return d;
    };
    auto button = [f](const char* name, const QString& caption, double l, double t, double w, double h) {
        auto* b = new QPushButton(caption, f);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        placeTw(b, l, t, w, h);
        return b;
    };

    label("Lbl_BillName", QStringLiteral("票据名称"), 120, 360, 855, 255);
    Cmb_BillName = combo("Cmb_BillName", 960, 360, 2535, 315, textLength::Line);
    for (int i = 0; i < 4; ++i)
        Cmb_BillName->addItem(billKinds()[i].name);
    Cmb_BillName->setEditText(billKinds()[0].name);
    Chk_Bank = check("Chk_Bank", QStringLiteral("开户银行"), 3720, 360, 1095, 255);
    Cmb_Bank =
        combo("Cmb_Bank", 4800, 360, 2175, 315, textLength::ofColumn(QStringLiteral("收款人开户银行")));
    Chk_Date = check("Chk_Date", QStringLiteral("日期"), 7200, 360, 975, 255);
    DTPicker1 = date("DTPicker1", 8280, 360, 1455, 375);
    label("Label2", QStringLiteral("到"), 9840, 360, 375, 255);
    DTPicker2 = date("DTPicker2", 10200, 360, 1455, 375);

    Chk_Money = check("Chk_Money", QStringLiteral("金额"), 120, 960, 735, 255);
    txt_money1 = amount("txt_money1", 960, 960, 1095, 375);
    label("Label4", QStringLiteral("到"), 2160, 960, 375, 255);
    Txt_Money2 = amount("Txt_Money2", 2400, 960, 1095, 375);
    Chk_Operator = check("Chk_Operator", QStringLiteral("操作员"), 3720, 960, 855, 255);
    Cmb_Operator = combo("Cmb_Operator", 4800, 960, 2175, 315, textLength::UserName);
    Chk_Code = check("Chk_Code", QStringLiteral("票据号码"), 7200, 960, 1095, 255);
    Txt_Code1 = edit("Txt_Code1", 8280, 960, 1455, 375, textLength::ofColumn(QStringLiteral("号码")));
    Label8 = label("Label8", QStringLiteral("到"), 9960, 960, 375, 255);
    Txt_Code2 = edit("Txt_Code2", 10200, 960, 1455, 375, textLength::ofColumn(QStringLiteral("号码")));

    QFont captionFont = ui::withScreenFace(font(), QStringLiteral("宋体"));
    captionFont.setPointSizeF(9.75);
    captionFont.setBold(true);
    QFont boxFont = ui::withScreenFace(font(), QStringLiteral("宋体"));
    boxFont.setPointSizeF(12);
    for (auto [name, caption, left] : {std::tuple{"Label1_13", QStringLiteral("记录数："), 120.0},
                                       std::tuple{"Label1_14", QStringLiteral("金额数："), 2160.0}}) {
        QLabel* lb = label(name, caption, left, 1800, 855, 255);
        lb->setFont(captionFont);
        lb->setStyleSheet(QStringLiteral("color: red;"));
    }
    Txt_Records = edit("Txt_Records", 960, 1800, 1095, 320, textLength::Number);
    Txt_Records->setFont(boxFont);
    Txt_Sum = edit("Txt_Sum", 2880, 1800, 2295, 306, textLength::Line);
    Txt_Sum->setFont(boxFont);

    CmdQuery = button("CmdQuery", QStringLiteral("开始查询"), 5520, 1680, 1335, 375);
    Cmd_DeleteSingle = button("Cmd_DeleteSingle", QStringLiteral("删除单个记录"), 6960, 1680, 1335, 375);
    Cmd_Excel = button("Cmd_Excel", QStringLiteral("导出到Excel"), 8400, 1680, 1575, 375);
    CmdQuit = button("CmdQuit", QStringLiteral("退出"), 10080, 1680, 1215, 375);

    m_grid = new QueryGrid(this);
    MSFlexGrid_Result = new ui::GridView(this);
    MSFlexGrid_Result->setObjectName(QStringLiteral("MSFlexGrid_Result"));
    placeTw(MSFlexGrid_Result, 120, 2520, 11775, 6015);
    // The grid shows plain texts; a page drawn again draws them without laying them out again.
    setUpGrid(MSFlexGrid_Result, m_grid, new ui::PlainTextCells(MSFlexGrid_Result));
    // The row the keys move to is chosen as a click would choose it: the record 删除单个记录 deletes is
    // the one that is marked.
    MSFlexGrid_Result->onKeyMove = [this] { chooseRecord(MSFlexGrid_Result->currentIndex()); };

    connect(Cmb_BillName, &ui::ComboBox::chosen, this, &FrmQuery::billNameChosen);
    connect(Cmb_BillName, &ui::ComboBox::changed, this, &FrmQuery::billNameChanged);
    connect(CmdQuery, &QPushButton::clicked, this, &FrmQuery::runQuery);
    connect(Cmd_DeleteSingle, &QPushButton::clicked, this, &FrmQuery::deleteSingle);
    connect(Cmd_Excel, &QPushButton::clicked, this, &FrmQuery::exportToExcel);
    connect(CmdQuit, &QPushButton::clicked, this, &QDialog::reject);
    connect(MSFlexGrid_Result, &QAbstractItemView::clicked, this, &FrmQuery::chooseRecord);
}

void FrmQuery::load() {
    // A list that cannot be read is told; the main window may take the window along while she reads it,
    // and then nothing more of it is done.
    const QPointer<FrmQuery> stands(this);
    Cmb_Operator->clear();
    if (auto rs = runSql(QStringLiteral("select 用户名 from userMin"))) {
        if (!rs->isEOF())
            Cmb_Operator->setEditText(rs->text(QStringLiteral("用户名")));
        for (rs->moveFirst(); !rs->isEOF(); rs->moveNext())
            Cmb_Operator->addItem(ui::showableText(rs->text(QStringLiteral("用户名"))));
    }
    if (!stands)
        return;

    // The banks the stored records actually name (a record without one names the empty text), in the
    // user's bank order, so every entry finds rows. A table's banks are read from its index on 开户银行
    // one at a time, each the first one after the last, so the list costs as many steps as there are
    // banks, however many records there are.
    Cmb_Bank->clear();
    QStringList steps, parts;
    for (const BillKind& k : billKinds()) {
        const QString t = quotedName(k.table), name = QStringLiteral("banks%1").arg(steps.size());
        steps << QStringLiteral(
                     "%2(b) as (select min(开户银行) from %1 union all select (select "
                     "min(开户银行) from %1 where 开户银行 > %2.b) from %2 where %2.b is not null)")
                     .arg(t, name);
        parts << QStringLiteral("select b%2 from %1 where b is not null")
                     .arg(name, parts.isEmpty() ? QStringLiteral(" collate nocase as b") : QString())
              << QStringLiteral("select '' where exists (select 1 from %1 where 开户银行 is null)").arg(t);
    }
    const QString banks =
        QStringLiteral(
            "with recursive %1 select b from (%2) order by (select min(orderid) from bank where bank.bank "
            "= b) is null, (select min(orderid) from bank where bank.bank = b), b")
            .arg(steps.join(QStringLiteral(", ")), parts.join(QStringLiteral(" union ")));
    // The box starts on the first bank as stored; the entries show what a box would take of each.
    QString first;
    QStringList entries;
    if (auto rs = openCursor(banks)) {
        while (rs->next()) {
            if (entries.isEmpty())
                first = rs->text(0);
            entries << ui::showableText(rs->text(0));
        }
        if (!rs->error().isEmpty())
            showSqlError(rs->error());
    }
    if (!stands)
        return;
    Cmb_Bank->addItems(entries);
    if (!entries.isEmpty())
        Cmb_Bank->setEditText(first);

    DTPicker1->setDate(QDate::currentDate());
    DTPicker2->setDate(QDate::currentDate());
}

void FrmQuery::billNameChosen(int index) {
    const QString name = Cmb_BillName->itemText(index);
    bool visible;
    if (name == billKinds()[0].name || name == billKinds()[2].name)
        visible = true;
    else if (name == billKinds()[1].name || name == billKinds()[3].name)
        visible = false;
    else
        return;
    for (QWidget* w : std::initializer_list<QWidget*>{Chk_Code, Txt_Code1, Label8, Txt_Code2})
        w->setVisible(visible);
}

void FrmQuery::billNameChanged(const QString& text) {
    const bool enabled = text != billKinds()[4].name;
    for (QWidget* w : std::initializer_list<QWidget*>{Txt_Code1, Txt_Code2, txt_money1, Txt_Money2})
        w->setEnabled(enabled);
}

bool FrmQuery::billNameGiven() {
    if (!Cmb_BillName->text().isEmpty())
        return true;
    ui::sayWhy(Cmb_BillName, QStringLiteral("支票名称不能为空，请重输！"), MessageTitle);
    return false;
}

void FrmQuery::runQuery() {
    m_asked = true;
    // The query reads what every box shows, whatever holds the focus: a date typed into a picker, an amount
    // bound (one that is no number would filter by a value the user never meant).
    if (!ui::takeWhatBoxesShow(this))
        return;

    SelectedSerial = 0;
    Txt_Records->clear();
    Txt_Sum->clear();
    WhereItems.clear();
    m_grid->clearTexts();
    m_gridKind = -1;
    ResultCount = 0;
    AmountSum.clear();

    const QString lower = dateBound(DTPicker1->shownDate());
    const QString upper = dateBound(DTPicker2->shownDate());

    if (Chk_Bank->isSet())
        WhereItems.append({QStringLiteral("开户银行"), QStringLiteral("= ?"), Cmb_Bank->text()});
    if (Chk_Date->isSet()) {
        WhereItems.append({QStringLiteral("日期"), QStringLiteral(">= ?"), lower});
        WhereItems.append({QStringLiteral("日期"), QStringLiteral("<= ?"), upper});
    }
    if (Chk_Money->isSet()) {
        // Both sides are read as numbers by the database, the stored text by the number it begins with.
        if (!txt_money1->text().isEmpty())
            WhereItems.append({Amount, QStringLiteral(">= cast(? as real)"), txt_money1->text().trimmed()});
        if (!Txt_Money2->text().isEmpty())
            WhereItems.append({Amount, QStringLiteral("<= cast(? as real)"), Txt_Money2->text().trimmed()});
    }
    if (Chk_Operator->isSet())
        WhereItems.append({QStringLiteral("操作员"), QStringLiteral("= ?"), Cmb_Operator->text()});
    if (Chk_Code->isSet()) {
        if (!Txt_Code1->text().isEmpty())
            WhereItems.append({QStringLiteral("号码"), QStringLiteral(">= ?"), Txt_Code1->text()});
        if (!Txt_Code2->text().isEmpty())
            WhereItems.append({QStringLiteral("号码"), QStringLiteral("<= ?"), Txt_Code2->text()});
    }

    const QString billName = Cmb_BillName->text();
    if (!billNameGiven())
        return;
    const int kind = billKindIndex(billName);
    if (kind < 0) {
        Txt_Records->setText(QStringLiteral("0"));
        Txt_Sum->setText(QStringLiteral("0.00"));
        return;
    }

    QueryStatement st = statementOf(billKinds()[kind]);
    QStringList conditions;
    for (const WhereItem& w : WhereItems) {
        const QString column = w.column == Amount
                                   ? QStringLiteral("cast(ifnull(%1, '') as real)").arg(quotedName(Amount))
                                   : quotedName(w.column);
        conditions << column + QLatin1Char(' ') + w.comparison;
        st.params << w.value;
    }
    st.where = conditions.join(QStringLiteral(" and "));

    // A failed statement is told; the window keeps no result to delete from.
    if (!m_result->run(st)) {
        m_resultKind = -1;
        showSqlError(m_result->error());
        return;
    }
    m_resultKind = kind;
    listResult(kind, false);
}

void FrmQuery::listResult(int kind, bool refill) {
    const BillKind& k = billKinds()[kind];
    QStringList header = k.columns;
    if (refill) {
        // The relisting after a delete heads two columns with the names the users know from it.
        if (kind == 0)
            header.last() = QStringLiteral("ID");
        if (kind == 4)
            header[5] = QStringLiteral("左日期");
    }
    ResultCount = m_result->size();
    AmountSum = m_result->sum();
    m_readFailureTold = false;
    m_listingFailure.clear();
    m_listing = true;
    m_grid->show(header, m_result.get());
    m_grid->text(1, 0); // the first page, which the grid shows at once
    m_listing = false;
    m_gridKind = kind;
    Txt_Records->setText(QString::number(ResultCount));
    Txt_Sum->setText(AmountSum.toText());
    if (!m_listingFailure.isEmpty()) {
        m_readFailureTold = true;
        showSqlError(m_listingFailure);
    }
}

void FrmQuery::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    // Once the window is on the screen as she first sees it.
    if (!std::exchange(m_drawnAhead, true))
        QTimer::singleShot(0, this, [this] { drawFirstPageAhead(); });
}

void FrmQuery::drawFirstPageAhead() {
    // What a 查询 of the window as it opens lists first: the records of the kind it shows, nothing ticked.
    if (m_asked)
        return;
    for (const ui::CheckBox* c : {Chk_Bank, Chk_Date, Chk_Money, Chk_Operator, Chk_Code})
        if (c->isSet())
            return;
    const int kind = billKindIndex(Cmb_BillName->text());
    if (kind < 0)
        return;
    const QVector<QStringList> rows =
        QueryResult::firstTexts(statementOf(billKinds()[kind]), ui::PagedRows::PageRows);
    if (rows.isEmpty())
        return;
    // Drawn by a grid of its own, unseen, under the kind's columns, with the cells' delegate of the grid the
    // window shows, which keeps what it draws: the grid itself shows nothing until she asks.
    QueryGrid page;
    page.show(billKinds()[kind].columns, rows);
    ui::GridView ahead(this);
    setUpGrid(&ahead, &page, MSFlexGrid_Result->itemDelegate());
    ahead.setGeometry(MSFlexGrid_Result->geometry());
    ahead.drawUnseen();
}

void FrmQuery::readFailed(const QString& why) {
    if (m_listing) {
        if (m_listingFailure.isEmpty())
            m_listingFailure = why;
        return;
    }
    if (m_readFailureTold)
        return;
    m_readFailureTold = true;
    // Read while the grid draws or scrolls: told once that is over. Over another message it is left for
    // the next rows that fail.
    QTimer::singleShot(0, this, [this, why] {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this) {
            m_readFailureTold = false;
            return;
        }
        showSqlError(why);
    });
}

void FrmQuery::chooseRecord(const QModelIndex& index) {
    if (!index.isValid())
        return;
    const int row = index.row() + 1;
    if (m_grid->cols() == 2)
        return;
    bool ok = false;
    const qint64 serial = m_grid->text(row, m_grid->cols() - 1).toLongLong(&ok);
    if (!ok)
        return;
    SelectedSerial = serial;
    SelectedBank = m_grid->text(row, 0);
    m_selectedTexts.clear();
    for (int c = 0; c < m_grid->cols(); ++c)
        m_selectedTexts << m_grid->text(row, c);
}

void FrmQuery::deleteSingle() {
    if (SelectedSerial == 0) {
        ui::inform(QStringLiteral("请单击统计信息表，选择要删除的记录！"), MessageTitle);
        return;
    }
    if (m_resultKind < 0 || m_result->size() == 0) {
        ui::inform(QStringLiteral("数据库中没有记录，不能删！"), MessageTitle);
        return;
    }
    // Gone while she is asked (taken along by the main window), the window deletes nothing.
    const QPointer<FrmQuery> stands(this);
    if (!ui::confirm(QStringLiteral("是否删除  ") + SelectedBank + QStringLiteral("  这条记录？"),
                     MessageTitle) ||
        !stands)
        return;
    switch (const db::Recordset::Outcome removed = m_result->remove(SelectedSerial, m_selectedTexts)) {
    case db::Recordset::Outcome::Done:
        // The rest of the same result, under the columns of the table it was read from.
        if (m_result->isValid())
            listResult(m_resultKind, true);
        else
            resultLost();
        break;
    case db::Recordset::Outcome::Failed:
        ui::messages().show(QStringLiteral("删除失败：") + m_result->error(), MessageTitle, ui::Buttons::Ok,
                            ui::Icon::Warning);
        break;
    default:
        readAgain(removed == db::Recordset::Outcome::RowGone);
    }
}

void FrmQuery::readAgain(bool deleted) {
    // Gone while she reads it, the window reads nothing again.
    const QPointer<FrmQuery> stands(this);
    ui::inform(rowChangedMessage(deleted), MessageTitle);
    if (!stands)
        return;
    // Read again as the last query read it, which also voids the choice: the 序号 chosen may now name
    // another voucher.
    SelectedSerial = 0;
    const QueryStatement last = m_result->statement();
    if (m_result->run(last))
        listResult(m_resultKind, false);
    else
        resultLost();
}

void FrmQuery::resultLost() {
    m_resultKind = -1;
    m_gridKind = -1;
    m_grid->clearTexts();
    Txt_Records->clear();
    Txt_Sum->clear();
    showSqlError(m_result->error());
}

void FrmQuery::exportToExcel() {
    const QString billName = Cmb_BillName->text();
    if (!billNameGiven())
        return;
    if (m_gridKind < 0 || m_grid->rows() < 2) {
        ui::inform(QStringLiteral("无相关输出记录！"), MessageTitle);
        return;
    }
    if (billKindIndex(billName) < 0)
        return;

    // The sheet is headed by the columns the grid's rows were read under, so no text lands under
    // another column's name; 序号 stays out.
    const BillKind& k = billKinds()[m_gridKind];
    const int n = int(k.columns.size()) - 1;

    ui::FileDialogRequest request;
    request.save = true;
    request.title = QStringLiteral("导出到Excel");
    request.filter = QStringLiteral("Excel 工作簿 (*.xlsx)");
    request.defaultSuffix = QStringLiteral("xlsx");
    request.initialName =
        QDir(exportFolder())
            .filePath(QStringLiteral("%1_%2.xlsx")
                          .arg(k.name, QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
    // Gone while she chose the file, the window exports nothing.
    const QPointer<FrmQuery> stands(this);
    const QString path = ui::fileDialogs().choose(request);
    if (!stands || path.isEmpty())
        return;

    QString error;
    if (!exportResult(*m_result, k.columns.mid(0, n), path, &error)) {
        ui::messages().show(QStringLiteral("导出失败：") + error, MessageTitle, ui::Buttons::Ok,
                            ui::Icon::Warning);
        return;
    }
    if (!shell::shell().openUrl(path))
        ui::messages().show(QStringLiteral("已导出到：%1\n没有找到可以打开它的表格程序。")
                                .arg(QDir::toNativeSeparators(path)),
                            MessageTitle, ui::Buttons::Ok, ui::Icon::Information);
}
