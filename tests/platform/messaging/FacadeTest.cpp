#include "platform/messaging/Facade.h"

#include "support/TestRuntime.h"

namespace tendrel {
namespace {

constexpr Topic<int> OUTER{"outer"};
constexpr Topic<> INNER{"inner"};

QStringList heard;

struct Listener final : Mediator {
    explicit Listener(
        const QString& name, Callback onOuter = [] {})
        : Mediator(name) {
        on(OUTER, [name, onOuter](int number) {
            heard << name + QString::number(number);
            onOuter();
        });
        on(INNER, &Listener::hearInner);
    }
    void hearInner() { heard << mediatorName() + "-inner"; }
};

struct Announce final : Command {
    explicit Announce(QString text) : text(std::move(text)) {}
    void execute(int /*number*/, const QString& type) const { heard << text + type; }
    QString text;
};

struct Cores : Test {
    TestRuntime device;
    Facade& core = Facade::core();
};

TEST_F(Cores, DeliverNestedInRegistrationOrderAndOnlyWithinTheCore) {
    core.registerMediator<Listener>("a", [&] { core.sendNotification(INNER); });
    core.registerCommand<Announce>(OUTER, "replaced");
    core.registerMediator<Listener>("b");
    core.registerCommand<Announce>(OUTER, "command");
    Facade::getInstance("other").registerMediator<Listener>("elsewhere");

    core.sendNotification(OUTER, 7, "!");
    EXPECT_THAT(heard, ElementsAre("a7", "a-inner", "b-inner", "command!", "b7"));
}

TEST_F(Cores, SkipReceiversRemovedOrAddedDuringADelivery) {
    core.registerMediator<Listener>("a", [&] {
        core.removeMediator("a");
        core.removeMediator("b");
        core.registerMediator<Listener>("late");
    });
    core.registerMediator<Listener>("b");
    core.registerMediator<Listener>("c");

    core.sendNotification(OUTER, 1);
    device.settle();
    core.sendNotification(OUTER, 2);
    EXPECT_THAT(heard, ElementsAre("a1", "c1", "c2", "late2"));
}

TEST_F(Cores, KeepARetainedCommandUntilItReleasesItself) {
    struct Ticking final : Command {
        void execute() {
            retain();
            runtime().setInterval(*this, 1s, [this] {
                heard << "tick";
                if (heard.size() == 2)
                    release();
            });
        }
    };
    core.registerCommand<Ticking>(INNER);
    core.sendNotification(INNER);
    device.advance(5s);
    EXPECT_THAT(heard, ElementsAre("tick", "tick"));
}

TEST_F(Cores, AppearInTheStackTraceOfAnUncaughtError) {
    const Scope scope;
    core.listen(scope, INNER, [] { throw Error("broken"); });
    core.listen(scope, OUTER, [&] { core.sendNotification(INNER); });
    device.guard([&] { core.sendNotification(OUTER, 1); });
    EXPECT_THAT(device.takeUncaughtErrors(),
                ElementsAre(AllOf(HasText("broken\n\tat FacadeTest.cpp:"), HasText("\tin inner\n\tin outer"))));
}

} // namespace
} // namespace tendrel
