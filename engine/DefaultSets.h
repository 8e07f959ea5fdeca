#pragma once

// The default sets a window restores its open layout row from: the window's own layout default file,
// read with the reader the database builder seeds from.

#include <QMap>
#include <QString>
#include <QStringList>

namespace engine {

struct DefaultSets {
    QStringList columns;                          // in file order
    QMap<QString, QMap<QString, QString>> values; // set -> column -> value (absent: not written)
    QString error;
    // The set for a printer type and key: "type@key" when the file has one, else "type"; empty when none.
    // Never a seed-only set: those only seed rows.
    QString setFor(const QString& printerType, const QString& key) const;
};
DefaultSets readDefaultSets(const QString& pathOrResource);

} // namespace engine
