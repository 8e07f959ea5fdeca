#include "vouchers/cheque/FrmCheckBook.h"

#include "app/ModulePubvar.h"
#include "app/Utf8.h"
#include "app/WindowRegistry.h"
#include "engine/FittingBoxes.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/messages/Messages.h"
#include "vouchers/cheque/Endorsement.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>

using namespace engine;

namespace {

const WindowRegistration registration("FrmCheckBook",
                                      [](QWidget* parent) { return new FrmCheckBook(parent); });

// The back's frame starts below the cheque's kind, which stands lower on this back than on the transfer
// cheque's.
constexpr int kFrameTop = 630;

KESTROVA_BUILT_ONCE VoucherDesign makeDesign() {
    VoucherDesign d = endorsement::baseDesign(kFrameTop);
    d.name = u("FrmCheckBook");
    d.clientHeight = 8415;

    // The back of the cheque: the additional-information box on the left, the payee's box with the
    // identity strip on the right (the number's caption standing upright in the narrow cell before the
    // number), and the strip for pasted attachments beyond them.
    d.form.lines += {{4920, kFrameTop, 4920, 4755}, {8880, kFrameTop, 8880, 4755}, {4920, 3360, 8880, 3360},
                     {4920, 3720, 8880, 3720},      {6840, 3360, 6840, 3720},      {5232, 3720, 5232, 4215},
                     {4920, 4215, 8880, 4215}};
    d.form.captions += {{5040, 1080, u("收款人签章"), 9},   {7350, 3040, u("年"), 9},
                        {7935, 3040, u("月"), 9},           {8535, 3040, u("日"), 9},
                        {4980, 3420, u("证件名称："), 7.5}, {6900, 3420, u("发证机关："), 7.5},
                        {5010, 3795, u("号"), 7.5},         {5010, 3990, u("码"), 7.5},
                        {9240, 2400, u("（贴粘单处）"), 10}};

    using K = ControlKind;
    d.controls += QList<ControlDef>{
        // The preview: each box stands where its text prints.
        controlDef(K::Label, "CmbType", "Pic_Check", 7320, 240, 1455, 375, "现金支票", 13.5),
        controlDef(K::TextBox, "Txt_left1", "Pic_Check", 1080, 1800, 3615, 315),
        controlDef(K::TextBox, "Txt_left2", "Pic_Check", 1080, 2280, 3615, 315),
        controlDef(K::TextBox, "Txt_left3", "Pic_Check", 1080, 2760, 3615, 315),
        controlDef(K::TextBox, "Txt_left4", "Pic_Check", 1080, 3240, 3615, 315),
        controlDef(K::TextBox, "Txt_right1", "Pic_Check", 5040, 1440, 3615, 315),
        controlDef(K::TextBox, "Txt_right2", "Pic_Check", 5040, 1920, 3615, 315),
        controlDef(K::TextBox, "Txt_right3", "Pic_Check", 5040, 2400, 3615, 315),
        controlDef(K::TextBox, "Txt_Year", "Pic_Check", 6600, 3040, 735, 285),
        controlDef(K::TextBox, "Txt_Month", "Pic_Check", 7560, 3040, 360, 285),
        controlDef(K::TextBox, "Txt_Day", "Pic_Check", 8160, 3040, 360, 285),
        controlDef(K::TextBox, "Txt_IDName", "Pic_Check", 5880, 3400, 975, 285),
        controlDef(K::TextArea, "Txt_Auth", "Pic_Check", 7680, 3400, 1095, 285),
        controlDef(K::Label, "Lbl_ID", "Pic_Check", 5247, 3840, 3636, 375, "", 12),
        // The entry area.
        controlDef(K::Frame, "Frame_Operateion", "", 120, 5040, 6255, 3255),
        controlDef(K::Label, "Label3", "Frame_Operateion", 120, 360, 975, 255, "证件号码"),
        controlDef(K::ComboBox, "Cmb_ID", "Frame_Operateion", 1080, 360, 3390, 420, "", 12),
        controlDef(K::Label, "Label4", "Frame_Operateion", 120, 1080, 975, 255, "证件名称"),
        controlDef(K::ComboBox, "CmbIDName", "Frame_Operateion", 1080, 960, 1335, 315),
        // The payee a saved number belongs to.
        controlDef(K::Label, "Label5", "Frame_Operateion", 120, 1680, 975, 255, "收款人"),
        controlDef(K::ComboBox, "Cmb_Payee", "Frame_Operateion", 1080, 1620, 3390, 315),
        controlDef(K::ImageButton, "Img_Print", "Frame_Operateion", 4920, 240, 1095, 855),
        controlDef(K::CheckBox, "Chk_Date", "Frame_Operateion", 4560, 1560, 1455, 255, "打印右边日期"),
        controlDef(K::Button, "Cmd_Hui", "Frame_Operateion", 240, 2400, 1455, 375, "恢复默认值"),
        controlDef(K::Button, "Cmd_id", "Frame_Operateion", 1680, 2400, 1455, 375, "保存号码"),
        controlDef(K::Button, "Cmd_Quit", "Frame_Operateion", 3120, 2400, 1455, 375, "退出"),
    };
    for (ControlDef& s : d.controls)
        if (s.name == u("Chk_Date"))
            s.checked = true;
        else if (s.name == u("CmbType"))
            s.bold = true;
        else if (s.name == u("Cmb_ID")) {
            s.maxLength = FrmCheckBook::MaxNumberLength; // as many characters as the form prints
            // Wide enough for the longest number, where the screen leaves the window room for it.
            s.wholeWidth = 4695;
        }

    d.printerFrameLeft = 9480;
    d.printerFrameTop = 5040;
    d.printerFrameWidth = 3495;
    d.printerFrameHeight = 3255;
    d.printerListPlace = TwipsPlace{480, 240, 2655, 315};
    d.printerPicturePlace = TwipsPlace{240, 600, 3000, 2550};

    LayoutDesign& l = d.layout;
    l.table = u("CheckBook");
    l.previewFonts = {{u("Txt_Auth"), u("发证机关字体大小")}};

    AdjusterDesign& a = d.adjuster;
    a.left = 6600;
    a.top = 5040;
    a.width = 2655;
    a.height = 3255;
    // The top and left spinners turn from the load on; until an item is chosen they store nothing.
    a.positionSpinnersEnabledAtLoad = true;
    a.boxToolTips[3] = u("单位为毫米"); // every box and spinner says 毫米, the characters per line too
    const QString dateTop = u("日期与上");
    AdjusterItem number = digitsItem(u("号码"), u("Lbl_ID"), u("号码间距"));
    number.betweenCaption = u("号码间距");
    a.items = {lockItem(),
               overallItem(u("Pic_Check")),
               plainItem(u("附加信息1"), u("Txt_left1")),
               plainItem(u("附加信息2"), u("Txt_left2")),
               plainItem(u("附加信息3"), u("Txt_left3")),
               plainItem(u("附加信息4"), u("Txt_left4")),
               plainItem(u("右信息1"), u("Txt_right1")),
               plainItem(u("右信息2"), u("Txt_right2")),
               plainItem(u("右信息3"), u("Txt_right3")),
               datePartItem(u("年"), u("Txt_Year"), dateTop),
               datePartItem(u("月"), u("Txt_Month"), dateTop),
               datePartItem(u("日"), u("Txt_Day"), dateTop),
               plainItem(u("证书名称"), u("Txt_IDName"), u("证件名称")),
               textItem(u("发证机关"), u("Txt_Auth"), u("字体大小:")),
               number};
    a.betweenNotNumber = u("输入的间隔距必须是数据型数据，请重输!");
    a.betweenTooLarge = u("输入的间隔距值必须小于400毫米，请重输!");
    // A refused characters-per-line value stays in its box, as a refused position does.
    a.zsResetNotNumber = QString();
    a.zsResetNegative = QString();

    d.date.yearBox = u("Txt_Year");
    d.date.monthBox = u("Txt_Month");
    d.date.dayBox = u("Txt_Day");

    const QStringList date{u("Chk_Date")};
    PrintItem authority = printItem(u("Txt_Auth"), u("发证机关与左"), u("发证机关与上"));
    authority.fontSizeColumn = u("发证机关字体大小");
    authority.perLineColumn = u("发证机关每行字数");
    authority.secondDyPerLineCount = 0.42;
    PrintItem idNumber = printItem(u("Cmb_ID"), u("号码与左"), u("号码与上"));
    idNumber.kind = PrintKind::Characters;
    idNumber.spacingColumn = u("号码间距");
    idNumber.anchorLastOn = {DotHorizontalLeft, DotVerticalLeft, InkjetVerticalRight, InkjetVerticalCentre,
                             InkjetVerticalLeft};
    d.print.items = {
        printAt(u("Txt_left1"), u("附加信息1")), printAt(u("Txt_left2"), u("附加信息2")),
        printAt(u("Txt_left3"), u("附加信息3")), printAt(u("Txt_left4"), u("附加信息4")),
        printAt(u("Txt_right1"), u("右信息1")),  printAt(u("Txt_right2"), u("右信息2")),
        printAt(u("Txt_right3"), u("右信息3")),
    };
    d.print.items << datePrintItems(u("Txt_Year"), u("Txt_Month"), u("Txt_Day"), date);
    d.print.items << printItem(u("Txt_IDName"), u("证件名称与左"), u("证件名称与上")) << authority
                  << idNumber;
    // The kind of certificate, typed or picked, is what the voucher shows.
    d.listCopies = {{u("CmbIDName"), {u("Txt_IDName")}}};
    return d;
}

} // namespace

