#pragma once

#include <QByteArray>
#include <QString>

#include <any>
#include <map>
#include <memory>
#include <optional>

namespace tendrel {

/// Whatever stands for a class: a screen's handle, a factory, a FontClass. Empty for "no such class".
using LibClass = std::any;

/// The class of a font that is shipped with the app.
struct FontClass {
    QString file;
};

/// What a loaded library defines.
struct CodeLibrary {
    std::map<QString, LibClass> classes;

    LibClass getDefinition(const QString& name) const;
};

/// The classes that the libraries loaded into it, or into its parent, have made available.
///
/// A library is never run. Its file is text: the line "tendrel-library", then a class name on each line. Loading it
/// makes those of the named classes available that are compiled into the app.
class CodeDomain {
public:
    explicit CodeDomain(std::shared_ptr<const CodeDomain> parent = {}) : parent_(std::move(parent)) {}

    /// Lets libraries define that name.
    static void compileIn(const QString& name, LibClass libClass);
    /// The domain of the app itself, which lasts as long as the process.
    static const std::shared_ptr<CodeDomain>& own();

    /// Nothing if the bytes are no library.
    std::optional<CodeLibrary> load(const QByteArray& bytes);
    LibClass getDefinition(const QString& name) const;

private:
    std::shared_ptr<const CodeDomain> parent_;
    CodeLibrary loaded_;
};

struct QuorviaDomain {
    /// The parent of every new application domain. The parents' app leaves it empty.
    static inline std::shared_ptr<CodeDomain> currentDomain;
};

} // namespace tendrel
