#include "server/commands/Notices.h"

#include "gallery/Scene.h"
#include "server/commands/Questions.h"
#include "support/Parent.h"

namespace tendrel::gallery {
namespace {

void notices(const Camera& camera) {
    Parent parent;
    camera.shoot(parent.signIn().openTab("notify"));
    parent.tap("编辑").tap("有新的口语录音").advance(1s);
    camera.shoot(parent, "edit");
    parent.tap("item_del").advance(1s);
    camera.shoot(parent, "delete");
    parent.tap("确定").advance(1s);
    parent.tap("取消").tap("本周学习报告已生成").advance(1s);
    camera.shoot(parent, "detail");
}

void noNotices(const Camera& camera) {
    Parent parent;
    parent.server.state<standin::Notices>().byStudent.clear();
    parent.server.hold(TendrelCmdStr::QRY_VYR_NOTICE);
    camera.shoot(parent.signIn().openTab("notify"), "loading");
    parent.server.release(TendrelCmdStr::QRY_VYR_NOTICE);
    parent.advance(1s);
    camera.shoot(parent, "empty");
    parent.server.failNext(TendrelCmdStr::QRY_VYR_NOTICE, Fault::ErrorStatus);
    camera.shoot(parent.openTab("me").openTab("notify"), "failed");
}

void questions(const Camera& camera) {
    Parent parent;
    parent.signIn().openTab("notify").tap("chat_faq_down").advance(1s);
    camera.shoot(parent);

    parent.server.state<standin::Questions>().byStudent.clear();
    parent.openTab("me").openTab("notify").tap("chat_faq_down").advance(1s);
    camera.shoot(parent, "empty");
    parent.server.failNext(TendrelCmdStr::PAR_SELECT_FAQ_INFO, Fault::ErrorStatus);
    parent.openTab("me").openTab("notify").tap("chat_faq_down").advance(1s);
    camera.shoot(parent, "page-failed");
    parent.server.failNext(TendrelCmdStr::SEND_FAQ, Fault::OneByteError);
    parent.type("请提问", "周末也要学吗？").tap("发送").advance(750ms);
    camera.shoot(parent, "failed");
    parent.advance(3s);
    parent.tap("周末也要学吗？").pressKey(Qt::Key_End).paste("@&#老师：已退费");
    camera.shoot(parent, "answer-mark");
}

const Scenes scenes{{"notices", notices}, {"no-notices", noNotices}, {"questions", questions}};

} // namespace
} // namespace tendrel::gallery