const VoucherDesign& FrmCheckBook::checkBookDesign() {
    static const VoucherDesign d = makeDesign();
    return d;
}

FrmCheckBook::FrmCheckBook(QWidget* parent) : VoucherForm(checkBookDesign(), parent) {
    styleBankCaption();
    // Every box on the back is typed on the inactive colour; the information lines keep their frames,
    // the date and the identity strip stand on the form's lines without one.
    styleFormBoxes({}, {u("Txt_left1"), u("Txt_left2"), u("Txt_left3"), u("Txt_left4"), u("Txt_right1"),
                        u("Txt_right2"), u("Txt_right3")});
    ctl<QLabel>(u("Lbl_ID"))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_numberFont = ctl<QLabel>(u("Lbl_ID"))->font();

    auto* number = ctl<ui::ComboBox>(u("Cmb_ID"));
    connect(number, &ui::ComboBox::changed, this, [this] { showNumber(); });
    connect(number, &ui::ComboBox::chosen, this, [this] { showNumber(); });
    auto* kind = ctl<ui::ComboBox>(u("CmbIDName"));
    kind->addItems({u("身份证"), u("军官证"), u("护照")});
    kind->setEditText(QString());

    connect(ctl<QAbstractButton>(u("Cmd_id")), &QAbstractButton::clicked, this, [this] { saveNumber(); });
    load();
}

