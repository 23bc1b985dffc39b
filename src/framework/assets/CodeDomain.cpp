/*
 * Loads libraries that are lists of names: a signature line, then one name a line, each standing
 * for a class compiled into the app. Classes must therefore be registered with compileIn() before
 * a library that names them is loaded, as unknown names are passed over.
 */
#include "framework/assets/CodeDomain.h"

#include <QByteArrayList>

namespace tendrel {
namespace {

constexpr auto SIGNATURE = "tendrel-library";

CodeLibrary& compiledIn() {
    // Created on first use, so classes can be registered from static initializers in other files,
    // whatever their order.
    static CodeLibrary library;
    return library;
}

} // namespace

LibClass CodeLibrary::getDefinition(const QString& name) const {
    const auto found = classes.find(name);
    return found == classes.end() ? LibClass() : found->second;
}

void CodeDomain::compileIn(const QString& name, LibClass libClass) {
    compiledIn().classes[name] = std::move(libClass);
}

const std::shared_ptr<CodeDomain>& CodeDomain::own() {
    static const auto domain = std::make_shared<CodeDomain>();
    return domain;
}

std::optional<CodeLibrary> CodeDomain::load(const QByteArray& bytes) {
    if (!bytes.startsWith(SIGNATURE))
        return std::nullopt;
    CodeLibrary library;
    for (const QByteArray& line : bytes.split('\n').sliced(1)) {
        const QString name = QString::fromUtf8(line.trimmed());
        // The result holds this library's classes alone, while the domain gathers those of every
        // library it loads.
        if (const LibClass libClass = compiledIn().getDefinition(name); libClass.has_value())
            loaded_.classes[name] = library.classes[name] = libClass;
    }
    return library;
}

LibClass CodeDomain::getDefinition(const QString& name) const {
    const LibClass libClass = loaded_.getDefinition(name);
    // The domain's own classes hide those of the same name in its parent.
    return libClass.has_value() || !parent_ ? libClass : parent_->getDefinition(name);
}

} // namespace tendrel
