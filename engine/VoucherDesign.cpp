#include "engine/VoucherDesign.h"

#include "platform/ui/messages/Messages.h"

namespace engine {

const QList<PrinterTypeInfo>& allPrinterTypes() {
    static const QList<PrinterTypeInfo> types{
        {DotHorizontalLeft, QStringLiteral("HL"), false},
        {DotVerticalLeft, QStringLiteral("ZL"), true},
        {LaserVerticalCentre, QStringLiteral("ZM"), false},
        {LaserVerticalLeft, QStringLiteral("ZL"), false},
        {LaserVerticalRight, QStringLiteral("ZR"), false},
        {InkjetVerticalRight, QStringLiteral("ZR"), true},
        {InkjetVerticalCentre, QString(), true},
        {InkjetVerticalLeft, QString(), true},
    };
    return types;
}

QStringList printerTypeTexts() {
    QStringList out;
    for (int i = 0; i < 6; ++i)
        out << allPrinterTypes()[i].text;
    return out;
}

const PrinterTypeInfo* findPrinterType(const QString& text) {
    for (const PrinterTypeInfo& t : allPrinterTypes())
        if (t.text == text)
            return &t;
    return nullptr;
}

bool isUprightFeed(const QString& text) {
    const PrinterTypeInfo* t = findPrinterType(text);
    return t && !t->rotated;
}

ControlDef controlDef(ControlKind kind, const QString& name, const QString& parent, int left, int top,
                      int width, int height, const QString& caption, double fontSize) {
    ControlDef s;
    s.kind = kind;
    s.name = name;
    s.parent = parent;
    s.left = left;
    s.top = top;
    s.width = width;
    s.height = height;
    s.caption = caption;
    s.fontSize = fontSize;
    return s;
}

ControlDef controlDef(ControlKind kind, const char* name, const char* parent, int left, int top, int width,
                      int height, const char* caption, double fontSize) {
    return controlDef(kind, QString::fromUtf8(name), QString::fromUtf8(parent), left, top, width, height,
                      QString::fromUtf8(caption), fontSize);
}

ControlDef* controlNamed(QList<ControlDef>& controls, const QString& name) {
    for (ControlDef& c : controls)
        if (c.name == name)
            return &c;
    return nullptr;
}

PrintItem printItem(const QString& source, const QString& leftColumn, const QString& topColumn,
                    const QStringList& gates) {
    PrintItem p;
    p.source = source;
    p.leftColumn = leftColumn;
    p.topColumn = topColumn;
    p.gates = gates;
    return p;
}

PrintItem printAt(const QString& source, const QString& prefix, const QStringList& gates) {
    return printItem(source, prefix + QStringLiteral("与左"), prefix + QStringLiteral("与上"), gates);
}

QList<PrintItem> datePrintItems(const QString& yearBox, const QString& monthBox, const QString& dayBox,
                                const QStringList& gates) {
    const QString top = QStringLiteral("日期与上");
    return {printItem(yearBox, QStringLiteral("年与左"), top, gates),
            printItem(monthBox, QStringLiteral("月与左"), top, gates),
            printItem(dayBox, QStringLiteral("日与左"), top, gates)};
}

QList<PrintItem> datePrintItems(const DateDesign& date, const QStringList& gates) {
    return datePrintItems(date.yearBox, date.monthBox, date.dayBox, gates);
}

PrintItem wrappedItem(const QString& source, const QString& prefix, const QStringList& gates) {
    PrintItem p = printAt(source, prefix, gates);
    p.fontSizeColumn = prefix + QStringLiteral("字体大小");
    p.perLineColumn = prefix + QStringLiteral("每行字数");
    p.secondDyPerPoint = 0.4;
    return p;
}

RecordColumn recordColumn(const QString& column, ValueSource source, const QStringList& controls,
                          const QString& constant) {
    return RecordColumn{column, source, controls, constant};
}

QList<FormCaption> formCaptions(std::initializer_list<CaptionText> rows) {
    QList<FormCaption> out;
    for (const CaptionText& c : rows)
        out.append({c.left, c.top, QString::fromUtf8(c.text), c.fontSize});
    return out;
}

void setTypedAmount(AmountDesign& m) {
    m.typedBox = QStringLiteral("Txt_Money");
    m.control = QStringLiteral("PostInput_Money");
    m.capitalsTarget = QStringLiteral("Lbl_Money");
    m.messageTitle = ui::messageCaption();
    m.notNumberMessage = QStringLiteral("金额应是数据，请重输！");
    m.negativeMessage = QStringLiteral("金额不能是负数，请重输！");
    m.tooLargeMessage = QStringLiteral("金额超出本凭证可填写的位数，最大为 %1，请重输！");
    m.family = AmountFamily::TypedText;
}

QList<PartySide> remittanceParties() {
    return {{QStringLiteral("Cmb_RemitterFullName"),
             QStringLiteral("Cmb_RemitterAccount"),
             QStringLiteral("Txt_RemitterFullName"),
             QStringLiteral("Lbl_RemitterAccount"),
             QStringLiteral("Txt_RemitterBank"),
             QStringLiteral("Txt_Province"),
             QStringLiteral("Txt_City"),
             {}},
            {QStringLiteral("Cmb_CheckTakerFullName"),
             QStringLiteral("Cmb_CheckTakerAccount"),
             QStringLiteral("Txt_PayeeFullName"),
             QStringLiteral("Lbl_PayeeAccount"),
             QStringLiteral("Txt_CheckTakerBank"),
             QStringLiteral("Txt_ProvinceIn"),
             QStringLiteral("Txt_CityIn"),
             {}}};
}

QList<RecordColumn> remittanceRecordColumns() {
    const auto side = [](const PartySide& p, const QString& who, const QString& place, const QString& bank) {
        return QList<RecordColumn>{
            recordColumn(who + QStringLiteral("全称"), ValueSource::Controls, {p.nameBox}),
            recordColumn(who + QStringLiteral("帐号"), ValueSource::Controls, {p.accountBox}),
            recordColumn(place, ValueSource::Controls, {p.provinceBox, p.cityBox}),
            recordColumn(bank, ValueSource::Controls, {p.bankBox})};
    };
    const QList<PartySide> parties = remittanceParties();
    return side(parties[0], QStringLiteral("汇款人"), QStringLiteral("汇出地点"),
                QStringLiteral("汇出行名称")) +
           side(parties[1], QStringLiteral("收款人"), QStringLiteral("汇入地点"),
                QStringLiteral("汇入行名称"));
}

QList<PartySide> depositSlipParties() {
    return {{QStringLiteral("Cmb_RemitterFullName"), QStringLiteral("Cmb_RemitterAccount"),
             QStringLiteral("Txt_RemitterFullName"), QStringLiteral("Lbl_RemitterAccount"),
             QStringLiteral("Txt_RemitterBank"), QString(), QString(), QString()},
            {QStringLiteral("Cmb_CheckTakerFullName"), QStringLiteral("Cmb_CheckTakerAccount"),
             QStringLiteral("Txt_CheckTakerFullName"), QStringLiteral("Lbl_CheckTakerAccount"),
             QStringLiteral("Txt_CheckTakerBank"), QString(), QString(), QString()}};
}

QList<RecordColumn> depositSlipRecordColumns() {
    const auto box = [](const char* column, const char* control) {
        return recordColumn(QString::fromUtf8(column), ValueSource::Controls, {QString::fromUtf8(control)});
    };
    return {
        recordColumn(QStringLiteral("开户银行"), ValueSource::CurrentBank),
        recordColumn(QStringLiteral("日期"), ValueSource::Date8,
                     {QStringLiteral("Txt_Year"), QStringLiteral("Txt_Month"), QStringLiteral("Txt_day")}),
        box("出票人全称", "Txt_RemitterFullName"),
        box("出票人帐号", "Lbl_RemitterAccount"),
        box("出票人开户银行", "Txt_RemitterBank"),
        box("收款人全称", "Txt_CheckTakerFullName"),
        box("收款人帐号", "Lbl_CheckTakerAccount"),
        box("收款人开户银行", "Txt_CheckTakerBank"),
        recordColumn(QStringLiteral("金额"), ValueSource::AmountText),
        box("票据种类", "Lbl_BillClass"),
        box("票据张数", "Txt_Sheet"),
        box("号码", "Txt_CheckCode"),
        box("备注", "Txt_backup"),
        recordColumn(QStringLiteral("操作员"), ValueSource::CurrentUser)};
}

void useDepositSlipEntry(VoucherDesign& d) {
    LayoutDesign& l = d.layout;
    l.keyColumn = QStringLiteral("开户银行");
    l.noLayoutMessage = QStringLiteral("上次没有使用过进帐单");
    l.picturePrefix = QStringLiteral("Zovazivozazado");
    d.adjuster.zsResetNotNumber = QString();
    d.adjuster.zsResetNegative = QString();

    AmountDesign& m = d.amount;
    setTypedAmount(m);

    d.date.yearBox = QStringLiteral("Txt_Year");
    d.date.monthBox = QStringLiteral("Txt_Month");
    d.date.dayBox = QStringLiteral("Txt_day");
    d.date.style = DateStyle::DigitsOnly;
    d.numberBoxes = {
        {QStringLiteral("Txt_Sheet"), QStringLiteral("输入的票据张数必须是数据型数据，请重输!")}};

    // Drawers and payees are both parties of the one table payee; the slips have no place boxes.
    d.parties = depositSlipParties();
    d.saves = {partySave(QStringLiteral("Cmd_Payee"), QStringLiteral("出票人全称"), d.parties[0]),
               partySave(QStringLiteral("Cmd_Taker"), QStringLiteral("收款人全称"), d.parties[1])};
    d.history.table = QStringLiteral("ReckoningInfo");
    d.history.columns = depositSlipRecordColumns();
}

ReferenceSave partySave(const QString& button, const QString& label, const PartySide& side,
                        const QString& addressBox) {
    const auto from = [](const char* column, const QString& box) {
        return box.isEmpty() ? recordColumn(QString::fromUtf8(column), ValueSource::Constant)
                             : recordColumn(QString::fromUtf8(column), ValueSource::Controls, {box});
    };
    ReferenceSave s;
    s.button = button;
    s.source = side.nameBox;
    s.label = label;
    s.table = QStringLiteral("payee");
    s.nameColumn = QStringLiteral("收款人全称");
    s.further = {from("收款人帐号", side.accountBox), from("收款人开户银行", side.bankBox)};
    // A side without place boxes leaves the place unwritten.
    if (!side.provinceBox.isEmpty())
        s.further << from("省", side.provinceBox);
    if (!side.cityBox.isEmpty())
        s.further << from("市", side.cityBox);
    s.further << from("地址", addressBox.isEmpty() ? side.addressBox : addressBox) << from("收款人简称", {})
              << from("身份证", {}) << from("备注", {});
    s.lists = {side.nameList};
    if (!side.accountList.isEmpty())
        s.furtherLists = {{side.accountList, QStringLiteral("收款人帐号")}};
    return s;
}

ReferenceSave partySaveWithoutBank(const QString& button, const QString& label, const PartySide& side) {
    ReferenceSave s = partySave(button, label, side);
    s.further.removeIf([](const RecordColumn& c) { return c.column == QStringLiteral("收款人开户银行"); });
    return s;
}

ReferenceSave purposeSave(const QString& button, const QString& list) {
    ReferenceSave s;
    s.button = button;
    s.source = list;
    s.label = QStringLiteral("用途");
    s.table = QStringLiteral("purpose");
    s.nameColumn = QStringLiteral("用途");
    s.lists = {list};
    return s;
}

namespace {
AdjusterItem base(const QString& text, const QString& preview, const QString& prefix, ItemKind kind) {
    AdjusterItem i;
    i.text = text;
    i.prefix = prefix.isEmpty() ? text : prefix;
    i.kind = kind;
    i.preview = preview;
    i.upColumn = i.prefix + QStringLiteral("与上");
    i.leftColumn = i.prefix + QStringLiteral("与左");
    return i;
}
} // namespace

AdjusterItem lockItem(const QString& text) {
    AdjusterItem i;
    i.text = text;
    i.kind = ItemKind::Lock;
    return i;
}

AdjusterItem inertItem(const QString& text) {
    AdjusterItem i;
    i.text = text;
    i.kind = ItemKind::Inert;
    return i;
}

AdjusterItem overallItem(const QString& preview, const QString& text) {
    AdjusterItem i = base(text, preview, text, ItemKind::Overall);
    i.upColumn = QStringLiteral("整体与上");
    i.leftColumn = QStringLiteral("整体与左");
    return i;
}

AdjusterItem plainItem(const QString& text, const QString& preview, const QString& prefix) {
    return base(text, preview, prefix, ItemKind::Plain);
}

AdjusterItem tickItem(const QString& text, const QString& preview, const QString& prefix) {
    return base(text, preview, prefix, ItemKind::Tick);
}

AdjusterItem datePartItem(const QString& text, const QString& preview, const QString& sharedTopColumn,
                          const QString& prefix) {
    AdjusterItem i = base(text, preview, prefix, ItemKind::DatePart);
    i.upColumn = sharedTopColumn;
    return i;
}

AdjusterItem textItem(const QString& text, const QString& preview, const QString& fontCaption,
                      const QString& prefix) {
    AdjusterItem i = base(text, preview, prefix, ItemKind::Text);
    i.betweenColumn = i.prefix + QStringLiteral("字体大小");
    i.zsColumn = i.prefix + QStringLiteral("每行字数");
    i.showBetween = i.showZs = true;
    i.betweenCaption = fontCaption;
    i.zsCaption = QStringLiteral("每行字数");
    i.betweenFontPreview = preview;
    return i;
}

AdjusterItem digitsItem(const QString& text, const QString& preview, const QString& spacingColumn,
                        const QString& prefix) {
    AdjusterItem i = base(text, preview, prefix, ItemKind::Digits);
    i.betweenColumn = spacingColumn;
    i.showBetween = true;
    i.betweenCaption = QStringLiteral("金额间距");
    return i;
}

AdjusterItem passwordItem(const QString& text, const QString& preview, const QString& prefix) {
    AdjusterItem i = base(text, preview, prefix, ItemKind::Password);
    i.betweenColumn = i.prefix + QStringLiteral("间距");
    i.zsColumn = i.prefix + QStringLiteral("字体大小");
    i.showZs = true;
    i.zsCaption = QStringLiteral("字体大小");
    return i;
}

#define KESTROVA_DEFAULT_DESIGN_MEMBERS(T)                                                             \
    T::T() = default;                                                                                  \
    T::T(const T&) = default;                                                                          \
    T::T(T&&) noexcept = default;                                                                      \
    T& T::operator=(const T&) = default;                                                               \
    T& T::operator=(T&&) noexcept = default;                                                           \
    T::~T() = default;

KESTROVA_DEFAULT_DESIGN_MEMBERS(LayoutDesign)
KESTROVA_DEFAULT_DESIGN_MEMBERS(AdjusterItem)
KESTROVA_DEFAULT_DESIGN_MEMBERS(AdjusterDesign)
KESTROVA_DEFAULT_DESIGN_MEMBERS(AmountDesign)
KESTROVA_DEFAULT_DESIGN_MEMBERS(DateDesign)
KESTROVA_DEFAULT_DESIGN_MEMBERS(PrintDesign)
KESTROVA_DEFAULT_DESIGN_MEMBERS(HistoryDesign)
KESTROVA_DEFAULT_DESIGN_MEMBERS(ReferenceSave)
KESTROVA_DEFAULT_DESIGN_MEMBERS(VoucherDesign)

#undef KESTROVA_DEFAULT_DESIGN_MEMBERS

} // namespace engine
