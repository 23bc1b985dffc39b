#pragma once

#include "platform/device/ExtensionContext.h"

#include <QStringList>

#include <map>

namespace tendrel {

/// A native extension that notes its calls and answers what the test tells it to. The test emits its `status`.
class RecordingContext final : public ExtensionContext {
public:
    using Answer = std::function<QVariant(const QVariantList& arguments)>;

    /// Gives the device this extension for the rest of the process.
    static RecordingContext& install(ExtensionName name);

    void answer(const QString& name, const QVariant& value);
    void answerWith(const QString& name, Answer answer) { answers_[name] = std::move(answer); }

    /// The calls since the last time, each as "name(first, second)".
    QStringList takeCalls() { return std::exchange(calls_, {}); }

    QVariant call(const QString& name, const QVariantList& arguments) override;

private:
    std::map<QString, Answer> answers_;
    QStringList calls_;
};

} // namespace tendrel
