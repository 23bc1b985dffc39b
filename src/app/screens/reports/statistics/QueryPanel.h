#pragma once

#include "app/screens/reports/statistics/Period.h"
#include "platform/controls/TabBar.h"
#include "platform/controls/TextInput.h"

namespace tendrel {

/// Where the parent picks a kind of task and a period for the statistics.
class QueryPanel final : public Sprite {
public:
    explicit QueryPanel(QDate today);

    QString taskCode() const;
    /// Nothing when the dates that were typed make no period.
    std::optional<Period> period() const;

    Signal<> submitted;

private:
    TextInput& addDateField(const QString& prompt, QDate day, double x);
    bool isCustom() const;
    void layOut();

    QDate today_;
    TabBar* kinds_;
    TabBar* periods_;
    Sprite* dateRow_ = &add<Sprite>();
    TextInput* start_;
    TextInput* end_;
    Button* query_;
};

/// A tab for each row of a table that has labels.
template <class Table>
std::vector<Tab> tabsOf(const Table& table) {
    std::vector<Tab> tabs;
    tabs.reserve(table.size());
    for (const auto& row : table)
        tabs.push_back({.label = row.label});
    return tabs;
}

} // namespace tendrel
