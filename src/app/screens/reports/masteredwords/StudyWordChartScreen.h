#pragma once

#include "app/screens/common/ChartScreen.h"

namespace tendrel {

/// A count of mastered words beside the standard count for its place in the series.
struct StudyWordNumVO {
    QString userid;
    QString time;
    QString wordNum;
    double inNum = 0;
    QString level1;
    QString level2;
    QString level3;
    /// Empty beyond the end of the standard series, where `residual` is not a number.
    QString stander;
    double residual = 0;
};

/// The chosen child's mastered words over time, against the goals of the three levels.
class StudyWordChartScreen final : public ChartScreen {
public:
    static constexpr auto NAME = "StudyWordChartScreen";
    StudyWordChartScreen();

    const std::vector<StudyWordNumVO>& studyVec() const { return studyVec_; }
    /// Keeps the records, each with its standard, and draws the chart from what the server has sent so far.
    void setStudyVec(const std::vector<StudyWordNumVO>& records);

private:
    static constexpr Topic<DataResultVO> USER_WORD_NUM{"StudyWordChartScreenuserWordNum"};
    static constexpr Topic<DataResultVO> USER_WORLD_LEVEL{"StudyWordChartScreenuserWorldLevel"};

    void initialize() override;
    void onDispose() override;

    void receiveCounts(const Reply& reply);
    void receiveGoals(const Reply& reply);
    void drawChart();

    QStringList standardLines_;
    std::vector<ChartRecord> counts_;
    std::vector<ReferLine> goals_;
    std::vector<StudyWordNumVO> studyVec_;
};

} // namespace tendrel
