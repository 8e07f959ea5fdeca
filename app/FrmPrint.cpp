#include "app/FrmPrint.h"

#include "app/ModulePubvar.h"
#include "engine/TextLengths.h"
#include "platform/print/PrinterSystem.h"
#include "platform/ui/FixedWindow.h"
#include "platform/ui/Twips.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/boxes/InputFilter.h"
#include "platform/ui/keyboard/DialogKeys.h"
#include "platform/ui/messages/Messages.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

FrmPrint::FrmPrint(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Frm_print"));
    setWindowTitle(QStringLiteral("选择打印机"));
    ui::fixWindowSize(this, 7005, 4005);

    Label1 = new QLabel(QStringLiteral("当前打印机名称："), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    placeTw(Label1, 360, 480, 1455, 255);
    Lbl_print = new QLabel(this);
    Lbl_print->setObjectName(QStringLiteral("Lbl_print"));
    placeTw(Lbl_print, 1800, 360, 4815, 375);
    Label2 = new QLabel(QStringLiteral("选择打印机："), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    placeTw(Label2, 360, 1320, 1455, 255);
    Combo1 = new ui::ComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    ui::filterInput(Combo1, textLength::PrinterName);
    placeTw(Combo1, 1800, 1320, 4935, 315);
    Command1 = new QPushButton(QStringLiteral("确定"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    placeTw(Command1, 5520, 3480, 1215, 375);

    connect(Combo1, &ui::ComboBox::changed, this, &FrmPrint::comboChange);
    connect(Combo1, &ui::ComboBox::chosen, this, &FrmPrint::comboClick);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    // Every change has taken effect when it was made, so Esc closes the window as its close box does.
    ui::withoutDefaultButtons(this, ui::Escape::Closes);
    load();
}

void FrmPrint::load() {
    Combo1->clear();
    Combo1->setText(pub().PrinterName);
    // The window may go with the main window while the service is waited for or its message is read:
    // nothing more of it is done then.
    const QPointer<FrmPrint> stands(this);
    // A print service that does not answer lists no printer, however many are installed.
    const print::PrinterListing system = print::printers().listing();
    if (!stands)
        return;
    const QStringList& installed = system.names;
    const QString& unreachable = system.unreachable;
    // The name in use always comes first, the empty one too while the service answers (it then stands
    // for its default printer); without the service no name stands for anything, so none is listed.
    if (!pub().PrinterName.isEmpty() || unreachable.isEmpty())
        Combo1->addItem(pub().PrinterName);
    for (const QString& name : installed)
        if (name != pub().PrinterName)
            Combo1->addItem(name);
    if (!unreachable.isEmpty())
        ui::messages().show(unreachable, MessageTitle, ui::Buttons::Ok, ui::Icon::Warning);
    if (!stands)
        return;
    // Adding the first entry selects it; the box shows the name in use, as set above.
    Combo1->setEditText(pub().PrinterName);
    Lbl_print->setText(pub().PrinterName);
}

void FrmPrint::comboChange(const QString& text) {
    pub().PrinterName = text;
    Lbl_print->setText(text);
}

void FrmPrint::comboClick(int) {
    const QPointer<FrmPrint> stands(this);
    if (!ui::confirm(QStringLiteral("是否改变打印机类型和进纸方向?"), MessageTitle) || !stands)
        return;
    comboChange(Combo1->text());
}
