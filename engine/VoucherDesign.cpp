#include "engine/VoucherDesign.h"

namespace engine {

const QList<PrinterTypeInfo>& allPrinterTypes() {
    static const QList<PrinterTypeInfo> types{
        {DotHorizontalLeft, QStringLiteral("HL"), false},  {DotVerticalLeft, QStringLiteral("ZL"), true},
        {LaserVerticalCentre, QStringLiteral("ZM"), false}, {LaserVerticalLeft, QStringLiteral("ZL"), false},
        {LaserVerticalRight, QStringLiteral("ZR"), false}, {InkjetVerticalRight, QStringLiteral("ZR"), true},
        {InkjetVerticalCentre, QString(), true},           {InkjetVerticalLeft, QString(), true},
    };
    return types;
}

QStringList printerTypeTexts() {
    QStringList out;
    for (int i = 0; i < 6; ++i) out << allPrinterTypes()[i].text;
    return out;
}

const PrinterTypeInfo* findPrinterType(const QString& text) {
    for (const PrinterTypeInfo& t : allPrinterTypes())
        if (t.text == text) return &t;
    return nullptr;
}

bool isUprightFeed(const QString& text) {
    const PrinterTypeInfo* t = findPrinterType(text);
    return t && !t->rotated;
}

ControlSpec controlSpec(ControlKind kind, const QString& name, const QString& parent, int left, int top, int width,
                        int height, const QString& caption, double fontSize) {
    ControlSpec s;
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

PrintItem printItem(const QString& source, const QString& leftColumn, const QString& topColumn, const QStringList& gates) {
    PrintItem p;
    p.source = source;
    p.leftColumn = leftColumn;
    p.topColumn = topColumn;
    p.gates = gates;
    return p;
}

RecordColumn recordColumn(const QString& column, ValueSource source, const QStringList& controls,
                          const QString& constant) {
    return RecordColumn{column, source, controls, constant};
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

} // namespace engine
