#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/runtime/Scheduler.h"

namespace tendrel {

/// Makes one of Qt Quick's stock items as a child of `parent`. `qml` is a literal, which is compiled at its first use.
QQuickItem& addStockItem(DisplayObject& parent, const char* qml);

/// Calls for each emission of a stock item's signal, such as "contentYChanged()", while the owner lives.
void onStockSignal(QObject& item, const char* signature, const Owner& owner, Callback call);

} // namespace tendrel
