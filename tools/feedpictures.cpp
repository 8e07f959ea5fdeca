// Draws the feed pictures of the printer types into the program's images folder: for every prefix
// given, <prefix>_HL.jpg, _ZL.jpg, _ZM.jpg and _ZR.jpg. Each shows the printer's paper slot from
// above, the voucher lying in it (across for HL, along for the others) and the side it is fed on.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

void draw(const QString& code, const QString& path) {
    QImage img(160, 120, QImage::Format_RGB32);
    img.fill(QColor(250, 250, 246));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The printer body and its slot.
    p.setPen(QPen(QColor(90, 90, 90), 2));
    p.setBrush(QColor(220, 222, 228));
    p.drawRoundedRect(QRectF(10, 70, 140, 40), 6, 6);
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(22, 72, 116, 5));
    // The voucher: across the slot (landscape) or along it (portrait), at the feed side.
    const bool across = code == QLatin1String("HL");
    const double w = across ? 96 : 52;
    const double h = across ? 48 : 62;
    double x = 24;
    if (code == QLatin1String("ZM"))
        x = 80 - w / 2;
    if (code == QLatin1String("ZR"))
        x = 136 - w;
    p.setPen(QPen(QColor(40, 80, 140), 1.5));
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(QRectF(x, 72 - h, w, h));
    p.setPen(QPen(QColor(40, 80, 140), 1));
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(x + 6, 72 - h + i * h / 4), QPointF(x + w - 6, 72 - h + i * h / 4));
    // The feed arrow, into the slot.
    p.setPen(QPen(QColor(200, 40, 40), 3));
    const double ax = x + w / 2;
    p.drawLine(QPointF(ax, 18), QPointF(ax, 60));
    QPainterPath head;
    head.moveTo(ax, 66);
    head.lineTo(ax - 7, 54);
    head.lineTo(ax + 7, 54);
    head.closeSubpath();
    p.fillPath(head, QColor(200, 40, 40));
    p.end();
    img.save(path, "JPG", 90);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: feedpictures <images folder> <prefix>...\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    for (int i = 2; i < argc; ++i)
        for (const char* code : {"HL", "ZL", "ZM", "ZR"})
            draw(QString::fromLatin1(code),
                 QDir(dir).filePath(QString::fromLocal8Bit(argv[i]) + QLatin1Char('_') + QLatin1String(code) +
                                    QStringLiteral(".jpg")));
    return 0;
}
