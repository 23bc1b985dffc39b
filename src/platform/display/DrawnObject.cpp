#include "platform/display/DrawnObject.h"

#include "platform/display/Key.h"
#include "platform/display/Recent.h"
#include "platform/runtime/Runtime.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

namespace tendrel {
namespace {

/// What every GPU can hold. Anything larger is painted coarser.
constexpr double MAX_TEXTURE_SIDE = 8192;

/// Keeps the uploaded picture for as long as its image node shows it.
struct FaceNode final : QSGNode {
    explicit FaceNode(QQuickWindow& window) : image(window.createImageNode()) {}

    QSGImageNode* image;
    std::shared_ptr<QSGTexture> texture;
};

bool isUpright(const QQuickItem* item) {
    return !item || (item->rotation() == 0 && isUpright(item->parentItem()));
}

/// The pictures painted lately. Screens show the same boxes and texts on every visit.
Recent<Texture>& faces() {
    static Recent<Texture> faces(8 << 20, 512 << 10);
    return faces;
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
    Face drawn{.area = QRectF(pixels.topLeft() / detail, pixels.size() / detail),
               .smooth = detail != density() || !isUpright(this)};

    QByteArray key = paintKey();
    if (!key.isEmpty()) {
        Key(key) << pixels << detail;
        if (const Texture* painted = faces().find(key)) {
            drawn.texture = *painted;
            return drawn;
        }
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
    drawn.texture = Texture(std::move(bitmap));
    if (!key.isEmpty())
        faces().keep(key, drawn.texture, drawn.texture.picture().sizeInBytes());
    return drawn;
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
    if (!shown.texture || shown.area.isEmpty())
        return nullptr;

    if (!node)
        node = std::make_unique<FaceNode>(*window());
    const auto previous = std::exchange(node->texture, shown.texture.upload(*window()));
    node->image->setTexture(node->texture.get());
    node->image->setSourceRect(shown.texture.pixels());
    node->image->setRect(shown.area);
    node->image->setFiltering(shown.smooth ? QSGTexture::Linear : QSGTexture::Nearest);
    if (!node->image->parent())
        node->appendChildNode(node->image);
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
