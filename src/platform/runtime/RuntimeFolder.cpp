#include "platform/runtime/RuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <QtGlobal>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tendrel {

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)

namespace {

constexpr mode_t PRIVATE = S_IRWXU;

QByteArray userName() {
    const passwd* user = getpwuid(geteuid());
    return user ? QByteArray(user->pw_name) : QByteArray::number(geteuid());
}

/// A folder, not a link to one, that only this user may enter.
bool isPrivate(const QByteArray& folder) {
    struct stat status {};
    return lstat(folder.constData(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
           (status.st_mode & ALLPERMS) == PRIVATE;
}

} // namespace

void prepareRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QByteArray folder = QFile::encodeName(QDir::tempPath()) + "/runtime-" + userName();
    // Made with its mode at once, so that it is never open to others, however briefly.
    if (mkdir(folder.constData(), PRIVATE) == 0)
        chmod(folder.constData(), PRIVATE);
    if (isPrivate(folder))
        qputenv("XDG_RUNTIME_DIR", folder);
}

#else

void prepareRuntimeFolder() {}

#endif

} // namespace tendrel
