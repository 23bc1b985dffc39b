#include "components/extensions/JPushAndroid.h"

#include "components/extensions/AndroidLib.h"

namespace tendrel {
namespace {

AndroidLib& bridge() {
    static AndroidLib bridge;
    return bridge;
}

} // namespace

void JPushAndroid::JPush() {
    bridge().onRegistID.connect(*this, [this](const MyEvent& event) { registID_ = event.data; });
    bridge().onNotify.connect(*this,
                              [this](const MyEvent& event) { events_[JPushEvent::NOTIFICATION].emit({event.data}); });
    bridge().onMsg.connect(*this, [](const MyEvent& event) { qDebug("%s", qUtf8Printable(event.data)); });
    bridge().regrecv();
    bridge().initjpush();
}

void JPushAndroid::setTag(const QString& tag) {
    bridge().setTags(tag.split(','));
}

void JPushAndroid::setAlias(const QString& alias) {
    bridge().setAlias(alias);
}

QString JPushAndroid::getRegistID() const {
    return registID_.isEmpty() ? bridge().getRegistID() : registID_;
}

Subscription JPushAndroid::addJEventListener(const Owner& owner, const QString& type, Listener listener) {
    return events_[type].connect(owner, std::move(listener));
}

} // namespace tendrel
