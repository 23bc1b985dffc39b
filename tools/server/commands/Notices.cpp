#include "server/commands/Notices.h"

#include "platform/io/Dates.h"
#include "server/Paging.h"
#include "server/StandInServer.h"
#include "shared/names/TendrelCmdStr.h"

namespace tendrel::standin {
namespace {

constexpr int DEMO_COUNT = 45;
constexpr int DEMO_UNREAD = 2;

/// "%1" is the student's name.
constexpr struct {
    const char* title;
    const char* content;
} DEMO_TEXTS[] = {
    {"本周学习报告已生成", "%1本周坚持学习了六天，单词和阅读任务完成得很扎实，朗读比上周更流利了。\n\n"
                           "老师建议：每天睡前用五分钟回顾当天的新单词，周末和孩子一起重读一篇喜欢的短文，"
                           "请孩子讲给您听。\n\n详细的数据可以在“学习查询”里看到。"},
    {"有新的口语录音", "%1完成了一次口语练习，发音清楚，语调自然。快去听一听，给孩子一句鼓励吧！"},
    {"阅读水平提升", "祝贺%1通过了新一级的阅读测评，平板已为孩子准备了更合适的文章。"},
    {"复习提醒", "%1有一批单词到了复习的时间，及时复习能记得更牢。"},
    {"关于周六凌晨系统维护与升级的通知", "周六凌晨一点至三点进行系统维护，其间%1的学习记录会保存在平板上，"
                                         "维护结束后自动上传，不会丢失。"},
    {"护眼小贴士", "请提醒%1每学习二十分钟就望一望远处，眼睛与平板保持一尺的距离。"},
    {"连续学习七天", "%1已经连续七天完成全部任务，好习惯正在养成。"},
};

Answer noSuchNotice() {
    return Answer::error("消息不存在");
}

Answer deleteNotice(Notices& notices, const QString& id) {
    for (auto& [student, sent] : notices.byStudent)
        if (std::erase_if(sent, [&](const Notice& notice) { return notice.id == id; }) > 0)
            return Answer::single();
    return noSuchNotice();
}

Answer markRead(Notices& notices, const QString& id) {
    for (auto& [student, sent] : notices.byStudent) {
        if (const auto found = std::ranges::find(sent, id, &Notice::id); found != sent.end()) {
            found->isRead = true;
            return Answer::single();
        }
    }
    return noSuchNotice();
}

Fields rowOf(const Notice& notice) {
    return byNumber({{1, notice.id},
                     {3, notice.isRead ? "Y" : "N"},
                     {4, formatDate(notice.time, WIRE_DATE_TIME)},
                     {5, notice.title},
                     {6, notice.content}});
}

} // namespace

Notices::Notices(StandInServer& server) : now_(server.now()) {
    for (const Student& student : server.school().students) {
        QDateTime time = now_.addSecs(-25 * 60);
        for (int index = 0; index < DEMO_COUNT; ++index) {
            const auto& text = DEMO_TEXTS[index % std::size(DEMO_TEXTS)];
            byStudent[student.id].push_back({.id = student.id + "-" + QString::number(DEMO_COUNT - index),
                                             .time = time,
                                             .title = text.title,
                                             .content = QString(text.content).arg(student.name),
                                             .isRead = index >= DEMO_UNREAD});
            const QDate day = server.today().addDays(-index - 1);
            time = QDateTime(day, QTime(8, 0).addSecs(60 * student.figure("notice", day, 0, 600)));
        }
    }
}

std::vector<Notice>& Notices::give(const QString& studentId, int count) {
    auto& sent = byStudent[studentId];
    sent.clear();
    for (int number = 1; number <= count; ++number) {
        const QString id = QString::number(number);
        sent.push_back({id, now_.addDays(-number), "通知" + id, "内容" + id});
    }
    return sent;
}

void addNotices(StandInServer& server) {
    server.onStudent(TendrelCmdStr::QRY_VYR_NOTICE_CNT, [&](const Request&, const Student& student) {
        const auto& sent = server.state<Notices>().byStudent[student.id];
        return Answer::single({int(std::ranges::count(sent, false, &Notice::isRead))});
    });
    server.onStudent(TendrelCmdStr::QRY_VYR_NOTICE, [&](const Request& request, const Student& student) {
        return pageOf(server.state<Notices>().byStudent[student.id], request.integer(3), request.integer(4), rowOf);
    });
    server.on(TendrelCmdStr::DEL_NOTICE,
              [&](const Request& request) { return deleteNotice(server.state<Notices>(), request.text(1)); });
    server.on(TendrelCmdStr::SET_NOTICE_READED,
              [&](const Request& request) { return markRead(server.state<Notices>(), request.text(1)); });
}

} // namespace tendrel::standin
