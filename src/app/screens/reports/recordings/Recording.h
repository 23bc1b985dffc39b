#pragma once

#include <QString>

#include <optional>

namespace tendrel {

/// A voice file that the child's pad has stored on the server.
struct Recording {
    QString time;
    /// On the server.
    QString path;
};

/// Where the copy of a recording belongs, below the app's storage. Nothing for a path that would leave their folder.
std::optional<QString> localCopyPath(const QString& serverPath);
/// The exercise that a recording answers: "1234" for ".../R1234-5.amr".
QString exerciseId(const QString& serverPath);

} // namespace tendrel
