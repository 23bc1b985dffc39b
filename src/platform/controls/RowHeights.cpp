/*
 * Keeps a height per row, unset until measured, and a list of tops that `top` and `indexAt` extend
 * on demand. A change to the rows, a height or the gap cuts that list back to what still holds.
 * `total` needs no tops, since it goes by the sum and number of measured heights.
 */
#include "platform/controls/RowHeights.h"

#include <algorithm>
#include <utility>

namespace tendrel {

void RowHeights::insert(int index, int count) {
    heights_.insert(heights_.begin() + index, count, std::nullopt);
    forgetTopsAfter(index);
}

void RowHeights::remove(int index, int count) {
    for (int row = index; row < index + count; ++row) {
        measuredSum_ -= heights_[row].value_or(0);
        measuredCount_ -= isMeasured(row);
    }
    heights_.erase(heights_.begin() + index, heights_.begin() + index + count);
    forgetTopsAfter(index);
}

void RowHeights::setGap(double gap) {
    if (std::exchange(gap_, gap) != gap)
        forgetTopsAfter(0);
}

bool RowHeights::set(int index, double height) {
    const auto before = std::exchange(heights_[index], height);
    if (before == height)
        return false;
    measuredSum_ += height - before.value_or(0);
    measuredCount_ += !before;
    // The first height measured becomes the estimate for all unmeasured rows, so even tops before
    // `index` may shift.
    forgetTopsAfter(estimate_ ? index : 0);
    estimate_ = estimate_.value_or(height);
    return true;
}

double RowHeights::top(int index) {
    while (std::ssize(tops_) <= index)
        sumNext();
    return tops_[index];
}

double RowHeights::total() const {
    return measuredSum_ + (count() - measuredCount_) * estimate() + std::max(0, count() - 1) * gap_;
}

int RowHeights::indexAt(double y) {
    while (std::ssize(tops_) < count() && tops_.back() <= y)
        sumNext();
    // With tops 0, 50 and 100, y = 60 finds 2 and yields row 1.
    const auto beginning = static_cast<int>(std::upper_bound(tops_.begin(), tops_.end(), y) - tops_.begin());
    return std::max(0, std::min(beginning, count()) - 1);
}

void RowHeights::sumNext() {
    tops_.push_back(tops_.back() + heights_[tops_.size() - 1].value_or(estimate()) + gap_);
}

void RowHeights::forgetTopsAfter(int index) {
    // A top depends only on the rows before it, so the one at `index` stays.
    tops_.resize(std::min<std::size_t>(tops_.size(), index + 1));
}

} // namespace tendrel
