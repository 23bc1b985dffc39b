#pragma once

#include "platform/controls/GroupedList.h"
#include "platform/runtime/Error.h"

namespace tendrel {

/// A renderer whose subclass must build its parts in `initialize` and fill them from `data()` in `commitData`.
template <class Renderer>
class AbstractRenderer : public Renderer {
public:
    const QString& factoryID() const { return factoryID_; }
    virtual void setFactoryID(const QString& id) { factoryID_ = id; }

protected:
    void initialize() override { throw Error("ItemRender子类需重写initialize方法"); }
    void commitData() override { throw Error("ItemRender子类需重写commitData方法"); }

private:
    QString factoryID_;
};

/// The base of the app's list rows. It keeps no factory ID.
template <class Item>
class BaseListItemRenderer : public AbstractRenderer<ItemRenderer<Item>> {
public:
    void setFactoryID(const QString&) final {}
};

template <class Item>
using BaseGroupListItemRenderer = AbstractRenderer<GroupedItemRenderer<Item>>;
template <class Item>
using GroupListItemVO = ListGroup<Item>;

namespace mycomponent {

/// The base of the chat's rows.
template <class Item>
using BaseListItemRenderer = AbstractRenderer<ItemRenderer<Item>>;

} // namespace mycomponent
} // namespace tendrel
