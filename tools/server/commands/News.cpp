#include "server/commands/News.h"

#include "platform/io/Dates.h"
#include "server/Paging.h"
#include "server/StandInServer.h"
#include "shared/names/TendrelCmdStr.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace tendrel::standin {
namespace {

constexpr int DEMO_COUNT = 26;
constexpr auto PAGES = "/news/";

constexpr struct Story {
    const char* title;
    const char* text;
    /// Of its picture; negative for none.
    int hue;
} STORIES[] = {
    {"春季阅读月开始了",
     "从本周起，平板里新增了四十篇关于春天的短文，按孩子的阅读水平分级推荐。<p>"
     "每读完一篇，孩子可以选一段最喜欢的朗读出来。录音会出现在您的手机上，欢迎和孩子一起听。<p>"
     "读得多不如读得久。每天十分钟，一个月后就能看到变化。",
     150},
    {"写给家长：怎样陪孩子背单词，才能既轻松又记得牢",
     "遗忘在学完的头两天最快，所以按时复习比一次学很多更要紧。<p>请孩子当小老师，把今天的单词教给您，效果往往最好。",
     -1},
    {"口语展示活动圆满结束", "三百多位同学提交了自己的录音。<p>感谢每一位认真倾听的家长，你们的鼓励让孩子更敢开口。",
     20},
    {"假期学习安排", "假期里每天的任务会适当减少。<p>如需外出，请提前联系老师请假。", 205},
};

constexpr auto PAGE = R"(<!doctype html><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<title>%1</title>
<style>
  body { margin: 20px; font: 15px/1.7 "Noto Sans CJK SC", sans-serif; color: #3a3a3a; background: #fff }
  h1 { font-size: 20px; line-height: 1.4; padding-left: 10px; border-left: 4px solid #f9845b }
</style>
<h1>%1</h1><p>%2)";

const Story& storyOf(int number) {
    return STORIES[unsigned(number - 1) % std::size(STORIES)];
}

/// Hills under a sun, as a PNG file.
QByteArray landscape(int hue) {
    QImage picture(810, 450, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.fillRect(picture.rect(), QColor::fromHsl(hue, 150, 232));
    painter.setBrush(QColor(0xFFD27A));
    painter.drawEllipse(QPoint(200 + 2 * hue, 130), 56, 56);
    for (int ridge = 0; ridge < 3; ++ridge) {
        const double top = 230 + 65 * ridge;
        const double swing = ridge % 2 ? 130 : -130;
        QPainterPath hill({0, top});
        hill.cubicTo(270, top + swing, 540, top - swing, picture.width(), top);
        hill.lineTo(picture.width(), picture.height());
        hill.lineTo(0, picture.height());
        painter.fillPath(hill, QColor::fromHsl(hue, 110, 195 - 35 * ridge));
    }
    painter.end();

    QBuffer file;
    picture.save(&file, "PNG");
    return file.data();
}

Fields rowOf(const Article& article) {
    return byNumber({{1, article.id},
                     {2, formatDate(article.time, WIRE_DATE_TIME)},
                     {5, article.title},
                     {6, article.address},
                     {7, article.picture}});
}

} // namespace

News::News(StandInServer& server) {
    for (int number = 1; number <= DEMO_COUNT; ++number) {
        const Story& story = storyOf(number);
        const QString id = QString::number(number);
        Article article{
            id, {server.today().addDays(3 - 4 * number), {18, 0}}, story.title, server.http().url(PAGES + id)};
        if (story.hue >= 0) {
            article.picture = PICTURE_FOLDER + QString("%1.png").arg(story.hue);
            server.files().add(article.picture, [hue = story.hue] { return landscape(hue); });
        }
        articles.push_back(article);
    }
}

void addNews(StandInServer& server) {
    server.on(TendrelCmdStr::QRY_LATEST_PNEWS_TIME, [&](const Request&) {
        return pageOf(server.state<News>().articles, 0, 1,
                      [](const Article& newest) { return Fields{formatDate(newest.time, WIRE_DATE_TIME)}; });
    });
    server.on(TendrelCmdStr::QRY_PNEWS, [&](const Request& request) {
        return pageOf(server.state<News>().articles, request.integer(2), request.integer(3), rowOf);
    });
    server.http().route(PAGES, [](const WebRequest& request) {
        const int number = request.path.section('/', -1).toInt();
        if (number < 1 || number > DEMO_COUNT)
            return WebResponse::notFound();
        return WebResponse::page(QString(PAGE).arg(storyOf(number).title, storyOf(number).text));
    });
}

} // namespace tendrel::standin
