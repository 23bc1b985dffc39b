#pragma once

#include "shared/records/AssetsLib.h"

#include <QStringList>

namespace tendrel {

/// A library to load for its fonts.
struct StyleVO {
    static constexpr auto type = AssetsType::STYLE;
    static constexpr auto version = "0";
    static constexpr auto domain = AssetsDomain::GLOBAL;

    QString path;
    QStringList fonts; ///< Class names.
};

} // namespace tendrel
