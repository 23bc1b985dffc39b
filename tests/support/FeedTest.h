#pragma once

#include "app/screens/account/feed/NoticeVO.h"
#include "components/lists/PullToRefreshNewList.h"
#include "platform/display/TextField.h"
#include "support/Parent.h"

namespace tendrel {

/// The base of the tests of the notices and of the news.
struct FeedTest : AppTest {
    PullToRefreshNewList<SharedNotice>& list() { return parent.the<PullToRefreshNewList<SharedNotice>>(); }

    void pullDown() {
        list().scrollTo(0);
        parent.drag({160, 100}, {160, 400}).advance(2s);
    }
    void pullPastEnd() {
        list().scrollToEnd();
        parent.drag({160, 450}, {160, 150}).advance(2s);
    }

    QStringList ids() {
        QStringList ids;
        for (const SharedNotice& item : list().dataProvider())
            ids += item->id;
        return ids;
    }
    /// Not valid when the text is not shown.
    QColor colorOf(const QString& text) {
        const auto* label = dynamic_cast<TextField*>(parent.find(text));
        return label ? label->format().color : QColor();
    }
    /// That field of each request of the command.
    QStringList parameters(const QString& command, int field) const {
        QStringList values;
        for (const standin::Request& request : server.requests(command))
            values += request.text(field);
        return values;
    }
};

} // namespace tendrel
