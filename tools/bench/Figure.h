#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <vector>

namespace benchmark {
class State;
}

namespace tendrel::bench {

using Clock = std::chrono::steady_clock;

/// A line of the table: what was measured, and the multiple of its reference that it must keep to.
struct Figure {
    enum class Bound { AtMost, AtLeast };

    QString what;
    QString unit;
    double measured = 0;
    double reference = 0;
    Bound bound = Bound::AtMost;
    double target = 1;
    /// A further condition of the verdict, which the remark explains.
    bool holdsOtherwise = true;
    QString remark;

    static void printHeading();
    void print() const;
};

double median(std::vector<double> samples);
double milliseconds(Clock::duration time);
double residentMiB(qint64 processId);

using Benchmark = std::function<void(benchmark::State&)>;

/// The median milliseconds of an iteration of each. Their repetitions are shuffled, so that both meet the same noise.
std::pair<double, double> timeBoth(const Benchmark& first, const Benchmark& second);

} // namespace tendrel::bench
