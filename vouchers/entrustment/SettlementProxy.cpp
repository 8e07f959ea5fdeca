#include "vouchers/entrustment/SettlementProxy.h"

#include "app/Utf8.h"
#include "platform/ui/boxes/ComboBox.h"

#include <QEvent>

using namespace engine;

namespace {

// The six fields printed in their own size and wrapped after their characters per line:
// (preview box, column prefix, adjuster list text).
constexpr proxy::TextField kTextFields[] = {
    {"Txt_RemitterFullName", "汇款人全称", "委托人全称"},
    {"Txt_RemitterBank", "汇出银行名称", "委托人开户银行"},
    {"Txt_PayeeFullName", "收款人全称", "收款人全称"},
    {"Txt_CityIn", "汇入地点县", "汇入地点县"},
    {"Txt_CheckTakerBank", "汇入银行名称", "汇入银行名称"},
    {"Lbl_Money", "人民币大写", "人民币大写"},
};

// The six kind ticks: (tick box, column prefix, adjuster list text and caption on the form).
constexpr proxy::Tick kTicks[] = {
    {"Check1", "电汇", "电汇"}, {"Check4", "本票申请书", "本票"}, {"Check3", "汇票申请书", "银行汇票"},
    {"Check7", "其他", "其他"}, {"Chk_General", "普通", "普通"},  {"Chk_Urgency", "加急", "加急"},
};

// The entries whose left box reads "左边距" on the rows that put the guide line to the left edge.
const QString kLeftMargin = u("左边距");

void describeForm(VoucherDesign& d, const SettlementProxy::Form& form) {
    // The form as the bank prints it: the kind row, the two party blocks (the payee's place in two
    // lines beside its narrow boxes), the amount row with the units over the cells, the payment code and
    // the purpose, named where its box stands; each tick's caption stands beside its square.
    d.form.lines = {{60, 1080, 11835, 1080},    {60, 4440, 11835, 4440}, {60, 1080, 60, 4440},
                    {11835, 1080, 11835, 4440}, {60, 1410, 11835, 1410}, {720, 1780, 5835, 1780},
                    {6960, 1780, 11835, 1780},  {720, 2170, 5835, 2170}, {6960, 2155, 11835, 2155},
                    {60, 2530, 11835, 2530},    {720, 1410, 720, 2530},  {5835, 1410, 5835, 4440},
                    {6960, 1410, 6960, 3100},   {60, 3100, 11835, 3100}, {6960, 3440, 11835, 3440}};
    d.form.captions = {{5200, 120, u(form.title), 16},
                       {5640, 600, u("日期"), 9},
                       {6900, 600, u("年"), 9},
                       {7800, 600, u("月"), 9},
                       {8700, 600, u("日"), 9},
                       {8940, 600, u("编号"), 9},
                       {180, 1140, u("业务类型"), 9},
                       {8400, 1140, u("汇款方式"), 9},
                       {100, 1820, u("委托人"), 9},
                       {6000, 1820, u("收款人"), 9},
                       {780, 1480, u("全  称"), 9},
                       {780, 1850, u("账  号"), 9},
                       {780, 2240, u("开户银行"), 9},
                       {7005, 1480, u("全  称"), 9},
                       {7005, 1850, u("账  号"), 9},
                       {7005, 2190, u("汇入"), 7.5},
                       {7005, 2355, u("地点"), 7.5},
                       {8220, 2240, u("省"), 9},
                       {9160, 2240, u("市"), 9},
                       {120, 2700, u("金额"), 9},
                       {7920, 2580, u("亿千百十万千百十元角分"), 7.5},
                       {6000, 3135, u("支付密码"), 9},
                       {form.purposeCaptionLeft, form.purposeCaptionTop, u("附加信息及用途："), 9}};
    for (const proxy::Place& p : form.places)
        for (const proxy::Tick& t : kTicks)
            if (qstrcmp(p.name, t.box) == 0)
                d.form.captions.append({p.left + 240, p.top, u(t.item), 9});
}

void describeAdjuster(AdjusterDesign& a) {
    a.left = 6000;
    a.top = 6240;
    a.width = 2655;
    a.height = 3375;
    // The top and left spinners turn from the load on; until an item is chosen they store nothing.
    a.positionSpinnersEnabledAtLoad = true;
    // Every box is widened by what the narrowest needs to show "-399.9" whole at the window's font, and
    // the spinners keep their column, moved right by as much.
    a.listPlace = TwipsPlace{240, 360, 2175, 315};
    a.panelPlace = TwipsPlace{240, 1080, 2175, 2175};
    a.rowPlaces = AdjusterRows{{
        {{120, 120, 615, 255}, {960, 90, 690, 405}, {1650, 90, 255, 405}},
        {{120, 600, 615, 255}, {960, 600, 690, 375}, {1650, 600, 255, 375}},
        {{120, 1080, 855, 255}, {960, 1080, 705, 375}, {1665, 1080, 255, 405}},
        {{120, 1560, 855, 255}, {960, 1560, 720, 360}, {1665, 1560, 255, 375}},
    }};
    a.spinnerToolTips[3] = u("单位为个数"); // the characters-per-line spinner counts as its box
    proxy::useAdjusterRules(a);
    const auto text = [](int field) { return proxy::textFieldItem(kTextFields[field], u("字体大小:")); };
    a.items = {lockItem(), overallItem(u("Pic_Check"))};
    a.items << proxy::dateItems();
    AdjusterItem number = plainItem(u("编号"), u("Txt_CheckCode"), u("沪A"));
    number.leftCaptionOnLeftGuideTypes = kLeftMargin;
    a.items << number;
    a.items << proxy::tickItems(kTicks);
    AdjusterItem payeeAccount = plainItem(u("收款人帐号"), u("Lbl_PayeeAccount"));
    payeeAccount.leftCaptionOnLeftGuideTypes = kLeftMargin;
    a.items << text(0) << plainItem(u("委托人帐号"), u("Lbl_RemitterAccount"), u("汇款人帐号")) << text(1)
            << text(2) << payeeAccount << plainItem(u("汇入地点省"), u("Txt_ProvinceIn")) << text(3)
            << text(4) << text(5) << digitsItem(u("人民币小写"), u("PostInput_Money"), u("人民币小写间距"))
            << plainItem(u("支付密码"), u("Txt_Psd"))
            << plainItem(u("附加信息及用途"), u("Lbl_Purpose"), u("用途"));
}

void describePrint(PrintDesign& p) {
    proxy::describeDatePrintItems(p);
    p.items << printAt(u("Txt_CheckCode"), u("沪A"));
    proxy::describeTickPrintItems(p, kTicks);
    const auto plain = [&](const char* box, const char* prefix) { p.items << printAt(u(box), u(prefix)); };
    const auto wrapped = [&](int field) { p.items << proxy::wrappedField(kTextFields[field]); };
    wrapped(0);
    plain("Lbl_RemitterAccount", "汇款人帐号");
    wrapped(1);
    wrapped(2);
    plain("Lbl_PayeeAccount", "收款人帐号");
    plain("Txt_ProvinceIn", "汇入地点省");
    wrapped(3);
    wrapped(4);
    wrapped(5);
    p.items.last().weight = 700;
    p.items << proxy::figuresItem();
    plain("Txt_Psd", "支付密码");
    plain("Lbl_Purpose", "用途");
    // On the upside-down feed the whole-voucher offset moves every item the other way.
    p.subtractOverallWhenRotated = true;
}

void describeRecords(VoucherDesign& d) {
    proxy::describeHistory(d);
    proxy::describeSaves(d);
}

} // namespace

