#include "platform/runtime/RuntimeFolder.h"

#include "support/LoggedLines.h"
#include "support/Testing.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace tendrel {
namespace {

TEST(RuntimeFolder, IsMadeForTheUserAloneWhereTheSessionGivesNone) {
    const QTemporaryDir temp;
    qputenv("TMPDIR", temp.path().toLocal8Bit());
    const auto prepared = [] {
        prepareRuntimeFolder();
        return qEnvironmentVariable("XDG_RUNTIME_DIR");
    };

    qunsetenv("XDG_RUNTIME_DIR");
    const QString made = prepared();
    EXPECT_EQ(QFileInfo(made).absolutePath(), temp.path());
    EXPECT_EQ(QFileInfo(made).permissions(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                                                 QFile::WriteUser | QFile::ExeUser);
    QString found;
    EXPECT_THAT(linesLoggedBy([&] { found = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation); }),
                IsEmpty());
    EXPECT_EQ(found, made);

    qputenv("XDG_RUNTIME_DIR", "/run/user/the-sessions");
    EXPECT_EQ(prepared(), "/run/user/the-sessions");

    // Others may have put something into it: Qt is to say so.
    QFile(made).setPermissions(QFile::permissions(made) | QFile::ReadOther | QFile::ExeOther);
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(prepared(), "");
}

} // namespace
} // namespace tendrel
