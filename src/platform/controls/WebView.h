#pragma once

#include "platform/controls/Control.h"

#include <QUrl>

namespace tendrel {

/// A web page. The web engine is loaded with the first page, so an app that shows none never pays for it.
class WebView final : public Control {
public:
    WebView(double width, double height) { setSize(width, height); }

    /// Only http and https addresses are loaded; any other fails, in a later event, like a page that cannot be had.
    void load(const QString& address);
    QString title() const;

    /// Whether the page has arrived.
    Signal<bool> loaded;

private:
    void draw() override;
    void makePage();

    QQuickItem* page_ = nullptr;
};

} // namespace tendrel
