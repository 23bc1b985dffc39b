/*
 * Wraps the push extension: methods call it by name, and its reports come back as signals.
 */
#pragma once

#include "components/extensions/FrontEnd.h"

#include <QStringList>

namespace tendrel {

/// What the push bridge reports.
struct MyEvent {
    // The level string of the status report, unchanged.
    QString data;
};

/// The bridge to the push service on Android.
class AndroidLib final : public FrontEnd {
public:
    static constexpr ExtensionName EXTENSION{"com.example.myextension"};

    AndroidLib() : FrontEnd(EXTENSION) {}

    Signal<const MyEvent&> onOpened;
    Signal<const MyEvent&> onNotify;
    Signal<const MyEvent&> onMsg;
    Signal<const MyEvent&> onRegistID;

    void regrecv() const { call("reg"); }
    void initjpush() const { call("init"); }
    void setAlias(const QString& alias) const { call("set_alias", {alias}); }
    // The tags travel as one string: a and b become a,b.
    void setTags(const QStringList& tags) const { call("set_tags", {tags.join(',')}); }
    void showToast(const QString& msg) const { call("toast", {msg}); }
    // Gives CALL_FAILED when there is no context to ask.
    QString getRegistID() const { return text("get_regID", {}, CALL_FAILED); }

private:
    void onStatus(const QString& code, const QString& level) override;
};

} // namespace tendrel
