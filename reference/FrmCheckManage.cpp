#include "reference/FrmCheckManage.h"

#include "app/BankTree.h"
#include "app/ModulePubvar.h"
#include "app/WindowRegistry.h"
#include "engine/TextLengths.h"
#include "platform/ui/Twips.h"
#include "platform/ui/boxes/BoxKind.h"
#include "platform/ui/boxes/InputFilter.h"
#include "platform/ui/boxes/NumberBox.h"
#include "platform/ui/messages/Messages.h"
#include "reference/EditorGrid.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace {
const QString kId = QStringLiteral("编号");
const QString OrderMessage = QStringLiteral("顺序应是数据型数据且不能为空，请重输!");
void say(const QString& text) {
    ui::inform(text, MessageTitle);
}
} // namespace

FrmCheckManage::FrmCheckManage(QWidget* parent) : QDialog(parent) {
    refgrid::setupDialog(this, QStringLiteral("FrmCheckManage"), QStringLiteral("票据排序"), 7185, 6660);
    MSFlexGrid_CheckManage = refgrid::makeGrid(this, QStringLiteral("MSFlexGrid_CheckManage"), 3);
    placeTw(MSFlexGrid_CheckManage, 120, 120, 4215, 6375);
    refgrid::label(this, QStringLiteral("Label1"), QStringLiteral("支票所在银行："), 4440, 120, 1335, 255);
    username = refgrid::textBox(this, QStringLiteral("username"), 4440, 480, 2655, 375,
                                textLength::ofColumn(QStringLiteral("bank")));
    username->setEnabled(false);
    refgrid::label(this, QStringLiteral("Label2"), QStringLiteral("排列顺序："), 4440, 1080, 1335, 255);
    Txt_Order =
        refgrid::textBox(this, QStringLiteral("Txt_Order"), 4440, 1320, 2655, 375, textLength::Number);
    // A number box, as a voucher's count, of whole numbers: the bank's place among the tree's roots. What
    // is no such number is refused as it is typed or pasted.
    ui::NumberBox::attach(Txt_Order, textLength::Number, OrderMessage, MessageTitle,
                          ui::NumberBox::Kind::Whole);
    Txt_Order->setText(QStringLiteral("0"));
    auto* save =
        refgrid::button(this, QStringLiteral("Command1"), QStringLiteral("保存记录"), 6000, 5640, 1095, 375);
    auto* exit =
        refgrid::button(this, QStringLiteral("Btn_exit"), QStringLiteral("退出"), 6000, 6120, 1095, 375);

    refgrid::onGridPick(MSFlexGrid_CheckManage, [this] { gridClick(); });
    connect(Txt_Order, &QLineEdit::textChanged, this, [this] { checkOrder(); });
    connect(save, &QPushButton::clicked, this, [this] { this->save(); });
    connect(exit, &QPushButton::clicked, this, [this] { close(); });

    const QList<QWidget*> order{exit, username, save, MSFlexGrid_CheckManage, Txt_Order};
    refgrid::chainTabOrder(order);
    exit->setFocus();

    SelectedId = 0;
    showTopic();
    readRows();
}

void FrmCheckManage::readRows() {
    if (m_rs)
        m_rs->close();
    // Banks that cannot be read are told; the window may go while she reads it (taken along by the main
    // window), and then nothing more of it is touched.
    const QPointer<FrmCheckManage> stands(this);
    std::unique_ptr<db::Recordset> rows =
        runSql(QStringLiteral("select * from bank where ening='1' order by orderid, 编号"));
    if (!stands)
        return;
    m_rs = std::move(rows);
    fillGrid();
}

FrmCheckManage::~FrmCheckManage() {
    unload();
}

void FrmCheckManage::showTopic() {
    // Wider together than the grid: it scrolls sideways to the columns out of view.
    refgrid::showTopic(MSFlexGrid_CheckManage, {{QStringLiteral("所在银行"), 3000, true},
                                                {QStringLiteral("排列顺序"), 1200, true},
                                                {QStringLiteral("编号"), 900, false}});
}

void FrmCheckManage::fillGrid(const std::function<void()>& beforeRow) {
    refgrid::fillFromRows(
        MSFlexGrid_CheckManage, m_rs.get(), [this] { showTopic(); }, [this] { return gridRow(); }, beforeRow);
    showSelection();
}

int FrmCheckManage::gridRowOf(qint32 id) const {
    for (int r = 1; id > 0 && r <= refgrid::rowCount(MSFlexGrid_CheckManage); ++r)
        if (refgrid::cellText(MSFlexGrid_CheckManage, r, 2) == QString::number(id))
            return r;
    return 0;
}

void FrmCheckManage::showSelection() {
    refgrid::showCurrentRow(MSFlexGrid_CheckManage, gridRowOf(SelectedId));
}

QStringList FrmCheckManage::gridRow() const {
    return {m_rs->text(QStringLiteral("bank")), m_rs->text(QStringLiteral("orderid")), m_rs->text(kId)};
}

