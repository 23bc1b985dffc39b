#pragma once

#include <QByteArray>
#include <QStringList>

#include <memory>
#include <optional>

namespace tendrel {

/// A zip file open for reading. Copies share it, and the last one closes it.
class ZipArchive {
public:
    /// What the zip module opens.
    class Reader {
    public:
        virtual ~Reader() = default;
        virtual QStringList names() const = 0;
        virtual std::optional<QByteArray> read(const QString& name) const = 0;
    };

    static std::optional<ZipArchive> open(const QString& path);

    QStringList names() const { return reader_->names(); }
    /// Nothing for an entry that is missing or damaged.
    std::optional<QByteArray> read(const QString& name) const { return reader_->read(name); }

private:
    explicit ZipArchive(std::shared_ptr<const Reader> reader) : reader_(std::move(reader)) {}

    std::shared_ptr<const Reader> reader_;
};

/// The one function of the zip module, which is loaded with the first archive: the app's configuration lists none, and
/// the zip library would otherwise load its cipher library into every launch. `reader` stays null for a file that is
/// no archive.
extern "C" void tendrelOpenZip(const QString& path, std::shared_ptr<const ZipArchive::Reader>& reader);

} // namespace tendrel
