#include "platform/io/SqlConnection.h"

#include <sqlite3.h>

namespace tendrel {
namespace {

bool bind(sqlite3_stmt* statement, const QString& name, const QVariant& value) {
    const int index = sqlite3_bind_parameter_index(statement, qUtf8Printable(name));
    if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong)
        return sqlite3_bind_int64(statement, index, value.toLongLong()) == SQLITE_OK;
    const QByteArray text = value.toString().toUtf8();
    return sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

QVariant columnOf(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return sqlite3_column_int64(statement, column);
    default:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
    }
}

SqlRow rowOf(sqlite3_stmt* statement) {
    SqlRow row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column)
        row.insert(sqlite3_column_name(statement, column), columnOf(statement, column));
    return row;
}

} // namespace

void SqlConnection::Closer::operator()(sqlite3* database) const {
    sqlite3_close_v2(database);
}

bool SqlConnection::open(const QString& path) {
    sqlite3* database = nullptr;
    const int status = sqlite3_open(qUtf8Printable(path), &database);
    // Even a failed attempt yields a handle that must be closed.
    database_.reset(database);
    if (status != SQLITE_OK)
        close();
    return isOpen();
}

std::optional<std::vector<SqlRow>> SqlConnection::query(const QString& statement, const QVariantHash& parameters) {
    sqlite3_stmt* prepared = nullptr;
    if (!isOpen() ||
        sqlite3_prepare_v2(database_.get(), qUtf8Printable(statement), -1, &prepared, nullptr) != SQLITE_OK)
        return std::nullopt;
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(prepared, sqlite3_finalize);

    for (const auto& [name, value] : parameters.asKeyValueRange()) {
        if (!bind(prepared, name, value))
            return std::nullopt;
    }

    std::vector<SqlRow> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW)
        rows.push_back(rowOf(prepared));
    return status == SQLITE_DONE ? std::optional(std::move(rows)) : std::nullopt;
}

} // namespace tendrel
