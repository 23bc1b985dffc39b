#pragma once

#include "app/screens/account/admin/AdminRow.h"
#include "shared/records/RelListItemSpVO.h"

// The rows that look a student up.
namespace tendrel {

/// Opens a screen of the student once the server has named the student, so that none opens for nobody.
class StudentScreenRow : public AdminRow {
protected:
    /// What the input must hold before the server is asked.
    enum class Wants { AnyText, Id };
    using Open = std::function<void(const QString& id, const Reply& student)>;

    StudentScreenRow(const QString& label, Wants wants, Topic<DataResultVO> replyTo, Open open);

private:
    void run() override;

    Wants wants_;
    Topic<DataResultVO> replyTo_;
    Scope lookUp_;
};

/// Makes the student the chosen child, and then has today's tasks opened.
class TodayTasksRow final : public StudentScreenRow {
public:
    explicit TodayTasksRow(Callback openTasks);
};

/// Has the student's task log opened.
class TaskLogRow final : public StudentScreenRow {
public:
    explicit TaskLogRow(std::function<void(const QString& id)> openLog);
};

/// Lists the students with an ID or a name in a toast.
class SearchRow final : public AdminRow {
public:
    SearchRow();

private:
    void run() override;
    static void list(const Reply& reply);
};

} // namespace tendrel
