#pragma once

// A voucher window as plain data: its controls, layout table, adjuster items, print items, history
// columns and reference saves. The engine (VoucherForm) does everything else once; a voucher module
// fills one VoucherDesign and adds only what its window really does differently.

#include <QColor>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <array>
#include <initializer_list>
#include <optional>
#include <utility>

namespace engine {

// The larger design structs declare their constructors, assignments and destructor here and define
// them once in VoucherDesign.cpp: built inline, their dozens of strings and lists would be compiled
// again in every window file.
#define KESTROVA_DESIGN_MEMBERS(T)                                                                           \
    T();                                                                                                     \
    T(const T&);                                                                                             \
    T(T&&) noexcept;                                                                                         \
    T& operator=(const T&);                                                                                  \
    T& operator=(T&&) noexcept;                                                                              \
    ~T()

// Written before a window file's `makeDesign`: the design is built once a run and kept, so nothing gains from
// optimising that code, which took up to a third of the file's compile (clang; GCC has no such mark).
#if defined(__clang__)
#define KESTROVA_BUILT_ONCE [[clang::optnone]]
#else
#define KESTROVA_BUILT_ONCE
#endif

// ---------------------------------------------------------------------------------------------
// Printer types

struct PrinterTypeInfo {
    QString text;         // "针式打印机_横向靠左进纸"
    QString pictureCode;  // "HL", "ZL", "ZM", "ZR"; empty for the two extra inkjet types
    bool rotated = false; // printed turned by 180 degrees
};

// The six types of every list, in list order, then the two extra inkjet types that no list offers.
const QList<PrinterTypeInfo>& allPrinterTypes();
QStringList printerTypeTexts();                              // the six, in list order
const PrinterTypeInfo* findPrinterType(const QString& text); // exact comparison; null when unknown
bool isUprightFeed(const QString& text);                     // the four upright texts, exact comparison

inline const QString DotHorizontalLeft = QStringLiteral("针式打印机_横向靠左进纸");
inline const QString DotVerticalLeft = QStringLiteral("针式打印机_纵向靠左进纸");
inline const QString LaserVerticalCentre = QStringLiteral("激光打印机_纵向居中进纸");
inline const QString LaserVerticalLeft = QStringLiteral("激光打印机_纵向靠左进纸");
inline const QString LaserVerticalRight = QStringLiteral("激光打印机_纵向靠右进纸");
inline const QString InkjetVerticalRight = QStringLiteral("喷墨打印机_纵向靠右进纸");
inline const QString InkjetVerticalCentre = QStringLiteral("喷墨打印机_纵向居中进纸");
inline const QString InkjetVerticalLeft = QStringLiteral("喷墨打印机_纵向靠左进纸");

// ---------------------------------------------------------------------------------------------
// Controls

enum class ControlKind {
    Label,       // QLabel: a caption the program sets
    TextBox,     // QLineEdit
    TextArea,    // QPlainTextEdit: a text box of several lines
    ComboBox,    // ui::ComboBox, editable
    CheckBox,    // ui::CheckBox
    Button,      // QPushButton
    ImageButton, // the print button: a printer's picture, no caption; tooltip and accessible name "打印"
    PostInput,   // ui::PostInput, the amount control
    Frame,       // QGroupBox
    DatePicker,  // ui::DatePicker: a date the user picks, one stop in the Tab order
};

struct ControlDef {
    ControlKind kind = ControlKind::TextBox;
    QString name;   // objectName
    QString parent; // a Frame's name, the preview's name, or empty for the window itself
    int left = 0, top = 0, width = 0, height = 0; // twips inside the parent; width/height 0: a default size
    QString caption;     // label/button/check/frame text, or the design text of a box
    double fontSize = 0; // points; 0: the window's font
    QString fontFace;    // empty: the window's
    bool bold = false;
    bool centred = false; // a box's or label's text centred
    bool visible = true;
    bool checked = false; // CheckBox at design
    QString toolTip;
    // Text boxes, areas and lists: the most characters typing or pasting may bring; 0: what the engine
    // derives from what the box holds (engine/EntryRules.h).
    int maxLength = 0;
    // A line box whose `maxLength` is what the paper form takes (a password's cells): what its refusal
    // names ("支付密码"). A key, a paste or a drop past it is told "<lengthName>不能超过<maxLength>个字符，
    // 请重输！", and a print is refused so while it holds more (a text set from code).
    QString lengthName;
    // Boxes and lists the form makes too narrow for their longest value: the width in twips that shows it
    // whole. The engine widens the box in place as far as its window stays on the screen and the picture's
    // boxes on its form (engine/WidenedBoxes.h); 0: the form's width.
    int wholeWidth = 0;
    // A control that stands beside the rows of its frame, not in one (a frame of ticks, the print button
    // over it): moved right as far as a box left of it widens, as the controls in that box's row are.
    bool followsWidenedRows = false;
    // A control over the form whose ground or frame differs from what the window's styleFormBoxes
    // lists give it (a label or tick on a ground of its own, one box of a family otherwise alike).
    enum class Ground { FromStyle, HighlightText, InactiveCaption, White };
    Ground ground = Ground::FromStyle;
    std::optional<bool> framed; // a box's frame; unset: framed when styleFormBoxes names it
};

// A control of a design's table: its place in twips inside its parent, its caption or design text and
// its font size in points (0: the window's font).
ControlDef controlDef(ControlKind kind, const QString& name, const QString& parent, int left, int top,
                      int width, int height, const QString& caption = {}, double fontSize = 0);
// The same with the names and texts as UTF-8 literals, for a design's table written out row by row.
ControlDef controlDef(ControlKind kind, const char* name, const char* parent, int left, int top, int width,
                      int height, const char* caption = "", double fontSize = 0);
// The control of that name in a design's table, for a window that changes a table it builds on; null
// where the table has none.
ControlDef* controlNamed(QList<ControlDef>& controls, const QString& name);

// What the preview draws to look like the paper form: lines and captions in twips of the preview.
struct FormLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
struct FormCaption {
    FormCaption() = default;
    FormCaption(int left, int top, QString text, double fontSize = 9, QColor color = {})
        : left(left), top(top), text(std::move(text)), fontSize(fontSize), color(color) {}
    int left = 0, top = 0;
    QString text;
    double fontSize = 9;
    QColor color; // none: the form's own ink
};
// A caption of a window's form table, its text a UTF-8 literal.
struct CaptionText {
    int left = 0, top = 0;
    const char* text = "";
    double fontSize = 9;
};
QList<FormCaption> formCaptions(std::initializer_list<CaptionText> rows);

struct FormPicture {
    QList<FormLine> lines;
    QList<FormCaption> captions;
};

// ---------------------------------------------------------------------------------------------
// Layout row

enum class KeyRule { CurrentBank, FixedBank };

struct LayoutDesign {
    KESTROVA_DESIGN_MEMBERS(LayoutDesign);

