#pragma once

#include <QRect>

#include <vector>

namespace tendrel {

/// Where boxes lie on a sheet, in the order in which they were given.
struct Packing {
    QSize sheet;
    std::vector<QRect> boxes;
};

/// Lays at least one box out without overlaps, on as small a sheet as it can find.
Packing pack(const std::vector<QSize>& sizes);

} // namespace tendrel
