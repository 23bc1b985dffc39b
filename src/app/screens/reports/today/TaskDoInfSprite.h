#pragma once

#include "app/screens/common/TaskSituationVO.h"
#include "platform/controls/Label.h"
#include "platform/display/Sprite.h"

namespace tendrel {

/// One badge: a coloured disc with a word on it.
class TaskDoInfItem final : public Sprite {
public:
    /// `picture` names a packed picture.
    TaskDoInfItem(const QString& word, const QString& picture);
};

/// The badges of today's kinds of task on a line, each with its figures beside it.
class TaskDoInfSprite final : public Sprite {
public:
    /// Builds a badge for each row of a known kind, the last row on top, in place of those of an earlier answer: the
    /// badges always show the answer that the gauge shows.
    void showItem(const std::vector<TaskSituationVO>& rows);
    bool hasBadges() const { return !labels_.empty(); }

private:
    void addLine();

    std::vector<Label*> labels_;
};

} // namespace tendrel