    QString table;     // "checkformat"
    QString keyColumn; // "开户银行和支票类型" or "开户银行"
    KeyRule keyRule = KeyRule::CurrentBank;
    QString fixedKey;        // the bank name for KeyRule::FixedBank
    QString noLayoutMessage; // "上次没有使用支票"; empty: the window opens without a message box
    QString picturePrefix;   // "Checkprint"
    QStringList printerTypes = printerTypeTexts(); // the list of Com_Printer (six, or eight)
    QString designPrinterType = QStringLiteral("针式打印机_横向靠左进纸"); // Com_Printer's text at design
    QList<QPair<QString, QString>> previewFonts; // (preview control, 字体大小 column)
    QStringList valueColumns; // every value column, in the order the layout export copies them
    QString defaultsResource; // ":/defaults/<table>.defaults.tsv"; empty: "<table>.defaults.tsv"
};

// ---------------------------------------------------------------------------------------------
// Position adjuster

// How the guide lines of a chosen item are drawn. ByFeed: green for an upright row, red for a turned
// one, the horizontal line to the left edge. LeftGuideTypes: always red; the horizontal line runs to
// the left edge only for DotHorizontalLeft and LaserVerticalCentre, to the right edge for any other
// type of the open row (the whole-voucher lines then start from the preview's top-right corner).
enum class GuideRule { ByFeed, LeftGuideTypes };

// Inert: a list entry with no item behind it; choosing it leaves the adjuster as it was.
enum class ItemKind { Plain, Tick, DatePart, Text, Digits, Password, Overall, Lock, Inert };

struct AdjusterItem {
    KESTROVA_DESIGN_MEMBERS(AdjusterItem);

