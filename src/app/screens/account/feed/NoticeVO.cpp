#include "app/screens/account/feed/NoticeVO.h"

namespace tendrel {

PreparedNotice PreparedNotice::from(const std::any& switchData) {
    const auto* notice = std::any_cast<SharedNotice>(&switchData);
    return {notice ? *notice : std::make_shared<NoticeVO>()};
}

QString shortened(const QString& text, int most) {
    if (text.size() <= most)
        return text;
    // Half an emoji would be drawn as a broken character.
    return text.left(text[most].isLowSurrogate() ? most - 1 : most) + "...";
}

} // namespace tendrel
