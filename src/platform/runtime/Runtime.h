#pragma once

#include "platform/runtime/Deployment.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Signal.h"

#include <QDateTime>
#include <QSize>
#include <QStringList>
#include <QUrl>

namespace tendrel {

struct KeyEvent {
    static constexpr int BACK = 16777238;
    static constexpr int ESCAPE = 27;

    int code = 0;
    bool defaultPrevented = false;

    bool isBack() const { return code == BACK || code == ESCAPE; }
};

/// The three roots of all files, as absolute paths.
struct Directories {
    QString application;
    QString storage;
    QString documents;
};

/// The device as the app sees it: time, lifecycle, settings and system services. One exists at a time.
class Runtime : public Scheduler {
public:
    ~Runtime() override;

    Signal<> activated;
    Signal<> deactivated;
    Signal<> networkChanged;
    Signal<const QStringList&> invoked;
    Signal<KeyEvent&> keyDown;
    Signal<UncaughtError&> uncaughtError;

    /// Runs code that Qt's event loop has entered. An exception ends there, as an `uncaughtError`.
    void guard(const Callback& code);

    /// Raises `deactivated` or `activated` when the state changes.
    void setInBackground(bool inBackground);
    bool isInBackground() const { return inBackground_; }
    void setExecuteInBackground(bool execute) { executeInBackground_ = execute; }
    bool executesInBackground() const { return executeInBackground_; }

    const Deployment& deployment() const { return deployment_; }
    const Directories& directories() const { return directories_; }
    /// The screen size in pixels that TENDREL_SCREEN asks for; not valid when it asks for none.
    static QSize requestedScreenSize();
    static QString version();
    /// The name of the app's package on a phone.
    static QString applicationId();

    /// The device's date and time.
    virtual QDateTime now() const = 0;
    virtual QString operatingSystem() const = 0;
    /// Contains "Android" or "iOS" on a phone.
    virtual QString manufacturer() const = 0;
    /// The free bytes of the volume that holds `path`.
    virtual qint64 freeSpace(const QString& path) const = 0;
    virtual bool hasFilePermission() const = 0;
    /// Answers in a later event.
    virtual void requestFilePermission(const Owner& owner, std::function<void(bool granted)> answer) = 0;
    virtual void setKeepAwake(bool keepAwake) = 0;
    virtual void openUrl(const QUrl& url) = 0;
    /// Ends the app once the current event has ended.
    virtual void exit() = 0;

protected:
    Runtime();

    static QString packageDirectory();
    void runTask(const Callback& call) final { guard(call); }

    Deployment deployment_;
    Directories directories_;

private:
    void report(UncaughtError error);

    bool inBackground_ = false;
    bool executeInBackground_ = false;
    bool reporting_ = false;
};

Runtime& runtime();

} // namespace tendrel