    QString text;   // the list text
    QString prefix; // ItemPrefix, the value PositionItem takes
    ItemKind kind = ItemKind::Plain;
    QString preview; // the control the guide lines start from (the preview itself for Overall)
    // Columns of the four rows; empty: the row stores nothing for this item.
    QString upColumn, leftColumn, betweenColumn, zsColumn;
    bool showBetween = false, showZs = false;
    QString betweenCaption, zsCaption;
    QString betweenFontPreview;  // a font-size column: this preview control takes the size at once
    bool keepsLowerRows = false; // rows 3 and 4 stay as the previous choice left them
    // This item's guide lines follow this rule instead of the adjuster's `guideRule`.
    std::optional<GuideRule> guideRule;
    // An accepted 每行字数 edit breaks the preview control's text once at the count (earlier breaks
    // removed first), as the print splits it; choosing the item shows the same break and writes nothing.
    bool wrapsPreview = false;
    // The caption of the left box's label (`Lbl_left`) while this item is chosen on a row of one of the
    // two types whose guide line runs to the left edge (GuideRule::LeftGuideTypes); empty, or on any
    // other row: "与左".
    QString leftCaptionOnLeftGuideTypes;
};

// Builders for the usual kinds: the columns follow from the prefix.
AdjusterItem lockItem(const QString& text = QStringLiteral("锁定位置调整器"));
AdjusterItem inertItem(const QString& text);
AdjusterItem overallItem(const QString& preview, const QString& text = QStringLiteral("整体位置调整"));
AdjusterItem plainItem(const QString& text, const QString& preview, const QString& prefix = {});
AdjusterItem tickItem(const QString& text, const QString& preview, const QString& prefix = {});
AdjusterItem datePartItem(const QString& text, const QString& preview, const QString& sharedTopColumn,
                          const QString& prefix = {});
AdjusterItem textItem(const QString& text, const QString& preview, const QString& fontCaption,
                      const QString& prefix = {});
AdjusterItem digitsItem(const QString& text, const QString& preview, const QString& spacingColumn,
                        const QString& prefix = {});
AdjusterItem passwordItem(const QString& text, const QString& preview, const QString& prefix);

// A place in twips inside the control's parent.
struct TwipsPlace {
    int left = 0, top = 0, width = 0, height = 0;
};

// One row of the adjuster: its label, its box and the box's spinner.
struct AdjusterRowPlaces {
    TwipsPlace label, box, spinner;
};
// The four rows, top to bottom: 与上, 与左, the size or spacing, 每行字数.
using AdjusterRows = std::array<AdjusterRowPlaces, 4>;

struct AdjusterDesign {
    KESTROVA_DESIGN_MEMBERS(AdjusterDesign);

    QString frame = QStringLiteral("Frame_loc");
    int left = 0, top = 0, width = 2775, height = 3495; // twips in the window
    QList<AdjusterItem> items;                          // the first entry is the lock item
    // Messages of the edit boxes (captioned as the program captions its messages, `ui::messageCaption`).
    QString positionNotNumber = QStringLiteral("输入的位置必须是数据型数据，请重输!");
    QString positionTooLarge = QStringLiteral("输入的位置值必须小于400毫米，请重输!");
    QString betweenNotNumber = QStringLiteral("必须是数据型数据，请重输!");
    QString betweenTooLarge = QStringLiteral("必须小于400毫米，请重输!");
    QString zsNotNumber = QStringLiteral("输入的每行字数必须是数据型数据，请重输!");
    QString zsNegative = QStringLiteral("每行字数必须大于0，请重输!");
    // Values the spinners cannot hold (−4000 to 4000 tenths, 4000 characters) are refused too.
    QString positionTooSmall = QStringLiteral("输入的位置值必须大于-400毫米，请重输!");
    QString zsTooLarge = QStringLiteral("每行字数必须小于4000，请重输!");
    double maxPosition = 400;
    GuideRule guideRule = GuideRule::ByFeed;
    QString zsResetNotNumber = QStringLiteral("10"); // what a refused row-4 text becomes
    QString zsResetNegative = QStringLiteral("0");   // a null text: the refused text stays, as in rows 1-3
    // Not empty: a field item's choice captions the frame with its list text and this suffix.
    QString frameCaptionSuffix;
    // The tooltips of the four boxes (Txt_up, Txt_Left, Txt_Between, Txt_Zs) and of their spinners
    // (UpDown_up, UpDown_Left, UpDown_Between, UpDown_Zs), row by row.
    std::array<QString, 4> boxToolTips{QStringLiteral("单位为毫米"), QStringLiteral("单位为毫米"),
                                       QStringLiteral("单位为毫米"), QStringLiteral("单位为个数")};
    std::array<QString, 4> spinnerToolTips{QStringLiteral("单位为毫米"), QStringLiteral("单位为毫米"),
                                           QStringLiteral("单位为毫米"), QStringLiteral("单位为毫米")};
    // Where the list (Cmb_Position) and the panel holding the rows (Pict_setLoc) stand in the frame, and
    // each row's label, box and spinner in the panel; absent: the engine's arrangement (list and panel
    // across the frame, the rows 600 twips apart, closer in a panel too low for that).
    std::optional<TwipsPlace> listPlace, panelPlace;
    std::optional<AdjusterRows> rowPlaces;
    // The spinners of rows 1 and 2 can be used before any item is chosen (their steps store nothing).
    bool positionSpinnersEnabledAtLoad = false;
    // What the hidden lower rows hold until an item shows them: the text of Txt_Zs and the caption of
    // Lbl_DownMoney (every item that shows a row fills its box and, where it has one, its caption).
    QString zsBoxText = QStringLiteral("0");
    QString betweenLabelCaption = QStringLiteral("金额间距");
};

// ---------------------------------------------------------------------------------------------
// Amount and date

struct CurrencyTick {
    QString tick;              // "Check_usd"
    QString mark;              // "$"
    bool halfStepLeft = false; // "USD" stands half a digit step further out
    QString capitalsPrefix = QStringLiteral("美元");
};

// How the capitals are written; every variant uses the one core converter.
struct CapitalsStyle {
    bool zhengAfterJiao = true;         // 壹元伍角整 (false: 壹元伍角)
    bool zeroBeforeJiaoBelowOne = true; // 零伍角整 for 0.5 (false: 伍角整)
    // An amount typed without a point writes no 零 between 万 and a 仟 digit that follows it at once
    // (101000: 壹拾万壹仟元整, not 壹拾万零壹仟元整); with a point, and after an empty 万 group
    // (100001000: 壹亿零壹仟元整), the 零 stays. Both forms are written amounts the banks accept.
    bool noZeroBetweenWanAndQian = false;
};

enum class AmountFamily { Value, TypedText };

struct AmountDesign {
    KESTROVA_DESIGN_MEMBERS(AmountDesign);

