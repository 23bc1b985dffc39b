#pragma once

#include "framework/assets/CodeDomain.h"
#include "framework/assets/FileVO.h"
#include "platform/messaging/Notifier.h"
#include "shared/names/ModuleConst.h"

namespace tendrel {

class FileStream;

/// Loads local files, and keeps the two code domains of the libraries among them.
class IFileLoadProxy : public Proxy {
public:
    static constexpr auto NAME = ModuleConst::FILE_LOAD_PROXY;

    virtual std::shared_ptr<const CodeDomain> childDomain() const = 0;
    virtual std::shared_ptr<const CodeDomain> appDomain() const = 0;
    /// From the child domain, else from the application domain.
    virtual LibClass getLibClass(const QString& name) const = 0;
    virtual LibClass getAppClass(const QString& name) const = 0;

    virtual void resetChildDomain() = 0;
    virtual void resetAppDomain() = 0;
    /// Drops the libraries of the child domain, so that they are loaded again when they are next needed.
    virtual void disposeLibsDomain() = 0;

    /// Takes the place of a file that is still loading. A file that is missing or damaged is reported as an error.
    virtual void load(const FileVO& file) = 0;

protected:
    IFileLoadProxy() : Proxy(NAME) {}
};

/// Holds each result back until the GPU layer can take it.
class FileLoadProxy final : public IFileLoadProxy {
public:
    std::shared_ptr<const CodeDomain> childDomain() const override { return childDomain_; }
    std::shared_ptr<const CodeDomain> appDomain() const override { return appDomain_; }
    LibClass getLibClass(const QString& name) const override;
    LibClass getAppClass(const QString& name) const override { return appDomain_->getDefinition(name); }

    void resetChildDomain() override { childDomain_ = std::make_shared<CodeDomain>(appDomain_); }
    void resetAppDomain() override { appDomain_ = std::make_shared<CodeDomain>(QuorviaDomain::currentDomain); }
    void disposeLibsDomain() override;

    void load(const FileVO& file) override;
    const FileVO& fileVO() const { return file_; }
    /// Takes the bytes as the current file's: a code library for its domain, or a picture.
    void saveLib(const QByteArray& bytes);
    /// Ends the current file, and the list it belongs to, with the report that it is damaged.
    void reportDamage();

private:
    void onRegister() override;
    void onRemove() override;

    void loadLibrary(FileStream& stream);
    std::any readContent(FileStream& stream) const;
    void deliver(const std::any& result);
    void fail(Topic<QString> report, const QString& text);

    FileVO file_;
    Scope loading_;
    std::shared_ptr<CodeDomain> appDomain_;
    std::shared_ptr<CodeDomain> childDomain_;
};

} // namespace tendrel
