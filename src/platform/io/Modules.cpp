#include "platform/io/Modules.h"

#include <QCoreApplication>
#include <QLibrary>

namespace tendrel {

QFunctionPointer findModuleFunction(const QString& module, const char* function, const char* without) {
    QLibrary library(QCoreApplication::applicationDirPath() + "/../lib/tendrel/" + module);
    const QFunctionPointer found = library.resolve(function);
    if (!found)
        qWarning("%s: %s", without, qUtf8Printable(library.errorString()));
    return found;
}

} // namespace tendrel