    QString typedBox;       // "Txt_Money"; empty: the window has no amount
    QString control;        // "PostInput_Money"
    QStringList mirrors;    // further amount controls that always show the control's value
    QString capitalsTarget; // "Lbl_Money"
    QString figuresTarget;  // "LblMoney": mark + amount + .00; empty when the window has none
    // A box that takes the typed amount exactly as typed (blanks and all) at every accepted change and
    // is cleared with the capitals; it takes no typing of its own, so the figures it prints are the
    // amount the history keeps. Empty: none.
    QString typedCopyTarget;
    QList<CurrencyTick> currencyTicks; // the first ticked one wins
    QString defaultMark = QStringLiteral("￥");
    // Put before the capitals while no currency tick is ticked ("美元" where a cleared 人民币 tick means
    // dollars); the mark is then `defaultMark`.
    QString untickedCapitalsPrefix;
    // The currency of capitals the program writes no word before: the word a cashier may write before
    // them where they take typing ("港币" on a Hong Kong dollar cheque).
    QString capitalsCurrency = QStringLiteral("人民币");
    double markGap = 0.9; // the mark stands one cell step and this many layout units beyond the last cell
    QString closeTick;    // "Check_FK": while ticked the amount texts stay empty and the cells blank
    QString messageTitle = QStringLiteral("Kestrova支票打印");
    QString notNumberMessage = QStringLiteral("金额应是数据，请重输!");
    QString decimalsMessage = QStringLiteral("输入金额应只有两位小数，请重输!");
    // A negative amount, which the rows of a form may make though no figures typed are one.
    QString negativeMessage = QStringLiteral("金额不能是负数，请重输!");
    // The whole-yuan digit cells of the form (亿 down to 元: 9, the most an amount has): the amount
    // control and its mirrors draw that many before 角 and 分, the typed box takes no more, and a larger
    // amount is refused as it is typed or handed over, with `tooLargeMessage` ("%1": the largest amount
    // the form takes, 9999999.99 for 7 cells), so nothing beyond the cells is shown, stored or printed.
    int integerDigits = 9;
    QString tooLargeMessage = QStringLiteral("金额超出本凭证可填写的位数，最大为 %1，请重输!");
    AmountFamily family = AmountFamily::Value;
    CapitalsStyle style;
    // Before printing the typed box takes the control's value in its shortest form (12.50 -> 12.5);
    // false: a text of digits and a point prints and is stored as typed.
    bool shortestBeforePrint = true;
};

// The amount most forms take: typed into `Txt_Money` as text (refused with "金额应是数据，请重输！", a
// negative one written there with "金额不能是负数，请重输！" and, past the form's cells,
// "金额超出本凭证可填写的位数，最大为 %1，请重输！"), shown on the amount control
// `PostInput_Money` and in capitals in `Lbl_Money`. Sets those fields only.
void setTypedAmount(AmountDesign& m);

// Capitals: each box writes its capitals; DigitsOnly: no capitals, the boxes take numbers only; Free: no
// capitals, the load fills today's date. However typed, a date of three boxes is a calendar date, or nothing:
// in every style the cashier may leave the three empty to write the date by hand.
enum class DateStyle { Capitals, DigitsOnly, Free };
// A date picker may hold the date instead (DateDesign::picker): the three boxes then show it, in digits
// after the load and every change of the picker, in capitals after a click that clears `lowerTick`; its
// three parts left empty are the date written by hand too.

struct DateDesign {
    KESTROVA_DESIGN_MEMBERS(DateDesign);

