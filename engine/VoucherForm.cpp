#include "engine/VoucherForm.h"

#include "engine/AmountEntry.h"
#include "engine/FormSupport.h"
#include "engine/Handover.h"
#include "engine/PositionAdjuster.h"
#include "engine/ProgramContext.h"
#include "engine/VoucherControls.h"
#include "engine/VoucherEntry.h"
#include "engine/VoucherPrinter.h"
#include "engine/VoucherRecords.h"
#include "engine/WidenedBoxes.h"
#include "platform/ui/FixedWindow.h"
#include "platform/ui/PostInput.h"
#include "platform/ui/Twips.h"
#include "platform/ui/boxes/BoxKind.h"
#include "platform/ui/boxes/Refusals.h"
#include "platform/ui/keyboard/DialogKeys.h"
#include "platform/ui/keyboard/PointerFocus.h"
#include "platform/ui/messages/Messages.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QPainter>
#include <QPointer>

namespace engine {

VoucherForm::VoucherForm(const VoucherDesign& design, QWidget* parent)
    : QDialog(parent), m_design(withWidenedBoxes(design, screenRoom(design))) {
    setObjectName(m_design.name);
    setWindowTitle(m_design.caption);
    setModal(true);
    if (m_design.clientWidth > 0)
        ui::fixWindowSize(this, m_design.clientWidth, m_design.clientHeight);

    m_controls = std::make_unique<VoucherControls>(m_design, this);
    m_row = std::make_unique<LayoutRow>(m_design, *m_controls);
    m_adjuster = std::make_unique<PositionAdjuster>(m_design, *m_controls, *m_row);
    m_amount = std::make_unique<AmountEntry>(m_design, *m_controls);
    m_entry = std::make_unique<VoucherEntry>(m_design, *m_controls);
    m_records = std::make_unique<VoucherRecords>(m_design, *m_controls,
                                                 [this](const RecordColumn& c) { return recordValue(c); });
    m_printer = std::make_unique<VoucherPrinter>(m_design, *m_controls, *m_row, *m_amount, *m_records,
                                                 [this](const PrintItem& item) { return printText(item); });
    m_row->onSwitched([this] {
        m_adjuster->reload();
        afterSwitch();
    });
    m_row->onRestored([this] { m_adjuster->reload(); });

    // Built and wired in this order: it is the order of the controls' tab chain and of their handlers.
    m_controls->build();
    m_adjuster->build();
    m_row->buildPrinterFrame();
    m_amount->wire();
    m_entry->wireDate();
    m_records->wireSaves();
    m_entry->wireLists();
    if (auto* b = ctl<QAbstractButton>(m_design.print.printButton)) {
        connect(b, &QAbstractButton::clicked, this, [this] { printVoucher(); });
        ui::markWithPointer(b); // the pointer on the print button marks it; the keyboard stays in her box
    }
    if (auto* b = ctl<QAbstractButton>(m_design.closeButton))
        connect(b, &QAbstractButton::clicked, this, &QDialog::close);
    if (auto* b = ctl<QAbstractButton>(m_design.restoreButton))
        connect(b, &QAbstractButton::clicked, this, [this] { restoreDefaults(); });
}

VoucherForm::~VoucherForm() {
    // The window's own handlers (its buttons', and those of the window built on it, whose part is gone
    // already) go first: the window stays their context only while it is whole. Then it is hidden while
    // the engine's parts still stand: a window hidden hands the focus on, and the box that loses it ends
    // its edit (an amount shown without its leading zeros, a date taken or refused), which the parts hear
    // of. The dialog would hide itself only once they are gone; each part takes its handlers with it.
    for (QObject* sender : findChildren<QObject*>())
        disconnect(sender, nullptr, this, nullptr);
    hide();
    endHandoverOf(this);
}

void VoucherForm::load() {
    // A voucher window has no default button: Enter in a box presses nothing (Qt would press the first
    // button, which may restore the calibrated layout). Nor a cancel button: Esc never closes the window
    // and throws away what was typed.
    ui::withoutDefaultButtons(this);
    m_entry->loadDate();
    if (control(QStringLiteral("Lbl_bank")))
        setTextOf(QStringLiteral("Lbl_bank"), program().bank());
    m_entry->loadParties();
    loadEntries();
    // The main window may take the window along while she reads a message of its load (no layout row).
    const QPointer<VoucherForm> stands(this);
    if (!m_design.layout.table.isEmpty())
        m_row->open();
    if (!stands)
        return;
    afterLayoutRow();
    // Last, so that the first focus goes to a control the load left visible and enabled.
    m_controls->orderKeys();
}

// ---------------------------------------------------------------------------------------------
// What the parts offer, as the window's own API

QWidget* VoucherForm::control(const QString& name) const {
    return m_controls->control(name);
}
QString VoucherForm::textOf(const QString& name) const {
    return m_controls->textOf(name);
}
void VoucherForm::setTextOf(const QString& name, const QString& text) {
    m_controls->setTextOf(name, text);
}
bool VoucherForm::isTicked(const QString& name) const {
    return m_controls->isTicked(name);
}
void VoucherForm::onTextChanged(const QString& name, std::function<void(const QString&)> f) {
    m_controls->onTextChanged(name, this, std::move(f));
}
void VoucherForm::styleFormBoxes(const QStringList& mirrored, const QStringList& framed) {
    m_controls->styleFormBoxes(mirrored, framed);
}
void VoucherForm::styleBankCaption() {
    m_controls->styleBankCaption();
}

db::Recordset* VoucherForm::layoutRow() const {
    return m_row->row();
}
bool VoucherForm::hasLayoutRow() const {
    return m_row->has();
}
QString VoucherForm::layoutKey() const {
    return m_row->key();
}
QString VoucherForm::openPrinterType() const {
    return m_row->printerType();
}
void VoucherForm::restoreDefaults() {
    m_row->restoreDefaults();
}
bool VoucherForm::exportLayoutRow(const QString& targetTable, const ExportOptions& options) {
    return m_row->exportTo(targetTable, options);
}
double VoucherForm::layoutValue(const QString& column) const {
    return m_row->value(column);
}
bool VoucherForm::storeLayoutValue(const QString& column, const QVariant& value) {
    return m_row->store(column, value);
}
void VoucherForm::reportDatabaseError(const QString& what, const QString& error) const {
    engine::reportDatabaseError(what, error);
}

QString VoucherForm::positionItem() const {
    return m_adjuster->positionItem();
}
const GuideLines& VoucherForm::previewGuideLines() const {
    return m_adjuster->previewGuideLines();
}
const GuideLines& VoucherForm::windowGuideLines() const {
    return m_adjuster->windowGuideLines();
}

const MoneyCells& VoucherForm::moneyCells() const {
    return m_amount->cells();
}

QString VoucherForm::amountRefusal(const QString& amount) const {
    return m_amount->refusalMessage(amount);
}

void VoucherForm::fillList(const QString& list, const QString& column, const QString& sql,
                           const QVariantList& params) {
    m_entry->fillList(list, column, sql, params);
}
void VoucherForm::fillListOnce(const QString& list, const QString& table, const QString& column,
                               Repeats repeats) {
    m_entry->fillListOnce(list, table, column, repeats);
}
void VoucherForm::fillPayeeNames(const QString& list) {
    m_entry->fillPayeeNames(list);
}
void VoucherForm::fillPurposes(const QString& list) {
    m_entry->fillPurposes(list);
}
ChequeHandover VoucherForm::chequeHandover(int source) const {
    ChequeHandover h;
    h.source = source;
    h.year = textOf(m_design.date.yearBox);
    h.month = textOf(m_design.date.monthBox);
    h.day = textOf(m_design.date.dayBox);
    if (auto* c = ctl<ui::PostInput>(m_design.amount.control))
        h.amount = c->value();
    h.hasAmount = !textOf(m_design.amount.typedBox).isEmpty();
    return h;
}

QString VoucherForm::remittanceKind() const {
    return m_entry->remittanceKind();
}

bool VoucherForm::printVoucher() {
    if (m_printing)
        return false;
    // From the checks to the end of the page the window stays open: its messages and questions run
    // their own event loops, and a close would take the layout row from under the items still to draw.
    m_printing = true;
    // What prints is what every box shows, whatever holds the focus: each takes it or says why first,
    // and a value the page prints twice shows one text.
    const QPointer<VoucherForm> stands(this);
    const bool printed = hasLayoutRow() && ui::takeWhatBoxesShow(this) && m_entry->dateReadyToPrint() &&
                         m_entry->copiesAgree() && boxesWithinLength() && beforePrint() && m_printer->print();
    // Deleted meanwhile (a close is refused, but the main window may take it along), it is left alone.
    if (stands)
        m_printing = false;
    return printed;
}
bool VoucherForm::withinLength(const QString& text, int most, const QString& what, const QString& box) {
    if (text.size() <= most)
        return true;
    ui::sayWhy(control(box), tooLongMessage(what, most), ui::messageCaption());
    return false;
}

bool VoucherForm::boxesWithinLength() {
    for (const ControlDef& c : m_design.controls)
        if (!c.lengthName.isEmpty() && !withinLength(textOf(c.name), c.maxLength, c.lengthName, c.name))
            return false;
    return true;
}

QString VoucherForm::printText(const PrintItem& item) const {
    return m_controls->keptText(item.source);
}

bool VoucherForm::saveRecordRow() {
    return m_records->saveRecordRow();
}
QString VoucherForm::recordValue(const RecordColumn& column) const {
    return m_records->standardValue(column);
}

void VoucherForm::takeChequeHandover(int& flag) {
    const std::optional<ChequeHandover> h = takeHandover(flag);
    if (!h || h->source < 1 || h->source > 3 || m_design.parties.size() < 2)
        return;
    const PartySide& drawer = m_design.parties[0];
    const PartySide& payee = m_design.parties[1];
    // Only the real-time payment voucher names the drawer and the payee's account and bank.
    const bool payment = h->source == 3;
    setTextOf(m_design.date.yearBox, h->year);
    setTextOf(m_design.date.monthBox, h->month);
    setTextOf(m_design.date.dayBox, h->day);
    if (payment)
        setTextOf(drawer.nameList, h->drawerName);
    setTextOf(drawer.accountList, h->drawerAccount);
    setTextOf(drawer.bankBox, h->payingBank);
    setTextOf(payee.nameList, h->payee);
    if (payment) {
        setTextOf(payee.accountList, h->payeeAccount);
        setTextOf(payee.bankBox, h->payeeBank);
    }
    setTextOf(m_design.amount.typedBox, h->amountText());
}

// ---------------------------------------------------------------------------------------------
// Window

void VoucherForm::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    const GuideLines& g = m_adjuster->windowGuideLines();
    if (!g.drawn)
        return;
    QPainter p(this);
    p.setPen(QPen(g.color, 1, Qt::SolidLine));
    p.drawLine(g.corner, QPoint(g.corner.x(), 0));
    p.drawLine(g.corner, QPoint(g.toRight ? width() : 0, g.corner.y()));
}

void VoucherForm::closeEvent(QCloseEvent* e) {
    if (m_printing) {
        e->ignore(); // the print ends first
        return;
    }
    endHandoverOf(this); // a slip never reads a closed cheque window
    // A place typed into the adjuster and not left yet is hers: the row keeps it before it closes.
    m_adjuster->keepTyped();
    m_row->close();
    QDialog::closeEvent(e);
}

} // namespace engine
