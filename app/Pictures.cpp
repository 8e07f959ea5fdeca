#include "app/Pictures.h"

#include "app/ModulePubvar.h"
#include "platform/ui/FontFit.h"
#include "platform/ui/ScreenFonts.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

const QColor kInk(0x1f, 0x3a, 0x5f);
const QColor kAccent(0xc0, 0x39, 0x2b);

QFont sans(double pointSize, bool bold = false) {
    QFont f = ui::withScreenFace(QFont(), QStringLiteral("Noto Sans CJK SC"));
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

// The largest font up to pointSize whose rendering of text fits the width.
QFont fitted(const QString& text, double pointSize, int width, bool bold) {
    return fontToFit(sans(pointSize, bold), text, width);
}

void paintButton(QPainter& p, const QRect& r, const QString& caption) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x4f, 0x86, 0xc6));
    g.setColorAt(1, QColor(0x2c, 0x5a, 0x96));
    p.setPen(QPen(QColor(0x1d, 0x3d, 0x66), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.setPen(Qt::white);
    p.setFont(fitted(caption, 10.5, r.width() - 6, true));
    p.drawText(r, Qt::AlignCenter, caption);
}

// A blank voucher in outline: the product's subject, as a quiet watermark.
void paintVoucherOutline(QPainter& p, const QRectF& r, const QColor& line) {
    p.setPen(QPen(line, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    const double h = r.height();
    for (double f : {0.25, 0.5, 0.75})
        p.drawLine(QPointF(r.left(), r.top() + h * f), QPointF(r.right(), r.top() + h * f));
    p.drawLine(QPointF(r.left() + r.width() * 0.3, r.top() + h * 0.25),
               QPointF(r.left() + r.width() * 0.3, r.bottom()));
    p.drawLine(QPointF(r.left() + r.width() * 0.62, r.top() + h * 0.5),
               QPointF(r.left() + r.width() * 0.62, r.bottom()));
}

// A soft gradient from the top-left corner towards `to`.
void paintBackdrop(QPainter& p, const QRect& r, const QPoint& to, const QColor& from, const QColor& toColor) {
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(r.topLeft(), to);
    g.setColorAt(0, from);
    g.setColorAt(1, toColor);
    p.fillRect(r, g);
}

} // namespace

void paintLoginBackground(QPainter& p, const QRect& window, const QRect& userBox, const QRect& passwordBox,
                          const QRect& loginButton, const QRect& cancelButton) {
    p.save();
    paintBackdrop(p, window, window.bottomLeft(), QColor(0xe8, 0xf0, 0xfa), QColor(0xc9, 0xda, 0xee));
    paintVoucherOutline(
        p,
        QRectF(window.width() * 0.7, window.height() * 0.07, window.width() * 0.26, window.height() * 0.22),
        QColor(0x9d, 0xb7, 0xd6));

    // Product name across the top.
    const QRect title(window.left() + 16, window.top() + 10, window.width() - 32, userBox.top() - 22);
    p.setPen(kInk);
    p.setFont(fitted(ProgramTitle, 18, title.width(), true));
    p.drawText(title, Qt::AlignLeft | Qt::AlignVCenter, ProgramTitle);
    p.setPen(QPen(kAccent, 2));
    p.drawLine(title.left(), title.bottom() + 4, title.left() + title.width() / 2, title.bottom() + 4);

    // The labels of the two boxes.
    p.setPen(kInk);
    const QFont labelFont = sans(10.5, true);
    p.setFont(labelFont);
    const int labelWidth = userBox.left() - window.left() - 20;
    p.drawText(QRect(window.left() + 10, userBox.top() - 4, labelWidth, userBox.height() + 8),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("帐号："));
    p.drawText(QRect(window.left() + 10, passwordBox.top() - 4, labelWidth, passwordBox.height() + 8),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("密码："));

    paintButton(p, loginButton, QStringLiteral("登 录"));
    paintButton(p, cancelButton, QStringLiteral("取 消"));
    p.restore();
}

void paintPanePicture(QPainter& p, const QRect& pane) {
    p.save();
    paintBackdrop(p, pane, pane.bottomRight(), QColor(0xf4, 0xf8, 0xfc), QColor(0xd6, 0xe4, 0xf3));
    const double w = pane.width(), h = pane.height();
    paintVoucherOutline(p, QRectF(pane.left() + w * 0.2, pane.top() + h * 0.45, w * 0.6, h * 0.3),
                        QColor(0xb4, 0xc9, 0xe2));

    const QRect title(pane.left() + int(w * 0.1), pane.top() + int(h * 0.18), int(w * 0.8), int(h * 0.14));
    p.setPen(kInk);
    p.setFont(fitted(ProgramTitle, 30, title.width(), true));
    p.drawText(title, Qt::AlignCenter, ProgramTitle);
    p.setPen(QColor(0x4a, 0x63, 0x82));
    const QString sub = QStringLiteral("请在左侧选择银行和票据种类");
    const QRect subRect(title.left(), title.bottom() + 8, title.width(), int(h * 0.06));
    p.setFont(fitted(sub, 13, subRect.width(), false));
    p.drawText(subRect, Qt::AlignCenter, sub);
    p.restore();
}

namespace {

// Draws one toolbar picture into a 32-unit square.
void drawToolbarPicture(QPainter& p, const QString& key) {
    p.setRenderHint(QPainter::Antialiasing);
    const QPen ink(kInk, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(ink);
    p.setBrush(QColor(0xdc, 0xe8, 0xf6));
    if (key == QLatin1String("User")) {
        p.drawEllipse(QRectF(11, 4, 10, 10));
        QPainterPath body;
        body.moveTo(5, 28);
        body.cubicTo(5, 17, 27, 17, 27, 28);
        body.closeSubpath();
        p.drawPath(body);
    } else if (key == QLatin1String("Account")) {
        p.drawRoundedRect(QRectF(3, 7, 26, 18), 3, 3);
        p.fillRect(QRectF(4, 11, 24, 4), kInk);
        p.drawLine(QPointF(7, 20), QPointF(16, 20));
    } else if (key == QLatin1String("Purpose")) {
        QPainterPath tag;
        tag.moveTo(4, 6);
        tag.lineTo(17, 6);
        tag.lineTo(28, 17);
        tag.lineTo(17, 28);
        tag.lineTo(4, 15);
        tag.closeSubpath();
        p.drawPath(tag);
        p.drawEllipse(QRectF(8, 9, 4, 4));
    } else if (key == QLatin1String("Class")) {
        p.drawRect(QRectF(9, 4, 18, 14));
        p.drawRect(QRectF(7, 8, 18, 14));
        p.drawRect(QRectF(5, 12, 18, 14));
    } else if (key == QLatin1String("Query")) {
        p.drawEllipse(QRectF(4, 4, 17, 17));
        p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(19, 19), QPointF(28, 28));
    } else if (key == QLatin1String("Calender")) {
        p.drawRect(QRectF(4, 6, 24, 22));
        p.fillRect(QRectF(4, 6, 24, 6), kAccent);
        p.setFont(sans(9, true));
        p.drawText(QRectF(4, 12, 24, 16), Qt::AlignCenter, QStringLiteral("农"));
    } else if (key == QLatin1String("Contact")) {
        p.drawRect(QRectF(3, 8, 26, 17));
        p.drawLine(QPointF(3, 8), QPointF(16, 18));
        p.drawLine(QPointF(29, 8), QPointF(16, 18));
    } else if (key == QLatin1String("set_print")) {
        p.drawRect(QRectF(9, 3, 14, 8));
        p.drawRoundedRect(QRectF(3, 11, 26, 12), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 19, 14, 10));
        p.drawLine(QPointF(12, 23), QPointF(20, 23));
    } else if (key == QLatin1String("Help")) {
        p.drawEllipse(QRectF(3, 3, 26, 26));
        p.setFont(sans(13, true));
        p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QStringLiteral("?"));
    }
}

} // namespace

