#pragma once

#include "platform/device/ExtensionContext.h"
#include "platform/runtime/Error.h"

namespace tendrel {

/// The app's side of one context of a native extension. Without the extension it is inert and gives fallbacks.
class FrontEnd : public virtual Owner {
public:
    static constexpr auto CALL_FAILED = "call failed";
    static constexpr auto ERR = "err";

    bool hasContext() const { return context_ != nullptr; }

protected:
    explicit FrontEnd(ExtensionName name);

    /// Whether the device is an Android or an iOS one.
    static bool isPhone();

    QVariant call(const QString& name, const QVariantList& arguments = {}, const QVariant& fallback = {}) const;
    QString text(const QString& name, const QVariantList& arguments, const QString& fallback) const;
    int integer(const QString& name, const QVariantList& arguments, int fallback) const;
    void releaseContext();

    virtual void onStatus(const QString& /*code*/, const QString& /*level*/) {}

private:
    std::shared_ptr<ExtensionContext> context_;
};

/// What becomes of a single front-end whose context could not be opened.
enum class WhenInert { Keep, BuildAnew };

/// A front-end of which the process has one. `Kind` has the constants `EXTENSION` and `SECOND_INSTANCE`, an error text.
template <class Kind, WhenInert whenInert>
class SingleFrontEnd : public FrontEnd {
public:
    static std::shared_ptr<Kind> getInstance() {
        const auto instance = kept_ ? kept_ : std::make_shared<Kind>();
        if (whenInert == WhenInert::Keep || instance->hasContext())
            kept_ = instance;
        return instance;
    }

protected:
    SingleFrontEnd() : FrontEnd(kept_ ? throw Error(Kind::SECOND_INSTANCE) : Kind::EXTENSION) {}

    static inline std::shared_ptr<Kind> kept_;
};

} // namespace tendrel
