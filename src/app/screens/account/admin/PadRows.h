#pragma once

#include "app/screens/account/admin/AdminRow.h"
#include "platform/controls/Check.h"

// The rows that change something on a student's pad.
namespace tendrel {

/// Has the pad upload the log of its desktop or of its system.
class LogUploadRow final : public AdminRow {
public:
    LogUploadRow();

private:
    void run() override;

    ToggleGroup logs_;
};

/// Sets a new password, for which the student's login code is looked up first.
class ForcedPasswordRow final : public AdminRow {
public:
    ForcedPasswordRow();

private:
    struct Change {
        QString id;
        QString password;

        bool operator==(const Change&) const = default;
    };

    void run() override;
    void start(const Change& change);
    void changeIfMeant(const Reply& reply);
    void finish();

    /// A second tap while the look-up or the password is out would set the password twice; a correction made
    /// meanwhile is set after it.
    std::optional<Change> running_;
    std::optional<Change> next_;
};

/// Writes the pad's settings flags as they are typed.
class PadFlagsRow final : public AdminRow {
public:
    PadFlagsRow();

private:
    void run() override;
};

} // namespace tendrel
