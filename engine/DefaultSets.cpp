/*
 * Loads a defaults file into values by set and picks the set for a printer, the one for type and
 * key before the one for the type alone.
 */
#include "engine/DefaultSets.h"

#include "defaults/DefaultsFile.h"

namespace engine {

QString DefaultSets::setFor(const QString& printerType, const QString& key) const {
    const QString own = printerType + QLatin1Char('@') + key;
    // Only values is searched, from which readDefaultSets has dropped the seed-only sets.
    if (values.contains(own))
        return own;
    if (values.contains(printerType))
        return printerType;
    return {};
}

DefaultSets readDefaultSets(const QString& pathOrResource) {
    const DefaultsFile f = readDefaultsFile(pathOrResource);
    DefaultSets d;
    d.error = f.error;
    d.columns = f.columns;
    d.values = f.values;
    // A seed-only set only seeds rows: a restore never writes its values.
    for (const QString& set : f.sets)
        if (isSeedOnlySet(set))
            d.values.remove(set);
    return d;
}

} // namespace engine
