#pragma once

#include "shared/records/AssetsLib.h"
#include "shared/records/Observed.h"
#include "shared/stores/IDAO.h"

#include <QVariantList>

#include <memory>

namespace tendrel {

/// The libraries of one view.
struct ViewConfig {
    Signal<const PropertyChange&> propertyChange;

    Observed<int> id{propertyChange, "id"};
    Observed<QString> viewId{propertyChange, "viewId"};
    Observed<std::vector<AssetsLib>> assets{propertyChange, "assets"};
    Observed<QVariantList> data{propertyChange, "data"};
};

/// The view configurations of the SQL store, which are only ever read.
class ViewConfigDAO final : public IDAO<std::shared_ptr<ViewConfig>> {
public:
    /// None while the store is closed.
    std::vector<std::shared_ptr<ViewConfig>> findAll() override;

    void insert(const std::shared_ptr<ViewConfig>&) override {}
    void update(const std::shared_ptr<ViewConfig>&) override {}
    void deleteItem(const std::shared_ptr<ViewConfig>&) override {}
};

} // namespace tendrel
