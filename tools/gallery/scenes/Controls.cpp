#include "app/root/ToastComponent.h"
#include "gallery/Scene.h"
#include "platform/controls/Alert.h"
#include "platform/controls/Button.h"
#include "platform/controls/Check.h"
#include "platform/controls/DateSpinner.h"
#include "platform/controls/Drawers.h"
#include "platform/controls/GroupedList.h"
#include "platform/controls/ImageLoader.h"
#include "platform/controls/List.h"
#include "platform/controls/PanelScreen.h"
#include "platform/controls/PickerList.h"
#include "platform/controls/ProgressBar.h"
#include "platform/controls/TabBar.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/WebView.h"
#include "platform/io/Files.h"
#include "server/HttpServer.h"

#include <numeric>

namespace tendrel::gallery {
namespace {

constexpr double MARGIN = 16;
constexpr double COLUMN_WIDTH = Stage::WIDTH - 2 * MARGIN;

PanelScreen& furnish(PanelScreen& panel, const QString& title) {
    panel.setSize(stage().size());
    panel.header().addAt<Label>(Header::Place::Center, title,
                                TextFormat{.size = 19, .color = Palette::SURFACE, .bold = true});
    return panel;
}

/// A device that shows a titled page, on which controls are laid out from left to right and from the top down.
class Sheet : public TestDevice {
public:
    explicit Sheet(const QString& title) : panel(furnish(stage().gpuRoot().add<PanelScreen>(), title)) {}

    template <class T, class... Args>
    T& put(Args&&... args) {
        return place(panel.content().add<T>(std::forward<Args>(args)...));
    }

    /// Gives the control a line of its own.
    template <class T, class... Args>
    T& putAcross(double height, Args&&... args) {
        T& control = panel.content().add<T>(std::forward<Args>(args)...);
        control.setSize(COLUMN_WIDTH, height);
        return place(control);
    }

    PanelScreen& panel;

private:
    template <class T>
    T& place(T& control) {
        if (next_.x() + control.width() > MARGIN + COLUMN_WIDTH)
            next_ = {MARGIN, bottom_ + MARGIN};
        control.setPosition(next_);
        next_.rx() += control.width() + Theme::GUTTER;
        bottom_ = std::max(bottom_, next_.y() + control.height());
        return control;
    }

