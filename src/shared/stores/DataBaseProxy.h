#pragma once

#include "platform/io/SqlConnection.h"
#include "platform/messaging/Notifier.h"
#include "shared/stores/PlayerDAO.h"
#include "shared/stores/ViewConfigDAO.h"

#include <any>

namespace tendrel {

/// Where the pad's software keeps its entities. The parents' app has none, so it stores and finds nothing.
struct EntityManager {
    void save(const std::any&) {}
    void remove(const std::any&) {}
    std::any fetchCriteriaFirstResult(const std::any&) { return {}; }
    std::vector<std::any> findAll() { return {}; }
};

/// The stored accounts and the SQL store of view configurations.
class DataBaseProxy final : public Proxy {
public:
    static constexpr auto NAME = "DataBaseProxy";
    DataBaseProxy() : Proxy(NAME) {}

    /// Opens the packaged database; false if there is none.
    bool setUp();
    void close() { sqlConnection.close(); }

    SqlConnection sqlConnection;
    ViewConfigDAO viewConfigDAO;
    PlayerDAO playerDAO;
    EntityManager entityManager;

private:
    void onRegister() override;
    void onRemove() override;
};

/// How the members of either core reach the stores.
struct DBTool {
    /// The one that was registered last.
    static inline Watched<DataBaseProxy> proxy;
};

} // namespace tendrel