QIcon toolbarIcon(const QString& key) {
    static const QStringList keys{
        QStringLiteral("User"),    QStringLiteral("Account"),   QStringLiteral("Purpose"),
        QStringLiteral("Class"),   QStringLiteral("Query"),     QStringLiteral("Calender"),
        QStringLiteral("Contact"), QStringLiteral("set_print"), QStringLiteral("Help")};
    if (!keys.contains(key))
        return {};
    // Drawn once: every voucher window's print button shows the same picture, and it comes from no file.
    static QHash<QString, QIcon> drawn;
    QIcon& icon = drawn[key];
    if (!icon.isNull())
        return icon;
    for (int side : {32, 64}) {
        QPixmap pm(side, side);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.scale(side / 32.0, side / 32.0);
        drawToolbarPicture(p, key);
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

QIcon programIcon() {
    QIcon icon;
    for (int side : {16, 32, 64, 128}) {
        QPixmap pm(side, side);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(side / 32.0, side / 32.0);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5, 9, 22, 14));
        p.setPen(QPen(kInk, 1.2));
        p.drawLine(QPointF(7, 14), QPointF(18, 14));
        p.drawLine(QPointF(7, 18), QPointF(15, 18));
        p.setPen(QPen(kAccent, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(18.5, 14, 6.5, 6.5));
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}
