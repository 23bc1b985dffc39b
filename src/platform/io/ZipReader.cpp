#include "platform/io/ZipArchive.h"

#include <QFile>

#include <zip.h>

#include <array>

namespace tendrel {
namespace {

class LibzipReader final : public ZipArchive::Reader {
public:
    explicit LibzipReader(zip_t* archive) : archive_(archive, zip_discard) {}

    QStringList names() const override {
        QStringList names;
        const auto count = zip_uint64_t(zip_get_num_entries(archive_.get(), 0));
        for (zip_uint64_t index = 0; index < count; ++index)
            names.append(QString::fromUtf8(zip_get_name(archive_.get(), index, 0)));
        return names;
    }

    std::optional<QByteArray> read(const QString& name) const override {
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(
            zip_fopen(archive_.get(), qUtf8Printable(name), 0), zip_fclose);
        if (!entry)
            return std::nullopt;

        // Block by block, because the size that the archive states for the entry may be false.
        QByteArray content;
        std::array<char, 16 * 1024> block{};
        zip_int64_t count = 0;
        while ((count = zip_fread(entry.get(), block.data(), block.size())) > 0)
            content.append(block.data(), count);
        return count == 0 ? std::optional(std::move(content)) : std::nullopt;
    }

private:
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive_;
};

} // namespace

void tendrelOpenZip(const QString& path, std::shared_ptr<const ZipArchive::Reader>& reader) {
    if (zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, nullptr))
        reader = std::make_shared<LibzipReader>(archive);
}

} // namespace tendrel