    QPointF next_{MARGIN, Header::DEFAULT_HEIGHT + MARGIN};
    double bottom_ = 0;
};

void buttons(const Camera& camera) {
    Sheet sheet("按钮");
    sheet.put<Button>("确认");
    sheet.put<Button>("取消", Theme::SECONDARY);
    sheet.put<Button>("停用").setDisabled(true);
    sheet.put<Button>("全部已读", Theme::PLAIN);
    sheet.put<ToggleButton>("最近一周", Theme::SECONDARY).setSelected(true);
    sheet.put<ToggleButton>("最近一月", Theme::SECONDARY);
    sheet.putAcross<TabBar>(Theme::CONTROL_SIZE, std::vector<Tab>{{"单词"}, {"阅读"}, {"习题"}, {"朗读"}});

    sheet.put<Check>("聊天").setSelected(true);
    sheet.put<Check>("背景音乐");
    sheet.put<Check>("停用").setDisabled(true);
    sheet.putAcross<ProgressBar>(20, 0, 0).setValue(0.46);
    ToggleGroup group;
    group.add(sheet.put<Radio>("桌面"));
    group.add(sheet.put<Radio>("系统"));
    camera.shoot(sheet);
}

void inputs(const Camera& camera) {
    Sheet sheet("输入");
    for (const auto& options :
         {TextInputOptions{"学生ID"}, TextInputOptions{"姓名"}, TextInputOptions{.prompt = "新密码", .masked = true}})
        sheet.putAcross<TextInput>(Theme::CONTROL_SIZE, options);
    sheet.putAcross<TextArea>(100, TextInputOptions{"请假原因"});
    sheet.type("请假原因", "孩子周五要参加学校的运动会，当天的任务想改到周末完成。");
    sheet.type("新密码", "abc123").type("姓名", "林小满");
    // What a field says of what it left out.
    sheet.tap("学生ID").paste("1001,1002😀");
    camera.shoot(sheet);
}

void alerts(const Camera& camera) {
    Sheet sheet("提示");
    Alert& question = Alert::show("2025-04-16到2025-04-18请假吗?", "提示", {{"取消"}, {"确认"}});
    camera.shoot(sheet);

    // A toast gives way to what an alert says.
    question.dispose();
    Alert::show("网络连接出现问题！", "温馨提示", {{.label = "重新连接", .preferred = true}, {"退出程序"}});
    ToastComponent::getInstance().show({.msg = "服务器繁忙，请稍后再试"});
    sheet.advance(1s);
    camera.shoot(sheet, "toast");
}

void drawers(const Camera& camera) {
    TestDevice device;
    auto& drawers = stage().gpuRoot().add<Drawers>();
    drawers.setSize(stage().size());
    furnish(drawers.content().add<PanelScreen>(), "内容");
    furnish(drawers.setDrawer<PanelScreen>(Drawers::Side::Right), "抽屉").setWidth(200);
    drawers.open(Drawers::Side::Right);
    device.advance(1s);
    camera.shoot(device);
}

void pickers(const Camera& camera) {
    Sheet sheet("选择");
    QStringList days;
    for (int day = 9; day <= 30; ++day)
        days.append(QDate(2025, 4, day).toString(Qt::ISODate));
    sheet.put<PickerList>(QStringList{"校级", "市级竞赛", "省级竞赛"});
    sheet.put<PickerList>(days).setSelectedIndex(7);
    sheet.put<DateSpinner>(QDate(1970, 1, 1), QDate(2050, 12, 31)).setValue({2025, 2, 27});
    sheet.advance(1s);
    camera.shoot(sheet);
    sheet.tap("2025-04-16").advance(1s);
    camera.shoot(sheet, "open");
}

class TaskRow final : public GroupedItemRenderer<QString> {
    void initialize() override {
        setHeight(Theme::CONTROL_SIZE);
        label_.setPosition(MARGIN, 10);
    }
    void commitData() override { label_.setText(data()); }

    Label& label_ = add<Label>();
};

void lists(const Camera& camera) {
    Sheet sheet("列表");
    std::vector<int> lessons(100);
    std::iota(lessons.begin(), lessons.end(), 1);
    auto& list = sheet.putAcross<List<int>>(240);
    list.setStandardRows([](int lesson) { return RowText{QString("第%1课").arg(lesson)}; });
    list.setDataProvider(lessons);
    sheet.putAcross<GroupedList<QString, TaskRow>>(240).setGroups(
        {{"今天", {"单词", "阅读"}}, {"昨天", {"习题", "朗读"}}});
    sheet.advance(1s);
    camera.shoot(sheet);
}

void pictures(const Camera& camera) {
    Sheet sheet("图片");
    const QString file = joinPath(sheet.directories().application, "assets/sdcard/ovu/tendrel/textures/launch.png");
    sheet.put<ImageLoader>(128, 227).setSource(file);
    camera.shoot(sheet);
}

void webPage(const Camera& camera) {
    Sheet sheet("网页");
    standin::HttpServer site;
    site.route("/", [](const standin::WebRequest&) {
        return standin::WebResponse::page("<body style='font-family: sans-serif; margin: 16px'><h2>每天十五分钟</h2>"
                                          "<p>和孩子一起大声朗读，比任何练习册都更能留住对语言的兴趣。"
                                          "<div style='height: 80px; border-radius: 8px; background: #F9845B'></div>");
    });
    auto& view = sheet.panel.content().add<WebView>(Stage::WIDTH, stage().size().height() - Header::DEFAULT_HEIGHT);
    view.setY(Header::DEFAULT_HEIGHT);
    view.load(site.url("/"));
    EXPECT_TRUE(sheet.waitUntil([&] { return sheet.colorAt({160, 210}) == Palette::ACCENT; }));
    camera.shoot(sheet);
}

const Scenes scenes{{"controls-alert", alerts},      {"controls-buttons", buttons}, {"controls-drawers", drawers},
                    {"controls-inputs", inputs},     {"controls-lists", lists},     {"controls-pickers", pickers},
                    {"controls-pictures", pictures}, {"controls-web-view", webPage}};

} // namespace
} // namespace tendrel::gallery
