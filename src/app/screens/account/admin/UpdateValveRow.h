#pragma once

#include "app/screens/account/admin/AdminRow.h"

namespace tendrel {

/// Shows and writes the valve that holds the pads' updates back ("N") or lets them through ("Y"), and the list of the
/// students who are exempt from it.
class UpdateValveRow final : public AdminRow {
public:
    UpdateValveRow();

private:
    /// What the inputs held at the tap.
    struct Change {
        QString valve;
        QString exempt;
        /// The input shows the list cut, as it came from the server, and nobody has changed it.
        bool isExemptCut = false;
    };

    void run() override;
    void showParameters(const Reply& reply);
    void finishValve(const Reply& reply);
    void writeExempt(const Change& typed);
    void finishExempt(const Reply& reply);

    TextInput& valve_ = input(0);
    TextInput& exempt_ = input(1);
    // What the server has, as last read or written
    QString nowSitch_;
    QString nowSitchId_;
};

} // namespace tendrel
