#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <variant>

namespace tendrel::standin {

/// The server's files, in memory, by the paths under which the app asks for them.
class FileTable {
public:
    using Recipe = std::function<QByteArray()>;

    void add(const QString& path, QByteArray content) { files_[path] = std::move(content); }
    /// For a file that takes work to make: it is made when it is first asked for.
    void add(const QString& path, Recipe recipe) { files_[path] = std::move(recipe); }
    void remove(const QString& path) { files_.erase(path); }
    /// From now on the server says that the file has `size` bytes, and serves them: past its end the file repeats.
    void overstate(const QString& path, qint64 size) { statedSizes_[path] = size; }
    void stateTruly(const QString& path) { statedSizes_.erase(path); }
    std::optional<qint64> statedSize(const QString& path) const {
        const auto found = statedSizes_.find(path);
        return found == statedSizes_.end() ? std::nullopt : std::optional(found->second);
    }

    /// Null for a file that is not there.
    QByteArray* find(const QString& path) {
        const auto found = files_.find(path);
        if (found == files_.end())
            return nullptr;
        if (const auto* recipe = std::get_if<Recipe>(&found->second))
            found->second = (*recipe)();
        return &std::get<QByteArray>(found->second);
    }

private:
    std::map<QString, std::variant<QByteArray, Recipe>> files_;
    std::map<QString, qint64> statedSizes_;
};

} // namespace tendrel::standin
