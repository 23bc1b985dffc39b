/*
 * Content from files and web pages is loaded and judged by the pixels, titles and load reports
 * that come back. Pages are served by a local HTTP server, and since the web view works on its own
 * time, tests wait for a pixel or a title instead of a fixed period.
 */
#include "platform/controls/ImageLoader.h"
#include "platform/controls/WebView.h"
#include "platform/io/Files.h"
#include "server/HttpServer.h"
#include "support/TestDevice.h"

namespace tendrel {
namespace {

struct OutsideContent : Test, Owner {
    OutsideContent() {
        page.loaded.connect(*this, [this](bool arrived) { outcomes.push_back(arrived); });
    }

    void serve(const QString& html) {
        // The page is captured by value because the server answers after serve() has returned.
        site.route("/", [html](const standin::WebRequest&) { return standin::WebResponse::page(html); });
        page.load(site.url("/"));
    }

    // Stands before the members whose initialisers need it, such as the path below; members are
    // initialised in this order.
    TestDevice device;
    standin::HttpServer site;
    WebView& page = stage().gpuRoot().add<WebView>(320, 400);
    std::vector<bool> outcomes;
    QString file = joinPath(device.directories().storage, "file");
};

TEST_F(OutsideContent, APictureIsShownOnceItsFileHoldsOne) {
    auto& loader = stage().gpuRoot().add<ImageLoader>(270, 150);
    writeFile(file, "no picture");
    loader.setSource(file);
    // The point is close to the far corner of the 270 by 150 loader, so it turns blue only if the
    // small picture is stretched to fill it.
    EXPECT_NE(device.colorAt({260, 140}), Qt::blue);

    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    picture.save(file, "PNG");
    // The path is the same as before, so the earlier failure must not be remembered for it.
    loader.setSource(file);
    EXPECT_EQ(device.colorAt({260, 140}), Qt::blue);
    EXPECT_NE(device.colorAt({280, 140}), Qt::blue);
}

TEST_F(OutsideContent, AWebPageIsLaidOutInPointsAndTakesTaps) {
    serve("<div style='position: fixed; right: 0; bottom: 0; width: 40px; height: 40px; background: #00f' "
          "onclick='this.style.background = `#f00`'></div>");
    // The square covers 280 to 320 across and 360 to 400 down if CSS pixels are points. The two
    // samples lie 5 points inside and outside its left edge.
    ASSERT_TRUE(device.waitUntil([&] { return device.colorAt({285, 365}) == Qt::blue; }));
    EXPECT_NE(device.colorAt({275, 365}), Qt::blue);
    device.tapAt({300, 380});
    EXPECT_TRUE(device.waitUntil([&] { return device.colorAt({300, 380}) == Qt::red; }));
    page.dispose();
    device.settle();
}

TEST_F(OutsideContent, OnlyAWebAddressStartsTheEngine) {
    for (const QString& address :
         {"file://" + file, file, QString("javascript:alert(1)"), QString("data:,x"), QString()})
        page.load(address);
    device.settle();
    // Each refused address, the empty one too, still reports false, so a caller that waits for the
    // signal is not left hanging.
    EXPECT_THAT(outcomes, AllOf(SizeIs(5), Each(false)));
    EXPECT_THAT(page.childItems(), IsEmpty());
}

TEST_F(OutsideContent, AWebPageCannotReadLocalFiles) {
    writeFile(file + ".js", "document.title = 'read'");
    serve(QString("<script src='file://%1.js' onerror='document.title = `refused`'></script>").arg(file));
    // Waits for either outcome, so that a script that was read fails at once at the next line and
    // not by a timeout.
    ASSERT_TRUE(device.waitUntil([&] { return page.title() == "refused" || page.title() == "read"; }));
    EXPECT_EQ(page.title(), "refused");
}

} // namespace
} // namespace tendrel
