#pragma once

#include <QByteArray>
#include <QStringList>

#include <memory>
#include <optional>

struct zip;

namespace tendrel {

/// A zip file open for reading. Copies share it, and the last one closes it.
class ZipArchive {
public:
    static std::optional<ZipArchive> open(const QString& path);

    QStringList names() const;
    /// Nothing for an entry that is missing or damaged.
    std::optional<QByteArray> read(const QString& name) const;

private:
    explicit ZipArchive(std::shared_ptr<zip> archive) : archive_(std::move(archive)) {}

    std::shared_ptr<zip> archive_;
};

} // namespace tendrel