VoucherDesign SettlementProxy::design(const Form& form) {
    VoucherDesign d;
    d.name = u(form.name);
    d.caption = u(form.caption);
    d.clientWidth = 12120;
    d.clientHeight = form.clientHeight;
    d.previewLeft = 120;
    d.previewTop = 120;
    d.previewWidth = 11895;
    d.previewHeight = 6135;
    describeForm(d, form);
    proxy::addControls(d, form.places);
    proxy::addEntryArea(d, form.partyWord, form.purposeLabel, form.purposeListLeft);
    d.printerFrame = u("Frame_Print");
    d.printerFrameLeft = 8760;
    d.printerFrameTop = 6240;
    d.printerFrameWidth = 3255;
    d.printerFrameHeight = 3375;

    proxy::describeEntry(d);
    // The remitter's place is not on these forms.
    d.parties[0].provinceBox.clear();
    d.parties[0].cityBox.clear();
    LayoutDesign& l = d.layout;
    l.keyRule = KeyRule::FixedBank;
    l.fixedKey = u("中国工商银行");
    l.defaultsResource = u(":/defaults/Proxy.FrmXiAnProxy.defaults.tsv");
    // Before a row opens, the list shows the horizontal dot-matrix feed.
    l.designPrinterType = DotHorizontalLeft;
    proxy::addPreviewFonts(l, kTextFields);
    describeAdjuster(d.adjuster);

    describePrint(d.print);
    describeRecords(d);
    return d;
}

SettlementProxy::SettlementProxy(const VoucherDesign& design, QWidget* parent) : Frmproxy(design, parent) {
    if (QWidget* picture = control(u("Pic_Check")))
        picture->installEventFilter(this);
}

bool SettlementProxy::eventFilter(QObject* watched, QEvent* event) {
    // A double click on the picture chooses the whole-voucher entry as the list does, a click the lock:
    // neither writes into the columns of another item.
    if (watched == control(u("Pic_Check")) &&
        (event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::MouseButtonPress)) {
        auto* list = ctl<ui::ComboBox>(u("Cmb_Position"));
        if (list && list->isEnabled())
            list->pick(event->type() == QEvent::MouseButtonDblClick ? u("整体位置调整")
                                                                    : u("锁定位置调整器"));
    }
    return Frmproxy::eventFilter(watched, event);
}