    QString yearBox, monthBox, dayBox;    // digits as typed
    QString yearCaps, monthCaps, dayCaps; // capitals (DateStyle::Capitals)
    DateStyle style = DateStyle::Capitals;
    QString yearNotNumber = QStringLiteral("输入的年份必须是数据型数据，请重输!");
    QString monthNotNumber = QStringLiteral("输入的月份必须是数据型数据，请重输!");
    QString dayNotNumber = QStringLiteral("输入的日必须是数据型数据，请重输!");
    QString picker;    // the date picker ("DTPicker1"); empty: the boxes are typed
    QString lowerTick; // with a picker: the tick "日期小写" (ticked: digits, clear: capitals)
    // With a picker: a box that shows the picker's date in `pickerTextFormat` ("yyyy-MM-dd") after the
    // load and every change of the picker; empty: none.
    QString pickerTextBox;
    QString pickerTextFormat;
    // The year box holds two digits: the load fills the year's last two digits (09), and a history
    // date (Date8) puts the century 20 before a year of one or two digits (20090305).
    bool twoDigitYear = false;
    // The boxes of the form's other part that print the date again (a two-part slip's left part: year,
    // month and day). They follow the date boxes as they change, typed or set from code (a number or
    // nothing: a part the boxes refuse leaves the copy as it was); where they take typing of their own,
    // what the cashier types there is judged as the date boxes judge theirs, and a print while the two
    // parts make different dates is refused naming both, as two copies of one value are (PrintedTwice.h).
    // Empty: the date prints once.
    QStringList copyBoxes;
    // Further dates the picture's boxes hold, each its year, month and day (a bank's signature date beside
    // the voucher's, an endorsement's second column): they start as the day of loading, take digits, are
    // judged as the date's own typed boxes are and print as typed, where they print; no history keeps them.
    QList<QStringList> otherDates;
};

// ---------------------------------------------------------------------------------------------
// Printing

// Characters: the text drawn one character at a time, `spacingColumn` apart.
enum class PrintKind { Text, Tick, Amount, Characters };

struct PrintItem {
    PrintKind kind = PrintKind::Text;
    QStringList gates; // ticks that must all be ticked; empty: always printed
    QString source;    // the control whose text prints (Tick: the tick box)
    QString leftColumn, topColumn;
    QString fontSizeColumn;            // an item font from this column ...
    double fontSize = 0;               // ... or of this fixed size; neither: the base font
    int weight = 0;                    // 700 for bold
    QString perLineColumn;             // 每行字数: the text is split in two lines
    double secondDx = 0, secondDy = 0; // second line, in layout units
    double secondDyPerPoint = 0;       // ... plus this factor times the font size
    double secondDyPerLineCount = 0;   // ... plus this factor times the 每行字数 value
    int shortBelow = 0;                // a text shorter than this many characters ...
    double shortDx = 0;                // ... moves this far (face month and day: 3)
    bool mirrorWhenRotated = true;     // the constant offsets change sign on a rotated feed
    QString spacingColumn;             // Amount, Characters: the step from one cell to the next
    // Characters: the first character stands at the item's place and the others follow rightwards,
    // except on these printer types, where the last one stands there and the others precede it.
    QStringList anchorLastOn;
    // Characters: the anchored character stands this many spacings from the item's place, in the
    // direction the text runs (a bill number whose first character stands one step beyond its column).
    double firstCharacterSteps = 0;
    QString tickMark = QStringLiteral("√");
    // Amount: the mark's distance beyond the last cell, in layout units; below 0: the amount's markGap.
    double markGap = -1;
    double markGapTwoDecimals = -1; // ... when the typed amount has two decimals; below 0: markGap
    double markGapRotated = -1;     // ... on a turned feed, whatever the decimals; below 0: as upright
    bool currencyMark = true;       // Amount: false prints the cells alone (a form with its own "￥")
};

// A text item: the source control's text at its two position columns, printed when every gate is ticked.
PrintItem printItem(const QString& source, const QString& leftColumn, const QString& topColumn,
                    const QStringList& gates = {});
// The same at the columns "<prefix>与左" and "<prefix>与上".
PrintItem printAt(const QString& source, const QString& prefix, const QStringList& gates = {});
// The three date parts, each at its own "年与左", "月与左" or "日与左" and the shared "日期与上", printed
// while every gate is ticked (most forms: "打印日期", `Chk_Date`); from the boxes named or the date's own.
QList<PrintItem> datePrintItems(const QString& yearBox, const QString& monthBox, const QString& dayBox,
                                const QStringList& gates = {});
QList<PrintItem> datePrintItems(const DateDesign& date, const QStringList& gates = {});
// A text item of its own size ("<prefix>字体大小") split after "<prefix>每行字数" characters, the second
// line 0.4 × the size lower (adjust the second-line fields where a form differs).
PrintItem wrappedItem(const QString& source, const QString& prefix, const QStringList& gates = {});

struct PrintDesign {
    KESTROVA_DESIGN_MEMBERS(PrintDesign);

