/*
 * Compares the trimmed name with the listed entries exactly, upper and lower case included.
 */
#include "export/ListedNames.h"

bool Name_Already_Listed(const QString& name, const QStringList& listed) {
    const QString trimmed = name.trimmed();
    return trimmed.isEmpty() || trimmed == QLatin1String("<--Select-->") || listed.contains(trimmed);
}
