#pragma once

#include "app/screens/account/admin/AdminRow.h"
#include "shared/records/RelListItemSpVO.h"

// The rows that look a student up.
namespace tendrel {

/// Makes the student the chosen child, and then has today's tasks opened.
class TodayTasksRow final : public AdminRow {
public:
    explicit TodayTasksRow(Callback openTasks);

private:
    void run() override;

    Scope lookUp_;
};

/// Lists the students with an ID or a name in a toast.
class SearchRow final : public AdminRow {
public:
    SearchRow();

private:
    void run() override;
    static void list(const Reply& reply);
};

/// Has the student's task log opened.
class TaskLogRow final : public AdminRow {
public:
    explicit TaskLogRow(std::function<void(const QString& id)> openLog);

private:
    void run() override;

    std::function<void(const QString&)> openLog_;
};

} // namespace tendrel
