#pragma once

#include <optional>
#include <vector>

namespace tendrel {

/// Where each row of a list lies. A row that was never shown counts as high as the first one measured.
/// Tops are summed only as far as they are asked for, so a step of scrolling costs the same in a list of any length.
class RowHeights {
public:
    int count() const { return static_cast<int>(heights_.size()); }
    void insert(int index, int count);
    void remove(int index, int count);
    void setGap(double gap);

    bool isMeasured(int index) const { return heights_[index].has_value(); }
    /// Tells whether that is news.
    bool set(int index, double height);

    double top(int index);
    double total() const;
    /// The last row that begins at or above y, or 0.
    int indexAt(double y);

private:
    double estimate() const { return estimate_.value_or(44); }
    void sumNext();
    void forgetTopsAfter(int index);

    std::vector<std::optional<double>> heights_;
    std::vector<double> tops_{0};
    std::optional<double> estimate_;
    double gap_ = 0;
    double measuredSum_ = 0;
    int measuredCount_ = 0;
};

} // namespace tendrel