void FrmCheckManage::gridClick() {
    pickRow(refgrid::currentRow(MSFlexGrid_CheckManage));
}

void FrmCheckManage::pickRow(int r) {
    SelectedId = 0;
    if (r <= 0) {
        say(QStringLiteral("没有选择记录！"));
        return;
    }
    username->setText(refgrid::trimBlanks(refgrid::cellText(MSFlexGrid_CheckManage, r, 0)));
    Txt_Order->setText(refgrid::cellText(MSFlexGrid_CheckManage, r, 1));
    bool ok = false;
    const qint32 id = refgrid::cellText(MSFlexGrid_CheckManage, r, 2).toInt(&ok);
    if (!ok) {
        const QPointer<FrmCheckManage> stands(this);
        say(QStringLiteral("没有选择记录！"));
        if (stands)
            showSelection();
        return;
    }
    SelectedId = id;
}

void FrmCheckManage::checkOrder() {
    const QString text = Txt_Order->text();
    if (ui::isNumber(text))
        return;
    // The box says itself what is no number; an order rubbed out is told here, once the change that
    // emptied the box is over and while it is still empty: the window may go while she reads it, and the
    // box must not be taken from under its own change. Either goes back to 0.
    if (!text.isEmpty())
        return orderBackToZero();
    QTimer::singleShot(0, this, [this] {
        if (!Txt_Order->text().isEmpty())
            return;
        const QPointer<FrmCheckManage> stands(this);
        say(OrderMessage);
        if (stands)
            orderBackToZero();
    });
}

void FrmCheckManage::orderBackToZero() {
    Txt_Order->setFocus();
    Txt_Order->setText(QStringLiteral("0"));
    ui::holdTyping(Txt_Order); // what is typed next is not added to the 0 until she is told
}

void FrmCheckManage::save() {
    if (SelectedId <= 0 || !m_rs)
        return;
    if (username->text().isEmpty() || Txt_Order->text().isEmpty()) {
        say(QStringLiteral("银行名称和序号不能为空！"));
        return;
    }
    // orderid holds whole numbers: a fraction would be stored as text and sort apart from the rest.
    qint64 order = 0;
    if (!refgrid::toWholeNumber(Txt_Order->text(), &order)) {
        ui::sayWhy(Txt_Order, QStringLiteral("排列顺序应是整数，请重输!"), MessageTitle);
        return;
    }
    // Gone while she is asked (taken along by the main window), the window writes nothing.
    const QPointer<FrmCheckManage> stands(this);
    if (!ui::confirm(QStringLiteral("是否修改") + username->text() + QStringLiteral("这条记录的顺序？"),
                     MessageTitle) ||
        !stands)
        return;
    bool written = false;
    db::Recordset::Outcome outcome = db::Recordset::Outcome::Done;
    QString why;
    fillGrid([&] {
        if (written || m_rs->value(kId).toLongLong() != SelectedId)
            return;
        written = true;
        const QVariant before = m_rs->value(QStringLiteral("orderid"));
        m_rs->setValue(QStringLiteral("orderid"), order);
        // Only onto the bank as the grid shows it: not one that another program changed, deleted or
        // replaced since the window read it.
        outcome = m_rs->updateUnchanged();
        if (outcome != db::Recordset::Outcome::Done) {
            why = m_rs->lastError();
            m_rs->setValue(QStringLiteral("orderid"), before);
        }
    });
    // Told once the grid is filled: the window may go while she reads it.
    if (!written)
        return;
    if (outcome == db::Recordset::Outcome::Done)
        say(QStringLiteral("数据保存成功！"));
    else if (outcome == db::Recordset::Outcome::Failed)
        say(QStringLiteral("数据保存失败：") + why);
    else
        readAgain(outcome);
}

void FrmCheckManage::readAgain(db::Recordset::Outcome found) {
    // Gone while she reads it, or while the banks read again are told as unreadable, the window is left
    // alone.
    const QPointer<FrmCheckManage> stands(this);
    say(rowChangedMessage(found == db::Recordset::Outcome::RowGone));
    if (!stands)
        return;
    const qint32 id = SelectedId;
    SelectedId = 0;
    readRows();
    if (!stands)
        return;
    if (const int r = gridRowOf(id); r > 0) {
        refgrid::showCurrentRow(MSFlexGrid_CheckManage, r);
        pickRow(r);
    }
}

void FrmCheckManage::unload() {
    if (m_unloaded)
        return;
    m_unloaded = true;
    if (m_rs)
        m_rs->close();
    m_rs.reset();
    if (QTreeWidget* tree = mainBankTree())
        buildBankTree(tree);
}

void FrmCheckManage::done(int r) {
    unload();
    QDialog::done(r);
}

namespace {
const WindowRegistration checkManageWindow("FrmCheckManage", [](QWidget* parent) -> QDialog* {
    return new FrmCheckManage(parent);
});
} // namespace