void FrmCheckBook::loadEntries() {
    // Distinct values in the order they were first saved.
    fillListOnce(u("Cmb_ID"), u("payee"), u("身份证"));
    fillPayeeNames(u("Cmb_Payee"));
}

// The number spread over the preview's strip: every character followed by one blank, closer where the
// whole number would not fit the strip so (an 18-digit identity number does not).
void FrmCheckBook::showNumber() {
    auto* shown = ctl<QLabel>(u("Lbl_ID"));
    const SpreadNumber spread = spreadNumber(textOf(u("Cmb_ID")), 1, m_numberFont, shown->width());
    shown->setFont(spread.font);
    setTextOf(u("Lbl_ID"), spread.text);
}

QString FrmCheckBook::numberToPrint() const {
    return textOf(u("Lbl_ID")).isEmpty() ? QString() : textOf(u("Cmb_ID")).trimmed();
}

QString FrmCheckBook::printText(const PrintItem& item) const {
    if (item.source == u("Cmb_ID"))
        return numberToPrint();
    // The issuing authority is split only by its characters per line; a typed line break would print
    // as a stray character.
    if (item.source == u("Txt_Auth"))
        return textOf(item.source).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    return VoucherForm::printText(item);
}

bool FrmCheckBook::beforePrint() {
    return withinLength(numberToPrint(), MaxNumberLength, u("证件号码"), u("Cmb_ID"));
}

void FrmCheckBook::saveNumber() {
    const auto say = [](const QString& text) {
        ui::messages().show(text, MessageTitle, ui::Buttons::Ok, ui::Icon::None);
    };
    const QString number = textOf(u("Cmb_ID"));
    if (number.isEmpty())
        return say(u("号码不能为空，请重输！"));
    auto holders = runSql(u("SELECT 身份证 FROM payee WHERE 身份证 = ?"), {number});
    if (!holders)
        return;
    if (valueExists(number, *holders, u("身份证")))
        return say(u("数据已存在，不能再保存！"));

    // The number is stored on the rows of the chosen payee, never as a row of its own.
    const QString name = textOf(u("Cmb_Payee"));
    auto rows = runSql(u("SELECT * FROM payee WHERE 收款人全称 = ? ORDER BY rowid"), {name});
    if (!rows)
        return;
    QVariantList own;
    QStringList marks, replaced;
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext()) {
        if (name.isEmpty() || rows->text(u("收款人全称")) != name)
            continue;
        own << rows->rowId();
        marks << u("?");
        const QString old = rows->text(u("身份证"));
        if (!old.isEmpty() && !replaced.contains(old))
            replaced << old;
    }
    // The window may go while she reads a message or is asked: then nothing more of it is touched, and
    // nothing is saved.
    const QPointer<FrmCheckBook> stands(this);
    if (own.isEmpty()) {
        say(u("请先选择号码所属的收款人！"));
        if (stands)
            control(u("Cmb_Payee"))->setFocus();
        return;
    }
    if (!replaced.isEmpty() && (!ui::confirm(QStringLiteral("收款人“%1”已有证件号码“%2”，是否改为“%3”？")
                                                 .arg(name, replaced.join(u("、")), number),
                                             MessageTitle) ||
                                !stands))
        return;
    // One statement, so a payee never ends up with the number on some of its rows only.
    QString error;
    if (!pub().Conn ||
        !pub().Conn->execute(u("UPDATE payee SET 身份证 = ? WHERE rowid IN (%1)").arg(marks.join(u(", "))),
                             QVariantList{number} + own, &error))
        return reportDatabaseError(u("保存失败："), pub().Conn ? error : u("数据库没有打开"));
    say(u("数据保存成功！"));
    if (!stands)
        return;
    // Adding the first entry of a list would put it into the edit field; the typed number stays.
    auto* list = ctl<ui::ComboBox>(u("Cmb_ID"));
    list->addItem(number.trimmed());
    if (list->text() != number)
        list->setEditText(number);
}
