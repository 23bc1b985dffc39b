#include "platform/display/DrawnObject.h"

#include "platform/display/DevicePixels.h"
#include "platform/display/Key.h"
#include "platform/display/Recent.h"
#include "platform/runtime/Runtime.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include <numeric>

namespace tendrel {
namespace {

/// What every GPU can hold. Anything larger is painted coarser.
constexpr double MAX_TEXTURE_SIDE = 8192;

/// Shows a face's patches, and keeps their uploaded pictures for as long as its image nodes show them.
struct FaceNode final : QSGNode {
    std::vector<std::shared_ptr<QSGTexture>> textures;
};

/// The side of the squares in which a painted picture is looked over for ink.
constexpr int TILE = 32;
/// A smaller picture, or one no more than a tile across, is kept whole: cutting it would save too little to pay for
/// its nodes.
constexpr qsizetype SMALLEST_CUT = 64 << 10;
/// A picture whose ink covers more than this share of it is kept whole.
constexpr double LARGEST_INKED_SHARE = 0.75;

bool isUpright(const QQuickItem* item) {
    return !item || (item->rotation() == 0 && isUpright(item->parentItem()));
}

bool hasInk(const QImage& bitmap, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(bitmap.constScanLine(y));
        // Premultiplied, a pixel without coverage is all zero.
        if (std::any_of(line + area.left(), line + area.right() + 1, [](QRgb pixel) { return pixel != 0; }))
            return true;
    }
    return false;
}

/// The rectangles of the bitmap's pixels that hold all of its ink: the runs of inked tiles in each row of tiles, a
/// run taken into the one above it when both span the same columns.
std::vector<QRect> inkedAreas(const QImage& bitmap) {
    std::vector<QRect> done;
    std::vector<QRect> open;
    for (int top = 0; top < bitmap.height(); top += TILE) {
        std::vector<QRect> row;
        for (int left = 0; left < bitmap.width(); left += TILE) {
            const QRect tile = QRect(left, top, TILE, TILE).intersected(bitmap.rect());
            if (!hasInk(bitmap, tile))
                continue;
            if (!row.empty() && row.back().right() + 1 == tile.left())
                row.back().setRight(tile.right());
            else
                row.push_back(tile);
        }
        for (QRect& run : row) {
            const auto above = std::find_if(open.begin(), open.end(), [&run](const QRect& each) {
                return each.left() == run.left() && each.right() == run.right();
            });
            if (above != open.end()) {
                run.setTop(above->top());
                open.erase(above);
            }
        }
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(row);
    }
    done.insert(done.end(), open.begin(), open.end());
    return done;
}

/// The painted picture as patches: whole, or, when it is mostly empty and shown pixel for pixel, its inked parts.
std::vector<DrawnObject::Patch> patchesOf(QImage bitmap, const QRectF& area, double detail, bool smooth) {
    const QSize pixels = bitmap.size();
    if (smooth || bitmap.sizeInBytes() < SMALLEST_CUT || std::min(pixels.width(), pixels.height()) <= TILE)
        return {{Texture(std::move(bitmap)), area}};
    const std::vector<QRect> inked = inkedAreas(bitmap);
    const double inkedPixels = std::accumulate(inked.begin(), inked.end(), 0.0, [](double sum, const QRect& each) {
        return sum + double(each.width()) * each.height();
    });
    if (inkedPixels > LARGEST_INKED_SHARE * pixels.width() * pixels.height())
        return {{Texture(std::move(bitmap)), area}};
    std::vector<DrawnObject::Patch> patches;
    for (const QRect& each : inked)
        patches.push_back({Texture(bitmap.copy(each)),
                           QRectF(area.topLeft() + QPointF(each.topLeft()) / detail, QSizeF(each.size()) / detail)});
    return patches;
}

qsizetype costOf(const std::vector<DrawnObject::Patch>& patches) {
    return std::accumulate(patches.begin(), patches.end(), qsizetype(0), [](qsizetype sum, const auto& patch) {
        return sum + patch.texture.picture().sizeInBytes();
    });
}

/// The pictures painted lately. Screens show the same boxes and texts on every visit.
Recent<std::vector<DrawnObject::Patch>>& faces() {
    static Recent<std::vector<DrawnObject::Patch>> faces(8 << 20, 512 << 10);
    return faces;
}

DrawnObject::Face faceFrom(std::vector<DrawnObject::Patch> patches, const QRectF& area, bool smooth) {
    if (patches.size() == 1 && patches.front().area == area)
        return {.texture = patches.front().texture, .area = area, .smooth = smooth};
    return {.area = area, .smooth = smooth, .patches = std::move(patches)};
}

} // namespace

