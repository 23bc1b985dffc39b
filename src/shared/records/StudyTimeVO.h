#pragma once

#include <QString>

namespace tendrel {

/// One day's study figures: the time, count and accuracy for words, reading and exercises, and the average times.
struct StudyTimeVO {
    QString opdate;
    QString wtime;
    QString wcnd;
    QString wacc;
    QString rtime;
    QString rcnd;
    QString racc;
    QString etime;
    QString ecnd;
    QString eacc;
    QString avewtime;
    QString avertime;
    QString aveetime;
    QString avettime;
    double height = 0;
};

} // namespace tendrel
