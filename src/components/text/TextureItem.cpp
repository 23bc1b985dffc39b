/*
 * Packs items from left to right, and starts a new row below the tallest item of the current one
 * when the next would pass the row width.
 */
#include "components/text/TextureItem.h"

namespace tendrel {
namespace {

constexpr int ROW_WIDTH = 640;
constexpr int GAP = 1;

} // namespace

QSize layOutInRows(std::vector<TextureItem>& items) {
    QRect canvas;
    QPoint cursor;
    int rowHeight = 0;
    for (TextureItem& item : items) {
        // After a 400-pixel item the cursor is at 401, so a 300-pixel one would end at 701 and
        // wraps.
        if (cursor.x() + item.area.width() > ROW_WIDTH)
            cursor = {0, cursor.y() + std::exchange(rowHeight, 0)};
        rowHeight = std::max(rowHeight, item.area.height() + GAP);
        item.area.moveTo(cursor);
        cursor.rx() += item.area.width() + GAP;
        canvas |= item.area;
    }
    return canvas.size();
}

} // namespace tendrel
