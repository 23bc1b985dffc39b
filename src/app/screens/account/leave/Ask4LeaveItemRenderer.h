#pragma once

#include "components/lists/BaseListItemRenderer.h"
#include "platform/controls/Label.h"
#include "platform/display/Quad.h"
#include "platform/messaging/Topic.h"

namespace tendrel {

struct LeaveDay {
    QString date; ///< As the server gives it.

    bool operator==(const LeaveDay&) const = default;
};

/// A leave day, which slides aside to uncover a delete button.
class Ask4LeaveItemRenderer final : public BaseListItemRenderer<LeaveDay> {
public:
    struct Choice {
        int index = 0;
        QString date;
    };
    static constexpr Topic<Choice> CLICKED{"Ask4LeaveItemRendererClick"};
    static constexpr Topic<Choice> DELETED{"Ask4LeaveItemRendererDelete"};

private:
    void initialize() override;
    void commitData() override;

    void addDeleteButton();
    void followTouch(const Touch& touch);
    void followMove(QPointF moved);
    void slideTo(double offset);
    void setPressed(bool pressed);
    void announce(Topic<Choice> topic) const;

    Quad* deleteButton_ = nullptr;
    /// What slides.
    Quad* face_ = nullptr;
    Label* label_ = nullptr;

    // The touch in progress
    double startOffset_ = 0;
    bool isScrolling_ = false;
    bool isDragging_ = false;
};

} // namespace tendrel
