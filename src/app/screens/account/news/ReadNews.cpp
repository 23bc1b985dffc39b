/*
 * Keeps the IDs of read news as one string in the app settings and adds to it without rewriting
 * what is there.
 */
#include "app/screens/account/news/ReadNews.h"

#include "app/state/AppStores.h"

namespace tendrel {
namespace {

/// It follows every ID, so a value without it holds none.
constexpr QChar TERMINATOR = u',';

QString stored() {
    return appSettings().getValue(TendrelConfigProxy::NEWS_READ_IDS);
}

} // namespace

QStringList ReadNews::ids() {
    const QString value = stored();
    // "12,15," yields "12", "15" and an empty last part.
    return value.contains(TERMINATOR) ? value.split(TERMINATOR) : QStringList();
}

void ReadNews::add(const QStringList& readIds) {
    const QStringList known = ids();
    QString added;
    for (const QString& id : readIds)
        if (!known.contains(id))
            added += id + TERMINATOR;
    // Skips the write when all the IDs were known already.
    if (!added.isEmpty())
        appSettings().upValue(TendrelConfigProxy::NEWS_READ_IDS, stored() + added);
}

} // namespace tendrel
