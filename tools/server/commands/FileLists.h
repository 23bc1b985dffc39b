#pragma once

#include <QString>

#include <set>
#include <vector>

namespace tendrel::standin {

/// The files that an app can bring up to date. Their contents are in the server's file table, under their names.
struct FileLists {
    struct Entry {
        QString id;
        QString name;
        QString version;
        QString kind = "SWF0";

        /// How the app names it when it reports it as installed.
        QString signature() const { return id + u',' + version + u',' + name; }
    };

    std::vector<Entry> entries;
    /// The signatures that were reported. The list of newer files leaves these out.
    std::set<QString> installed;
};

} // namespace tendrel::standin
