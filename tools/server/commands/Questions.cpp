#include "server/commands/Questions.h"

#include "platform/io/Dates.h"
#include "server/Paging.h"
#include "server/StandInServer.h"
#include "shared/names/TendrelCmdStr.h"

namespace tendrel::standin {
namespace {

constexpr std::array DEMO_TEXTS{
    "暑假期间的任务量可以调整吗？",
    "孩子总是记不住长单词，怎么办？@&#可以让孩子先听发音，再按音节分段拼读。系统也会自动增加这些单词的复习次数。",
    "每天学多久比较合适？@&#建议每天三十到四十分钟，贵在坚持。",
    "口语录音在哪里听？@&#在主菜单里点“口语”就能听到。",
    "忘记平板密码了。@&#您可以在主菜单的“修改平板密码”里设置新密码。",
    "昨天的任务没做完，今天能补吗？@&#不用补，没做完的内容会安排到之后的任务里。",
    "阅读等级多久测一次？@&#孩子读完一个级别的文章后，就会自动安排测评。",
    "平板没有网络时能学习吗？@&#已下载的内容可以学习，记录会在联网后上传。",
    "掌握单词的数量是怎么算的？@&#一个单词在几次间隔复习中都答对，才算掌握。",
    "孩子生病了，想请两天假。@&#已为孩子登记，祝早日康复！",
    "家长需要陪着学吗？@&#头一两周建议陪一陪，之后孩子就能自己完成了。",
    "你好，我们今天刚拿到平板。@&#欢迎！有任何问题都可以在这里留言。",
};

QString headingAt(const QDateTime& time) {
    return formatDate(time, "yyyy-MM-dd HH:mm");
}

} // namespace

Questions::Questions(StandInServer& server) {
    for (const Student& student : server.school().students) {
        QDate day = server.today().addDays(-1);
        for (const char* text : DEMO_TEXTS) {
            const QTime time = QTime(18, 0).addSecs(60 * student.figure("question", day, 0, 200));
            byStudent[student.id].push_back({headingAt({day, time}), text});
            day = day.addDays(-student.figure("pause", day, 2, 9));
        }
    }
}

void addQuestions(StandInServer& server) {
    const auto askedBy = [&](const Request& request) -> std::vector<Question>& {
        return server.state<Questions>().byStudent[request.text(1)];
    };
    server.on(TendrelCmdStr::PAR_SELECT_FAQ_INFO, [=](const Request& request) {
        return pageOf(askedBy(request), request.integer(2), request.integer(3), [](const Question& question) {
            return byNumber({{6, question.heading}, {9, question.text}});
        });
    });
    server.on(TendrelCmdStr::SEND_FAQ, [&, askedBy](const Request& request) {
        auto& asked = askedBy(request);
        asked.insert(asked.begin(), {headingAt(server.now()), request.text(5)});
        return Answer::single();
    });
}

} // namespace tendrel::standin
