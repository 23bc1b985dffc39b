/*
 * Turns measurements into aligned table rows with a verdict, and holds the measuring tools behind
 * them: a median, a process's resident memory and a paired comparison run by Google Benchmark. The
 * verdict rests on the ratio of measured to reference, not on absolute times. A missed target only
 * changes the printed row; nothing is thrown for it.
 */
#include "bench/Figure.h"

#include "platform/runtime/Error.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <span>

namespace tendrel::bench {
namespace {

constexpr int REPETITIONS = 11;
constexpr double SECONDS_PER_REPETITION = 0.1;

// Cells that are too long are not cut but push the row to the right. The stream is local, so its
// destructor flushes the row before anything else, such as a child process, writes to the same
// output.
void printRow(const std::array<QString, 6>& cells, const QString& remark = {}) {
    QTextStream out(stdout);
    out << cells.front().leftJustified(42);
    for (const QString& cell : std::span(cells).subspan(1))
        out << cell.rightJustified(13);
    out << '\n';
    if (!remark.isEmpty())
        out << "    " << remark << '\n';
}

/// Keeps each benchmark's median instead of printing.
struct Medians final : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.aggregate_name == "median")
                byName[run.run_name.function_name] = run.GetAdjustedRealTime();
    }

    std::map<std::string, double> byName;
};

} // namespace

void Figure::printHeading() {
    printRow({"", "measured", "reference", "ratio", "target", "verdict"});
}

void Figure::print() const {
    const auto amount = [this](double value) { return QString::number(value, 'f', value < 10 ? 2 : 1) + ' ' + unit; };
    // A reference of zero throws nothing: 0/0 is NaN, which fails either comparison and so prints
    // MISSED.
    const double ratio = measured / reference;
    const bool holds = holdsOtherwise && (bound == Bound::AtMost ? ratio <= target : ratio >= target);
    printRow({what, amount(measured), amount(reference), QString::number(ratio, 'f', 2),
              (bound == Bound::AtMost ? "<= " : ">= ") + QString::number(target), holds ? "holds" : "MISSED"},
             remark);
}

// Sorts its own copy, so the caller's samples keep their order. An even count gives the upper
// middle, 3 for {1, 2, 3, 4}, and an empty list throws from at().
double median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

double milliseconds(Clock::duration time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

double residentMiB(qint64 processId) {
    QFile status(QString("/proc/%1/status").arg(processId));
    if (!status.open(QIODevice::ReadOnly))
        throw Error("Cannot read " + status.fileName());
    // The kernel counts in kB, so 204800 becomes 200. Without a VmRSS line the capture is empty
    // and the result is 0.
    return QRegularExpression(R"(VmRSS:\s*(\d+) kB)").match(status.readAll()).captured(1).toDouble() / 1024;
}

std::pair<double, double> timeBoth(const Benchmark& first, const Benchmark& second) {
    std::string program = "tendrel-bench";
    std::string shuffle = "--benchmark_enable_random_interleaving";
    std::array arguments{program.data(), shuffle.data()};
    int count = arguments.size();
    benchmark::Initialize(&count, arguments.data());

    for (const auto& [name, run] : {std::pair("first", first), std::pair("second", second)})
        benchmark::RegisterBenchmark(name, run)
            ->Repetitions(REPETITIONS)
            ->MinTime(SECONDS_PER_REPETITION)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    Medians medians;
    benchmark::RunSpecifiedBenchmarks(&medians);
    // The registry is global, so without this a second call would run the earlier pair again.
    benchmark::ClearRegisteredBenchmarks();
    return {medians.byName.at("first"), medians.byName.at("second")};
}

} // namespace tendrel::bench
