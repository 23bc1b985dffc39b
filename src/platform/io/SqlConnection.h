#pragma once

#include <QString>
#include <QVariantHash>

#include <memory>
#include <optional>
#include <vector>

struct sqlite3;

namespace tendrel {

/// Values by column name.
using SqlRow = QVariantHash;

/// A synchronous connection to a database file.
class SqlConnection {
public:
    /// Closes the database that was open. A missing file is created.
    bool open(const QString& path);
    void close() { database_.reset(); }
    bool isOpen() const { return database_ != nullptr; }

    /// Runs one statement with its named parameters (":id") bound. Nothing if it fails or no database is open.
    std::optional<std::vector<SqlRow>> query(const QString& statement, const QVariantHash& parameters = {});

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    std::unique_ptr<sqlite3, Closer> database_;
};

} // namespace tendrel
