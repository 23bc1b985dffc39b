/*
 * Shoots the app's update in three states: the progress after a launch with a remembered login,
 * the progress after a number is submitted, and what appears when a download mark was written
 * beforehand. Each scene builds its own parent, whose constructor prepares the server before the
 * scene logs in.
 */
#include "app/update/DownloadMark.h"
#include "gallery/Scene.h"
#include "platform/io/Files.h"
#include "server/commands/Parameters.h"
#include "server/commands/Releases.h"
#include "support/Parent.h"

namespace tendrel::gallery {
namespace {

/// A parent whose app is out of date, and whose download never gets past 46%.
struct OutdatedParent : Parent {
    OutdatedParent() {
        server.state<standin::Parameters>().values["TENDRELVER"] = "9999";
        server.http().route(standin::Releases::INSTALL_PATH, [](const standin::WebRequest&) {
            // The response states a length of 100 bytes and sends 46, hence the 46%. `stalls`
            // leaves the connection open, where it would otherwise be closed after those bytes.
            return standin::WebResponse{.body = QByteArray(100, 'x'), .cutAfter = 46, .stalls = true};
        });
    }

    void shootProgress(const Camera& camera) {
        advance(8s);
        // The bytes arrive through a socket, so the shot waits until the figure is on the screen.
        EXPECT_TRUE(waitUntil([this] { return shows("46%"); }));
        camera.shoot(*this);
    }
};

void progress(const Camera& camera) {
    OutdatedParent parent;
    parent.rememberLogin(School::ONE_CHILD_PHONE).launch();
    parent.shootProgress(camera);
}

void progressOverForm(const Camera& camera) {
    OutdatedParent parent;
    parent.submitNumber(School::ONE_CHILD_PHONE);
    parent.shootProgress(camera);
}

void question(const Camera& camera) {
    OutdatedParent parent;
    // The mark has to be on disk before the number is submitted.
    writeFile(DownloadMark::path(), "2");
    parent.submitNumber(School::ONE_CHILD_PHONE).advance(8s);
    camera.shoot(parent);
}

const Scenes scenes{
    {"update-progress", progress}, {"update-progress-over-form", progressOverForm}, {"update-question", question}};

} // namespace
} // namespace tendrel::gallery
