#include "platform/controls/Qml.h"

#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalMapper>

namespace tendrel {
namespace {

/// Started by the first control that needs it. It goes with the window, after the items.
class Engine final : public QQmlEngine {
public:
    static Engine& instance() {
        static QPointer<Engine> engine;
        if (!engine)
            engine = new Engine(&stage().window());
        return *engine;
    }

    QQmlComponent& compiled(const char* qml) {
        auto& component = components_[qml];
        if (!component) {
            component = std::make_unique<QQmlComponent>(this);
            component->setData(qml, {});
        }
        return *component;
    }

private:
    using QQmlEngine::QQmlEngine;

    std::map<const char*, std::unique_ptr<QQmlComponent>> components_;
};

} // namespace

QQuickItem& addStockItem(DisplayObject& parent, const char* qml) {
    QQmlComponent& component = Engine::instance().compiled(qml);
    auto* item = qobject_cast<QQuickItem*>(component.create());
    if (!item)
        throw Error(component.errorString());
    item->setParent(&parent);
    item->setParentItem(&parent);
    return *item;
}

void onStockSignal(QObject& item, const char* signature, const Owner& owner, Callback call) {
    // The stock classes are private to Qt, so their signals can be reached by name only; the mapper lends its slot.
    auto* relay = new QSignalMapper(&item);
    relay->setMapping(&item, 0);
    const QMetaObject& type = *item.metaObject();
    const QMetaObject& relayType = QSignalMapper::staticMetaObject;
    if (!QObject::connect(&item, type.method(type.indexOfSignal(signature)), relay,
                          relayType.method(relayType.indexOfSlot("map()"))))
        throw Error(QString("No such signal: ") + signature);
    QObject::connect(relay, &QSignalMapper::mappedInt, relay, [lifetime = owner.lifetime(), call = std::move(call)] {
        if (lifetime.isAlive())
            runtime().guard(call);
    });
}

} // namespace tendrel
