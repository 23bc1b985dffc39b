#pragma once

#include <QString>

#include <any>
#include <memory>

namespace tendrel {

/// A notice, or a news item.
struct NoticeVO {
    QString id;
    QString title;
    QString time;    ///< As the server sends it.
    QString content; ///< A notice's text, or the address of a news item's article.
    bool hadRead = false;
    QString img; ///< The server path of a news item's picture.
    bool isEdit = false;
};

/// The list, the view cache and the detail screen hold the same object, so that each sees the others' marks.
using SharedNotice = std::shared_ptr<NoticeVO>;

/// What a detail screen prepares for itself.
struct PreparedNotice {
    /// With a blank notice, when the opener handed in none.
    static PreparedNotice from(const std::any& switchData);

    SharedNotice noticeVo;
};

/// The text itself, or its first `most` characters and "...".
QString shortened(const QString& text, int most);

} // namespace tendrel
