#pragma once

#include <QDateTime>

#include <vector>

namespace tendrel {

class StandInServer;

namespace standin {

struct Article {
    QString id;
    QDateTime time;
    QString title;
    QString address;
    /// A path in the server's file table, or "N".
    QString picture = "N";
};

/// The service's news. The demo's pages are served below "/news/".
struct News {
    static constexpr auto PICTURE_FOLDER = "/home/vqrt/BOOK/pnews/";

    explicit News(StandInServer& server);

    /// Newest first.
    std::vector<Article> articles;
};

} // namespace standin
} // namespace tendrel
