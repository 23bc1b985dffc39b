/*
 * Opens an extension context, hands its status reports to onStatus() and answers calls with a
 * fallback while there is no context.
 */
#include "components/extensions/FrontEnd.h"

#include "platform/runtime/Runtime.h"

namespace tendrel {

FrontEnd::FrontEnd(ExtensionName name) : context_(ExtensionContext::open(name)) {
    if (context_)
        context_->status.connect(*this, [this](const QString& code, const QString& level) { onStatus(code, level); });
}

bool FrontEnd::isPhone() {
    const QString manufacturer = runtime().manufacturer();
    return manufacturer.contains("iOS") || manufacturer.contains("Android");
}

// The fallback stands in only for a missing context. What the extension returns is passed on as it
// is, so an empty result reads as 0 in integer().
QVariant FrontEnd::call(const QString& name, const QVariantList& arguments, const QVariant& fallback) const {
    return context_ ? context_->call(name, arguments) : fallback;
}

QString FrontEnd::text(const QString& name, const QVariantList& arguments, const QString& fallback) const {
    return call(name, arguments, fallback).toString();
}

int FrontEnd::integer(const QString& name, const QVariantList& arguments, int fallback) const {
    return call(name, arguments, fallback).toInt();
}

void FrontEnd::releaseContext() {
    // Disconnected first, while there is still a context to reach.
    if (context_)
        context_->status.disconnect(*this);
    context_.reset();
}

} // namespace tendrel