DrawnObject::DrawnObject() {
    setFlag(ItemHasContents);
    catchTouches();
}

DrawnObject::Face DrawnObject::face() const {
    return faceOf(contentBounds());
}

double DrawnObject::faceDetail() const {
    const QRectF content = contentBounds();
    return std::min(density(), MAX_TEXTURE_SIDE / std::max(content.width(), content.height()));
}

DrawnObject::Face DrawnObject::faceOf(const QRectF& content) const {
    if (content.isEmpty() || !std::isfinite(content.width() + content.height()))
        return {};
    const double detail = faceDetail();
    const QRectF pixels(QPointF(std::floor(content.left() * detail), std::floor(content.top() * detail)),
                        QPointF(std::ceil(content.right() * detail), std::ceil(content.bottom() * detail)));
    const QRectF area(pixels.topLeft() / detail, pixels.size() / detail);
    const bool smooth = detail != density() || !isUpright(this);

    QByteArray key = paintKey();
    if (!key.isEmpty()) {
        Key(key) << pixels << detail;
        if (const auto* painted = faces().find(key))
            return faceFrom(*painted, area, smooth);
    }
    QImage bitmap(pixels.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    if (bitmap.isNull())
        return {};
    bitmap.fill(Qt::transparent);

    QPainter painter(&bitmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(-pixels.topLeft());
    painter.scale(detail, detail);
    paint(painter);
    painter.end();
    std::vector<Patch> painted = patchesOf(std::move(bitmap), area, detail, smooth);
    if (!key.isEmpty())
        keepFace(key, painted);
    return faceFrom(std::move(painted), area, smooth);
}

void DrawnObject::keepFace(const QByteArray& key, const std::vector<Patch>& painted) const {
    // A later visit shows the same first face and settles on the same last one. What an object showed on the way, as
    // a figure that counts up, is not asked for again.
    if (!lastKey_.isEmpty() && lastKey_ != firstKey_)
        faces().forget(lastKey_);
    (firstKey_.isEmpty() ? firstKey_ : lastKey_) = key;
    faces().keep(key, painted, costOf(painted));
}

void DrawnObject::onDensityChange() {
    if (density() != drawnDensity_ || isUpright(this) != drawnUpright_)
        update();
}

QSGNode* DrawnObject::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    std::unique_ptr<FaceNode> node(static_cast<FaceNode*>(old));
    drawnDensity_ = density();
    drawnUpright_ = isUpright(this);
    Face shown;
    if (isVisible())
        runtime().guard([&] { shown = face(); });
    if (shown.patches.empty() && shown.texture && !shown.area.isEmpty())
        shown.patches.push_back({shown.texture, shown.area});
    if (shown.patches.empty())
        return nullptr;

    const auto previous = node ? std::exchange(node->textures, {}) : decltype(node->textures)();
    // A node that joins the scene after its parent is not placed by the software renderer, so a face of another
    // number of patches is shown by new nodes.
    if (!node || node->childCount() != int(shown.patches.size())) {
        node = std::make_unique<FaceNode>();
        for (std::size_t i = 0; i < shown.patches.size(); ++i)
            node->appendChildNode(window()->createImageNode());
    }
    const auto filtering = shown.smooth ? QSGTexture::Linear : QSGTexture::Nearest;
    // Pixels shown as the screen's lie on the screen's, as the object stands now: halfway between two, a row at the
    // edge of a patch could be sampled from beside it, or fall between two patches. A picture shared by rows that
    // stand at different fractions of a pixel spans one more or less where that closes the gap to the next.
    const QTransform toDevice = shown.smooth ? QTransform() : toDevicePixels();
    for (int i = 0; i < int(shown.patches.size()); ++i) {
        auto* image = static_cast<QSGImageNode*>(node->childAtIndex(i));
        const Patch& patch = shown.patches[i];
        node->textures.push_back(patch.texture.upload(*window()));
        image->setTexture(node->textures.back().get());
        image->setSourceRect(patch.texture.pixels());
        image->setRect(shown.smooth ? patch.area : onPixelEdges(patch.area, toDevice));
        image->setFiltering(filtering);
    }
    return node.release();
}

void DrawnObject::itemChange(ItemChange change, const ItemChangeData& data) {
    DisplayObject::itemChange(change, data);
    if (change == ItemVisibleHasChanged)
        update();
}

void DrawnObject::geometryChange(const QRectF& now, const QRectF& before) {
    DisplayObject::geometryChange(now, before);
    if (now.size() != before.size())
        update();
}

} // namespace tendrel
