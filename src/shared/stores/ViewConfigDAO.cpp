/*
 * Reads the view configurations with one query, then runs one more query per configuration for its
 * libraries. Both go through select, which turns a closed store or a failed query into no rows, so
 * a caller cannot tell these from an empty table.
 */
#include "shared/stores/ViewConfigDAO.h"

#include "shared/stores/DataBaseProxy.h"

namespace tendrel {
namespace {

constexpr auto SELECT_CONFIGS = "SELECT id, view_id FROM view_configs";
// The link table ties libraries to views, and only the library's own columns are returned, so "id"
// in libsOf is the library's.
constexpr auto SELECT_LIBS = "SELECT lib.* FROM view_config_assets_libs AS link"
                             " JOIN assets_libs AS lib ON link.assets_lib_id = lib.id"
                             " WHERE link.view_config_id = :view_config_id";

std::vector<SqlRow> select(const QString& statement, const QVariantHash& parameters = {}) {
    if (!DBTool::proxy)
        return {};
    return DBTool::proxy->sqlConnection.query(statement, parameters).value_or(std::vector<SqlRow>());
}

std::vector<AssetsLib> libsOf(int configId) {
    std::vector<AssetsLib> libs;
    for (const SqlRow& row : select(SELECT_LIBS, {{":view_config_id", configId}}))
        libs.push_back({.id = row["id"].toInt(),
                        .path = row["path"].toString(),
                        .type = row["type"].toString(),
                        .version = row["version"].toString(),
                        .parameters = row["parameters"].toString(),
                        .domain = row["domain"].toString()});
    return libs;
}

} // namespace

std::vector<std::shared_ptr<ViewConfig>> ViewConfigDAO::findAll() {
    std::vector<std::shared_ptr<ViewConfig>> configs;
    for (const SqlRow& row : select(SELECT_CONFIGS)) {
        // The reference into the vector holds only until the next emplace_back, which comes no
        // sooner than the next pass.
        const auto& config = configs.emplace_back(std::make_shared<ViewConfig>());
        config->id.set(row["id"].toInt());
        config->viewId.set(row["view_id"].toString());
        // Reads back the id set above, so the id must be set first.
        config->assets.set(libsOf(config->id.get()));
    }
    return configs;
}

} // namespace tendrel