    QList<PrintItem> items; // in print order
    double baseFontSize = 10;
    QString fontFace = QStringLiteral("MS Sans Serif");
    QString printButton = QStringLiteral("Img_Print");
    bool rotatedTypesTurn = true; // false: every type prints upright (endorsements)
    // true: on the rotated feed the overall offset (整体与左, 整体与上) is subtracted from every item's
    // place (cells, mark and characters included) instead of added.
    bool subtractOverallWhenRotated = false;
    // Line breaks in a text (a preview wrap, a break typed into a text area) are dropped before it is
    // split and drawn, so the paper never receives one; false passes them on as characters.
    bool joinLines = true;
    // Orientation per printer type; a type not listed prints nothing.
    QList<QPair<QString, int>> orientation{
        {QStringLiteral("针式打印机_横向靠左进纸"), 1}, {QStringLiteral("激光打印机_纵向居中进纸"), 2},
        {QStringLiteral("激光打印机_纵向靠左进纸"), 2}, {QStringLiteral("激光打印机_纵向靠右进纸"), 2},
        {QStringLiteral("针式打印机_纵向靠左进纸"), 2}, {QStringLiteral("喷墨打印机_纵向靠右进纸"), 2}};
};

// ---------------------------------------------------------------------------------------------
// History record and reference saves

enum class ValueSource {
    Controls, // the texts of the controls joined without separator
    Constant, // the fixed text
    CurrentBank,
    CurrentUser,
    AmountText, // the amount control's value as plain decimal text (12, 12.5)
    // The typed amount as the box holds it when printing ("12." already kept as "12"), or the column's
    // constant when the box is empty ("0").
    TypedAmountOr,
    Date8, // year, month and day boxes (controls), month and day padded; or one date picker
};

struct RecordColumn {
    QString column;
    ValueSource source = ValueSource::Controls;
    QStringList controls;
    QString constant;
};
RecordColumn recordColumn(const QString& column, ValueSource source, const QStringList& controls = {},
                          const QString& constant = {});

struct HistoryDesign {
    KESTROVA_DESIGN_MEMBERS(HistoryDesign);

    QString table;               // empty: the window keeps no history
    QList<RecordColumn> columns; // in the order they are set
    QString question = QStringLiteral("是否保存记录");
    bool joinLines = true; // the texts are kept without line breaks, as they were printed
};

// A save button's work: the name and the further texts are stored without the blanks at their ends, and the
// name is tested for duplicates so.
struct ReferenceSave {
    KESTROVA_DESIGN_MEMBERS(ReferenceSave);

