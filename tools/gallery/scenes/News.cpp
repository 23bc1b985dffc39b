#include "server/commands/News.h"

#include "gallery/Scene.h"
#include "platform/controls/Theme.h"
#include "support/Parent.h"

namespace tendrel::gallery {
namespace {

void news(const Camera& camera) {
    Parent parent;
    camera.shoot(parent.signIn().open(Screens::NEWS));

    parent.tap("春季阅读月开始了").advance(1s);
    const QPointF ruleBesideHeading{22, 80};
    if (!parent.waitUntil([&] { return parent.colorAt(ruleBesideHeading) == Palette::ACCENT; }))
        throw Error("The article did not appear");
    camera.shoot(parent, "article");

    parent.back().tap("编辑").advance(1s);
    camera.shoot(parent, "edit");
}

void noNews(const Camera& camera) {
    Parent parent;
    parent.server.state<standin::News>().articles.clear();
    camera.shoot(parent.signIn().open(Screens::NEWS), "empty");
    parent.server.failNext(TendrelCmdStr::QRY_PNEWS, Fault::ErrorStatus);
    camera.shoot(parent.openTab("me").open(Screens::NEWS), "failed");
}

const Scenes scenes{{"news", news}, {"no-news", noNews}};

} // namespace
} // namespace tendrel::gallery
