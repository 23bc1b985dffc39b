#include "app/screens/reports/levels/LevelRules.h"

#include <QHash>

namespace tendrel {

QString levelName(const QString& code) {
    static const QHash<QString, QString> GRADES{{"08", "三年级"}, {"09", "四年级"}, {"10", "五年级"}, {"11", "六年级"},
                                                {"12", "初一"},   {"13", "初二"},   {"14", "初三"},   {"15", "高一"},
                                                {"16", "高二"},   {"17", "高三"},   {"19", "KET"},    {"20", "PET"},
                                                {"21", "FCE"},    {"90", "自选"}};
    const QString grade = GRADES.value(code.right(6).left(2));
    return grade.isEmpty() ? code : grade + code.right(2);
}

LevelCounts segmentLengths(const LevelCounts& counts, int length) {
    qint64 total = 0;
    for (const int count : counts)
        total += std::max(count, 0);

    LevelCounts lengths{};
    for (size_t i = 0; i < counts.size(); ++i)
        if (counts[i] > 0)
            lengths[i] = static_cast<int>(qint64(length) * counts[i] / total);
    return lengths;
}

int wordScalePosition(int words, int level, int rowHeight) {
    if (words < 0)
        return 0;
    int position = 0;
    int lower = 0;
    for (const GradeWords& grade : WORD_LEVEL_TABLE) {
        const int upper = grade.values.at(level - 1);
        if (words < upper)
            return position + (words - lower) * rowHeight / (upper - lower);
        position += rowHeight;
        lower = upper;
    }
    return position;
}

} // namespace tendrel
