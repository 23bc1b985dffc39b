#include "platform/controls/WebView.h"

#include "platform/controls/Qml.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"

#include <QPointer>

namespace tendrel {
namespace {

// The engine itself keeps a page from the web away from local files, so only the first address needs a check.
constexpr auto PAGE = R"(
import QtQuick
import QtWebView

WebView {
    property real zoom: 1

    signal arrived()
    signal failed()

    onLoadingChanged: request => {
        // Only the desktop's engine has this child. A phone's own view already measures in points.
        for (let i = 0; i < children.length; ++i)
            children[i].zoomFactor = zoom
        if (request.status === WebView.LoadSucceededStatus)
            arrived()
        else if (request.status === WebView.LoadFailedStatus)
            failed()
    }
})";

/// Making a page takes longer than a frame, so the next one is made while the reader reads. It has never been given
/// an address, and so shows what a new one would.
QPointer<QQuickItem> sparePage;
constexpr Duration SPARE_DELAY = 500ms;

} // namespace

void WebView::load(const QString& address) {
    const QUrl url(address.trimmed());
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https")) {
        runtime().post(*this, [this] { loaded.emit(false); });
        return;
    }
    if (!page_)
        makePage();
    page_->setProperty("url", url);
}

QString WebView::title() const {
    return page_ ? page_->property("title").toString() : QString();
}

void WebView::makePage() {
    if (sparePage) {
        page_ = sparePage.data();
        sparePage.clear();
        page_->setParent(this);
        page_->setParentItem(this);
        page_->setVisible(true);
    } else {
        page_ = &addStockItem(*this, PAGE);
    }
    onStockSignal(*page_, "arrived()", *this, [this] { loaded.emit(true); });
    onStockSignal(*page_, "failed()", *this, [this] { loaded.emit(false); });
    draw();
    runtime().delayedCall(*this, SPARE_DELAY, [] {
        if (sparePage)
            return;
        sparePage = &addStockItem(stage().overlay(), PAGE);
        sparePage->setVisible(false);
    });
}

void WebView::draw() {
    if (!page_)
        return;
    // The engine draws one pixel per unit, so the page is laid out in pixels and zoomed instead of scaled.
    const double zoom = stage().pixelsPerPoint();
    page_->setTransformOrigin(TopLeft);
    page_->setScale(1 / zoom);
    page_->setSize(size() * zoom);
    page_->setProperty("zoom", zoom);
}

} // namespace tendrel
