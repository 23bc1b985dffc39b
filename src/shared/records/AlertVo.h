#pragma once

#include <QString>

#include <any>
#include <functional>

class QQuickItem;

namespace tendrel {

/// A modal question or notice. This app's alert shows `str` alone.
struct AlertVo {
    QString str;
    bool noBtn = true; ///< Offers a second, "no" button.
    QString yesHandler = "yesHandler";
    QString noHandler = "noHandler";
    bool isHTML = false;
    std::any yesParameter;
    std::function<void()> yesFun;
    std::any noParameter;
    std::function<void()> noFun;
    unsigned type = 0;
    QQuickItem* skin = nullptr;
};

} // namespace tendrel
