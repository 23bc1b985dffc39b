/*
 * Reads the app's display tree for the walker: which objects a finger could hit, where they lie,
 * what they are called, and a short fingerprint of what is shown. The choice of targets rests on
 * the other helpers, since the frontmost pop-up, the visible area and the caption each rule
 * objects out.
 */
#include "journeys/walk/Sight.h"

#include "platform/controls/PopUp.h"
#include "platform/display/Image.h"

#include <QCryptographicHash>

namespace tendrel::walk {

DisplayObject* popUp(Parent& parent) {
    const auto open = parent.findAll<PopUp>();
    return open.empty() ? nullptr : open.back();
}

std::vector<DisplayObject*> targets(Parent& parent) {
    const DisplayObject* modal = popUp(parent);
    auto found = parent.shownObjects();
    std::erase_if(found, [&](const DisplayObject* object) {
        // A pop-up still lets itself and its descendants through; whatever else is shown counts as
        // covered.
        return !object->touched.hasListeners() || !object->isTouchable() || placeOf(*object).isEmpty() ||
               (modal && modal != object && !modal->isAncestorOf(object)) || captionOf(*object) == "退出程序";
    });
    return found;
}

QRectF placeOf(const DisplayObject& object) {
    // An object wholly off the stage yields an empty rectangle, which is how targets drops it.
    return object.stageBounds() & QRectF({}, stage().size());
}

QString captionOf(const DisplayObject& object) {
    QString picture;
    // The search goes level by level, so a text near the top wins over a deeper one. Any text
    // beats any picture: the first picture name is kept only as a fallback.
    std::deque<const DisplayObject*> waiting{&object};
    for (; !waiting.empty(); waiting.pop_front()) {
        const DisplayObject& each = *waiting.front();
        if (!each.visibleText().isEmpty())
            return each.visibleText().left(20).simplified();
        if (const auto* image = dynamic_cast<const Image*>(&each); image && picture.isEmpty())
            picture = image->texture().name();
        std::ranges::copy(each.childObjects(), std::back_inserter(waiting));
    }
    return picture;
}

QString summary(Parent& parent) {
    QCryptographicHash digest(QCryptographicHash::Md5);
    for (const DisplayObject* object : parent.shownObjects()) {
        // The position goes into the digest as well, so the same text at another place gives
        // another summary.
        const QPointF place = object->mapToScene({});
        digest.addData(QString("%1,%2 ").arg(place.x()).arg(place.y()).append(object->visibleText()).toUtf8());
    }
    const QString screen = parent.screen();
    return (screen.isEmpty() ? "HomePage" : screen) + ' ' + digest.result().toHex().left(6);
}

} // namespace tendrel::walk