    QString button;                              // "Cmd_Payee"
    QString source;                              // the control whose text is saved
    QString label;                               // "收款人": "<label>不能为空，请重输！"
    QString table;                               // "payee"
    QString nameColumn;                          // "收款人全称"
    QList<RecordColumn> further;                 // further columns (Constant "" writes the empty text)
    QStringList lists;                           // lists that offer the saved text at once
    QList<QPair<QString, QString>> furtherLists; // (list, further column): offer that stored value too
    // The name and the further texts are stored (the name tested for duplicates) without line breaks.
    bool joinLines = true;
};

// How often the values of a column repeat, for a list of each value once (`fillListOnce`): rarely (names),
// where reading every row and leaving out repeats in the program costs least, or often (the banks of the
// payees), where SQLite grouping them through the column's index reads far less.
enum class Repeats { Rarely, Often };

// A box that must hold a number when it is not empty (a count typed on the voucher).
struct NumberBox {
    QString box;
    QString message;   // shown when the text is neither empty nor a number
    bool sign = false; // the number may carry a sign (a fee row's price taken off: -4)
};

// ---------------------------------------------------------------------------------------------

// An entry list whose text, typed or picked, is copied into boxes on the voucher (each target in turn).
struct ListCopy {
    QString list;
    QStringList targets;
};

// A box on the voucher copied into another as it changes (typed or set from code); the copy runs one
// way only. `numberOrEmpty`: only a text that is empty or a number is copied (the source's own check
// refuses any other text, and the target keeps what it had). Where both boxes print, they are one value
// the page prints twice (engine/PrintedTwice.h), as are the boxes an entry list fills alike.
struct BoxCopy {
    QString source;
    QString target;
    bool numberOrEmpty = false;
};

// The two parts of a form that print one value twice, as a refusal of two differing copies names them:
// the part of the copy the history keeps ("右联", "委托书"; a cheque's face: nothing) and the other ("左联",
// "回执", "存根"), which the adjuster's names of its boxes begin with.
struct CopyParts {
    QString kept, other;
};

// One side of a voucher's parties (remitter or payee). Both sides list the names of payee; a pick of a
// name lists its accounts and fills account, bank, province and city from payee; a pick of an account
// fills bank, province and city from the row of that name and account (the bank alone where the side says
// so). A side with an `addressBox`
// has it filled from 地址 by the same picks, and its save (partySave) writes 地址 from it.
struct PartySide {
    QString nameList, accountList;
    QString nameBox, accountBox, bankBox, provinceBox, cityBox;
    QString addressBox; // empty: the side has no address on its form
    // A pick of an account puts the name list's text back into the name box too, so the name printed
    // beside the account is the one the account was looked up by; else the name box keeps its text.
    bool accountPickFillsName = false;
    // A pick of an account fills the bank alone: the province, the city and the address keep what they
    // hold (only a pick of a name fills them).
    bool accountPickFillsBankOnly = false;
};

// The remitter and payee sides of the remittance forms, whose entry lists and boxes carry the same
// names in every such window (Cmb_RemitterFullName ... Txt_City; Cmb_CheckTakerFullName ... Txt_CityIn).
QList<PartySide> remittanceParties();
// The history columns of the two remittance sides, from the boxes of remittanceParties(): 汇款人全称,
// 汇款人帐号, 汇出地点 (province and city), 汇出行名称, then the same for the payee (收款人…, 汇入…).
QList<RecordColumn> remittanceRecordColumns();

// The drawer and payee sides of the deposit slips: the same entry lists, with the right part's name,
// account and bank boxes (Txt_RemitterFullName ... Txt_CheckTakerBank) and no place boxes.
QList<PartySide> depositSlipParties();
// The history row of a printed deposit slip (table ReckoningInfo), from its right part's boxes: 开户银行,
// 日期 (YYYYMMDD), the two parties of depositSlipParties(), 金额, 票据种类, 票据张数, 号码, 备注, 操作员.
QList<RecordColumn> depositSlipRecordColumns();

// A side's save into payee: the name box with its account, bank, province and city boxes (and
// `addressBox`, else the side's own address box, as 地址; none: the empty text), the other columns
// empty, every text trimmed; a side
// without a province or city box leaves that column unwritten. The new name and account are offered
// in the side's two lists at once.
ReferenceSave partySave(const QString& button, const QString& label, const PartySide& side,
                        const QString& addressBox = {});
// partySave for a form that has no bank box: 收款人开户银行 is left as payee gives a new row.
ReferenceSave partySaveWithoutBank(const QString& button, const QString& label, const PartySide& side);
// The save of a purpose list's text (trimmed) into purpose, offered in the list at once.
ReferenceSave purposeSave(const QString& button, const QString& list);

struct VoucherDesign {
    KESTROVA_DESIGN_MEMBERS(VoucherDesign);

