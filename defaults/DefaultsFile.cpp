/*
 * Parses tab-separated UTF-8 text into a DefaultsFile: lines starting with # carry settings, the
 * first other line names the sets, and each later line gives one column's value per set. Failures
 * are reported in the error field of the returned object, so check it before using the rest.
 */
#include "defaults/DefaultsFile.h"

#include <QFile>

QStringList printerTypeList() {
    // The order matters: readDefaultsFile falls back to the first entry when no #marked value is
    // given.
    return {QStringLiteral("针式打印机_横向靠左进纸"), QStringLiteral("针式打印机_纵向靠左进纸"),
            QStringLiteral("激光打印机_纵向居中进纸"), QStringLiteral("激光打印机_纵向靠左进纸"),
            QStringLiteral("激光打印机_纵向靠右进纸"), QStringLiteral("喷墨打印机_纵向靠右进纸")};
}

bool isSeedOnlySet(const QString& set) {
    // Matches "seed" and "seed@x", but not "seeds".
    return set == QLatin1String("seed") || set.startsWith(QLatin1String("seed@"));
}

DefaultsFile readDefaultsFile(const QString& path) {
    DefaultsFile d;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        d.error = QStringLiteral("cannot read %1").arg(path);
        return d;
    }
    const QString text = QString::fromUtf8(file.readAll());
    bool headerSeen = false;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const QStringList f = line.split(QLatin1Char('\t'));
        if (line.startsWith(QLatin1Char('#'))) {
            const QString name = f[0].mid(1);
            const QString value = f.value(1);
            if (name == QLatin1String("table"))
                d.table = value;
            else if (name == QLatin1String("key"))
                d.keyColumn = value;
            else if (name == QLatin1String("keys"))
                d.keys = value.split(QLatin1Char('|'), Qt::SkipEmptyParts);
            else if (name == QLatin1String("except"))
                d.except = value.split(QLatin1Char('|'), Qt::SkipEmptyParts);
            else if (name == QLatin1String("marked"))
                d.marked = value;
            else if (name == QLatin1String("seed")) {
                // "no" clears both flags, "fill" sets only fills, and anything else, even an empty
                // value, sets only seeds.
                d.seeds = value != QLatin1String("no") && value != QLatin1String("fill");
                d.fills = value == QLatin1String("fill");
            }
            continue;
        }
        if (!headerSeen) {
            headerSeen = true;
            d.sets = f.mid(1);
            continue;
        }
        d.columns << f[0];
        for (int i = 0; i < d.sets.size(); ++i) {
            // A short row yields empty cells here, and blanks get no entry: with sets A and B, "x,
            // blank, 5" stores only values[B][x] = 5.
            const QString v = f.value(i + 1).trimmed();
            if (!v.isEmpty())
                d.values[d.sets[i]][f[0]] = v;
        }
    }
    if (d.table.isEmpty() || d.keyColumn.isEmpty())
        d.error = QStringLiteral("%1: #table and #key are required").arg(path);
    if (d.marked.isEmpty())
        d.marked = printerTypeList().first();
    return d;
}
