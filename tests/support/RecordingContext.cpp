/*
 * Stands in for a native extension: `call` notes each call as text, then looks up the answer
 * registered under its name.
 */
#include "support/RecordingContext.h"

#include <QJsonDocument>

namespace tendrel {
namespace {

QString describe(const QVariant& argument) {
    // Only maps and lists become JSON; a plain value gives a null document and falls back to its
    // string form.
    const QJsonDocument json = QJsonDocument::fromVariant(argument);
    return json.isNull() ? argument.toString() : QString::fromUtf8(json.toJson(QJsonDocument::Compact));
}

} // namespace

RecordingContext& RecordingContext::install(ExtensionName name) {
    const auto context = std::make_shared<RecordingContext>();
    // The provider shares ownership, which keeps the returned reference valid after this function
    // ends.
    provide(name, [context] { return context; });
    return *context;
}

void RecordingContext::answer(const QString& name, const QVariant& value) {
    answerWith(name, [value](const QVariantList&) { return value; });
}

QVariant RecordingContext::call(const QString& name, const QVariantList& arguments) {
    QStringList texts;
    std::transform(arguments.begin(), arguments.end(), std::back_inserter(texts), describe);
    calls_.append(name + '(' + texts.join(", ") + ')');
    const auto answer = answers_.find(name);
    // An unregistered name yields an invalid QVariant.
    return answer == answers_.end() ? QVariant() : answer->second(arguments);
}

} // namespace tendrel
