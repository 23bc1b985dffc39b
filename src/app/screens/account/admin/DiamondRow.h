#pragma once

#include "app/screens/account/admin/AdminRow.h"

namespace tendrel {

/// Reads a student's diamond balance and then, until the ID changes, offers to write it.
class DiamondRow final : public AdminRow {
public:
    DiamondRow();

private:
    void run() override;
    void query();
    void write(const QString& balance);
    void offerWrite(const Reply& reply);
    void offerQuery();

    TextInput& balance_ = input(1);
    /// The balance that the server has for the ID in the input, as read or as being written. With one, the button
    /// writes.
    std::optional<QString> dimonTmp_;
    Scope query_;
};

} // namespace tendrel
