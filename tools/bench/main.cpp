/*
 * Without arguments, runs this same executable once for each measurement, and the children print
 * their rows below the heading. With a measurement's name, takes just that one in this process.
 * The exit code carries the outcome from child to parent, and it tells whether measuring worked,
 * not whether targets were met.
 */
#include "bench/Figure.h"
#include "bench/Measurements.h"
#include "support/TestApplication.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace tendrel::bench {
namespace {

constexpr struct Measurement {
    const char* name;
    void (*take)();
} MEASUREMENTS[] = {
    {"launch", measureLaunch}, {"screens", measureScreens},   {"scrolling", measureScrolling},
    {"idle", measureIdle},     {"download", measureDownload}, {"tours", measureTours},
};

bool take(const Measurement& measurement) {
    try {
        measurement.take();
    } catch (const std::exception& error) {
        qCritical("%s: %s", measurement.name, error.what());
        return false;
    }
    // Test checks that fail outside a running test don't throw; GoogleTest gathers them in this ad
    // hoc result.
    return !testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed();
}

bool takeAll() {
    Figure::printHeading();
    bool isDone = true;
    for (const Measurement& measurement : MEASUREMENTS)
        isDone &= QProcess::execute(QCoreApplication::applicationFilePath(), {measurement.name}) == 0;
    return isDone;
}

bool run(const QStringList& arguments) {
    if (arguments.isEmpty())
        return takeAll();
    QStringList names;
    for (const Measurement& measurement : MEASUREMENTS) {
        if (arguments == QStringList(measurement.name))
            return take(measurement);
        names += measurement.name;
    }
    qCritical("Usage: tendrel-bench [%s]\nPrints each figure beside its reference and its target. It fails only when "
              "it cannot measure. With TENDREL_BENCH_DETAIL set, it lists the times of every screen.",
              qPrintable(names.join('|')));
    return false;
}

} // namespace
} // namespace tendrel::bench

int main(int argc, char** argv) {
    // The web engine would print its start-up into the table.
    qputenv("QT_LOGGING_RULES", "qt.webenginecontext.info=false;default.info=false;default.warning=false");
    const tendrel::TestApplication application(argc, argv);
    return tendrel::bench::run(QCoreApplication::arguments().mid(1)) ? EXIT_SUCCESS : EXIT_FAILURE;
}