    QString name;                          // "FrmCheck"
    QString caption;                       // "编辑和打印支票"
    int clientWidth = 0, clientHeight = 0; // twips
    QString preview = QStringLiteral("Pic_Check");
    int previewLeft = 0, previewTop = 0, previewWidth = 0, previewHeight = 0;
    FormPicture form;
    QList<ControlDef> controls; // frames before the controls inside them
    QString printerFrame = QStringLiteral("Frame1");
    int printerFrameLeft = 0, printerFrameTop = 0, printerFrameWidth = 3255, printerFrameHeight = 3495;
    // Where Com_Printer and Img_Format stand in the printer frame; absent: the engine's arrangement (the
    // list across the top, the feed picture filling the frame below it).
    std::optional<TwipsPlace> printerListPlace, printerPicturePlace;
    LayoutDesign layout;
    AdjusterDesign adjuster;
    // Further buttons that stay disabled while no layout row is open (the print button, the restore
    // button and the adjuster and printer-type lists always are).
    QStringList needsLayoutRow;
    // The buttons that close the window and restore the open row's defaults, where the window has them.
    QString closeButton = QStringLiteral("Cmd_Quit");
    QString restoreButton = QStringLiteral("Cmd_Hui");
    AmountDesign amount;
    DateDesign date;
    PrintDesign print;
    HistoryDesign history;
    QList<ReferenceSave> saves;
    QList<NumberBox> numberBoxes;
    QList<ListCopy> listCopies;
    QList<BoxCopy> boxCopies;
    CopyParts copyParts; // the parts of the values printed twice (PrintedTwice.h, `DateDesign::copyBoxes`)
    QList<PartySide> parties; // filled at load before loadEntries()
    // The frame the cashier fills in. The keyboard order is one rule for every window: the window opens
    // with the cursor in this frame's first box, and Tab walks its boxes, lists and date pickers in
    // reading order (row by row from the top, each row from the left), then what the cashier types only
    // on the picture (its boxes and ticks that no other box fills), then the print button, the picture's
    // boxes that the entries fill, the other boxes and ticks, the other buttons, the printer list and the
    // adjuster, each in reading order. A window without this frame, or whose frame holds nothing to type
    // into, starts with what is typed on the picture.
    QString entryFrame = QStringLiteral("Frame_Operateion");
    // The picture is read in columns standing side by side, one whole before the next (the endorsements:
    // endorsee, lines and date of one column, then the next; a stub or receipt, then the face beside it):
    // the picture's boxes on either side of the print button are walked so, a column being what lies
    // between two upright gaps that none of the picture's typed or filled boxes crosses.
    bool pictureInColumns = false;
    // Boxes on the picture that the window's own handlers fill from what is typed elsewhere (a total
    // worked out from its rows): the keyboard passes them after the print button, as it does the boxes
    // the engine's copies fill.
    QStringList filledBoxes;
    // The picture's boxes that only the program writes (the amount in capitals, a cheque's stub figures
    // and face date, the copies of a two-part slip's left part, the boxes the entry lists fill where the
    // form keeps them read-only): each shows and prints what the program writes, takes no typing, paste,
    // drop or input method's text, and is no Tab stop unless `keyOrder` names it. A click may still put
    // the cursor there to select and copy. `amount.typedCopyTarget` is such a box too. Empty: every box
    // on the picture takes typing; the capitals, the stub figures and the face date left out of it then
    // print only while they say what the amount and the date's parts say (the print refuses them else).
    QStringList readOnlyBoxes;
    // Where the window's description gives its own keyboard order: the controls that lead it, in this
    // order (a frame stands for the controls in it, in the rule's order); the first of them has the
    // focus when the window opens, and the others follow the rule. Empty: the rule alone.
    QStringList keyOrder;
    // The name lists of `parties` hold one entry per payee row in row order, a name as often as it has
    // rows; false: each name once, in the order it was first saved.
    bool partyNamesPerRow = false;
};

// The entry every deposit slip shares: the layout rows keyed by 开户银行 with their no-row message and
// feed pictures, the amount typed into Txt_Money (capitals in Lbl_Money, cells in PostInput_Money), the
// date in digits, the bill count Txt_Sheet, the two parties with their saves, the row in ReckoningInfo,
// and a refused characters-per-line text kept in its box. The window adds its table and its own data.
void useDepositSlipEntry(VoucherDesign& d);

} // namespace engine
