#include "app/screens/account/feed/NoticeVO.h"

namespace tendrel {

PreparedNotice PreparedNotice::from(const std::any& switchData) {
    const auto* notice = std::any_cast<SharedNotice>(&switchData);
    return {notice ? *notice : std::make_shared<NoticeVO>()};
}

QString shortened(const QString& text, int most) {
    return text.size() > most ? text.left(most) + "..." : text;
}

} // namespace tendrel
