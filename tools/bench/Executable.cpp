#include "bench/Measurements.h"
#include "bench/Program.h"
#include "support/Parent.h"

namespace tendrel::bench {
namespace {

// Odd, so the median is one of the measured values, and a single slow launch among eleven barely
// moves it.
constexpr int LAUNCHES = 11;
constexpr int WEIGHINGS = 3;
constexpr auto IDLE_TIME = 3s;

/// The middles of the tabs "notify", "me" and "home", in pixels.
constexpr std::array TABS{QPoint(320, 1096), QPoint(533, 1096), QPoint(107, 1096)};

/// A stand-in server in a process of its own, and two homes for the app: an empty one, and one that remembers a login.
class Rig {
public:
    Rig() {
        parent_.rememberLogin(School::ONE_CHILD_PHONE);
        // Waits for a line from the server before any app is launched, as both sides use the same
        // deployment file.
        server_.awaitLine();
    }

    WatchedProgram bareWindow() const { return {"tendrel-bench-window", "QQuickTextInput", environment("")}; }
    WatchedProgram loginForm() const { return {"tendrel", "LoginForm", environment(empty_.path())}; }
    // The remembered login belongs to the parent's home, which is the folder above its storage.
    WatchedProgram homeTab() const {
        return {"tendrel", "TaskDoInfItem", environment(QFileInfo(parent_.directories().storage).path())};
    }

private:
    QString deploymentFile() const { return empty_.filePath("deployment.ini"); }

    QProcessEnvironment environment(const QString& home) const {
        auto variables = QProcessEnvironment::systemEnvironment();
        // The tests' short cuts, which a user's launch does not have.
        variables.remove("QT_QPA_UPDATE_IDLE_TIME");
        variables.remove("QT_NO_GLIB");
        // The tab positions above hold only for this size: three equal tabs across 640 pixels have
        // their middles at 107, 320 and 533, and 1096 is 40 pixels above the bottom edge.
        variables.insert("TENDREL_SCREEN", "640x1136");
        variables.insert("TENDREL_DEPLOYMENT", deploymentFile());
        variables.insert("TENDREL_HOME", home);
        return variables;
    }

    Parent parent_;
    QTemporaryDir empty_;
    // Declared after the temporary folder that holds its deployment file. Members are destroyed in
    // reverse order, so the server goes before the folder does.
    Program server_{"tendrel-server", {deploymentFile()}, environment("")};
};

// Takes the program by value, so that it lives for this one measurement only.
double launchTime(WatchedProgram program) {
    return milliseconds(program.awaitItem());
}

double memoryAtRest(WatchedProgram program) {
    program.awaitItem();
    // Memory is read at rest, as loading still under way would blur the figure.
    program.awaitRest();
    return residentMiB(program.processId());
}

} // namespace

void measureLaunch() {
    const Rig rig;
    std::vector<double> bare, form, home, bareMemory, homeMemory;
    // The three launches alternate, so a slow spell of the machine falls on all of them and not on
    // one alone.
    for (int round = 0; round < LAUNCHES; ++round) {
        bare.push_back(launchTime(rig.bareWindow()));
        form.push_back(launchTime(rig.loginForm()));
        home.push_back(launchTime(rig.homeTab()));
    }
    for (int round = 0; round < WEIGHINGS; ++round) {
        bareMemory.push_back(memoryAtRest(rig.bareWindow()));
        homeMemory.push_back(memoryAtRest(rig.homeTab()));
    }

    Figure{.what = "launch to the login form",
           .unit = "ms",
           .measured = median(form),
           .reference = median(bare),
           .target = 1.5,
           .remark = "against a bare Qt Quick window with one text field, as are the next two"}
        .print();
    Figure{.what = "launch to the filled home tab",
           .unit = "ms",
           .measured = median(home),
           .reference = median(bare),
           .target = 2.5}
        .print();
    Figure{.what = "resident memory on the home tab",
           .unit = "MiB",
           .measured = median(homeMemory),
           .reference = median(bareMemory),
           .target = 1.5}
        .print();
}

void measureIdle() {
    const Rig rig;
    WatchedProgram app = rig.homeTab();
    app.awaitItem();
    app.awaitRest();

    int frames = 0;
    Clock::duration busiest{};
    // The home tab, on which the app starts, comes last. Clicked first, it might draw nothing and
    // trip the check below.
    for (const QPoint tab : TABS) {
        app.click(tab);
        // A tab that opens has to draw. Without this check, a click that missed would also pass as
        // perfectly idle.
        if (app.countFrames(1s) == 0)
            throw Error("A tab did not open");
        app.awaitRest();
        // Taken only after the tab has come to rest, so that opening it does not count as idling.
        const auto before = app.processorTime();
        frames += app.countFrames(IDLE_TIME);
        // Keeps the worst tab: 9, 30 and 12 ms give 30, which is 0.01 of the three seconds.
        busiest = std::max(busiest, app.processorTime() - before);
    }
    Figure{.what = "idle on the busiest tab",
           .unit = "ms",
           .measured = milliseconds(busiest),
           .reference = milliseconds(IDLE_TIME),
           .target = 0.01,
           .holdsOtherwise = frames == 0,
           .remark =
               QString("processor time against the time that passed; %1 frames drawn, of none allowed").arg(frames)}
        .print();
}

} // namespace tendrel::bench
