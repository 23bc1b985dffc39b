/*
 * Packs boxes by trying 24 sheet widths, from the widest box upward in steps of 16, and keeps the
 * result with the smallest area. Each try places the boxes in falling order of width plus height
 * onto a skyline, which holds how deep the sheet is filled at each point. Boxes are stored under
 * their input index, so the sorting does not show outside.
 */
#include "Packing.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <numeric>

namespace tendrel {
namespace {

constexpr int WIDTH_STEP = 16;
constexpr int WIDTHS_TRIED = 24;

/// The outline of the filled part of a sheet, which boxes are dropped onto.
class Skyline {
public:
    explicit Skyline(int width) : width_(width) {}

    QRect place(QSize size) {
        // The left edge always has room, as no sheet is narrower than the widest box. A step wins
        // only with a strictly smaller depth, so ties go to the left.
        QRect best({0, depthOver(0, size.width())}, size);
        for (const auto& step : depthFrom_) {
            const int x = step.first;
            if (x + size.width() <= width_ && depthOver(x, size.width()) < best.y())
                best.moveTo(x, depthOver(x, size.width()));
        }
        const int end = best.x() + best.width();
        // Saves the depth to the right of the box before the steps beneath it are erased;
        // otherwise that stretch would inherit the box's depth. A 10 by 5 box on {0: 0} leaves {0:
        // 5, 10: 0}.
        depthFrom_.emplace(end, depthOver(end, 1));
        depthFrom_.erase(depthFrom_.find(best.x()), depthFrom_.find(end));
        depthFrom_.emplace(best.x(), best.y() + best.height());
        return best;
    }

private:
    int depthOver(int x, int width) const {
        // The step at or before x reaches over it, hence prev. Key 0 is always present, so there
        // is such a step.
        return std::ranges::max_element(std::prev(depthFrom_.upper_bound(x)), depthFrom_.lower_bound(x + width), {},
                                        &std::pair<const int, int>::second)
            ->second;
    }

    int width_;
    // Maps the left end of each stretch to its depth; the stretch lasts until the next key.
    std::map<int, int> depthFrom_{{0, 0}};
};

Packing packWithin(int width, const std::vector<QSize>& sizes) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{},
                             [&](std::size_t i) { return sizes[i].width() + sizes[i].height(); });

    Skyline skyline(width);
    std::vector<QRect> boxes(sizes.size());
    QRect used;
    for (const std::size_t i : order) {
        boxes[i] = skyline.place(sizes[i]);
        used |= boxes[i];
    }
    return {.sheet = used.size(), .boxes = boxes};
}

} // namespace

Packing pack(const std::vector<QSize>& sizes) {
    const int widest = std::ranges::max(sizes, {}, &QSize::width).width();
    std::vector<Packing> tries;
    for (int i = 0; i < WIDTHS_TRIED; ++i)
        tries.push_back(packWithin(widest + i * WIDTH_STEP, sizes));
    return std::ranges::min(tries, {},
                            [](const Packing& packing) { return packing.sheet.width() * packing.sheet.height(); });
}

} // namespace tendrel
