/*
 * Draws numbers, points and list entries from one seeded generator; a copy repeats the draws that
 * still lie ahead of the original.
 */
#pragma once

#include <QRandomGenerator>
#include <QRectF>

#include <initializer_list>
#include <iterator>

namespace tendrel::walk {

/// Every choice of a walk. The same seed makes the same choices on any machine.
class Dice {
public:
    explicit Dice(quint32 seed) : generator_(seed) {}

    int between(int lowest, int highest) { return generator_.bounded(lowest, highest + 1); }
    bool percent(int chance) { return between(1, 100) <= chance; }
    QPointF inside(const QRectF& area) {
        // Braces fix the order, x before y; parentheses would leave it to the compiler and could
        // break a replay.
        return area.topLeft() + QPointF{generator_.bounded(area.width()), generator_.bounded(area.height())};
    }

    template <class Choices>
    auto pick(const Choices& choices) {
        // The choices must not be empty; three of them give an index from 0 to 2.
        return std::begin(choices)[between(0, int(std::size(choices)) - 1)];
    }
    template <class Choice>
    Choice pick(std::initializer_list<Choice> choices) {
        return pick<std::initializer_list<Choice>>(choices);
    }

private:
    QRandomGenerator generator_;
};

} // namespace tendrel::walk
