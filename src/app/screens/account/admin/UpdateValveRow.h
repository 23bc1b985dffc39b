#pragma once

#include "app/screens/account/admin/AdminRow.h"

namespace tendrel {

/// Shows and writes the valve that holds the pads' updates back ("N") or lets them through ("Y"), and the list of the
/// students who are exempt from it.
class UpdateValveRow final : public AdminRow {
public:
    UpdateValveRow();

private:
    /// A value on the server: as last read or written, and as it will be once the writes that are out are made, so
    /// that a correction made meanwhile is written after them and a repeat is not.
    struct Stored {
        QString known;
        QString sent;
        int writesOut = 0;

        QString ahead() const { return writesOut > 0 ? sent : known; }
        void write(const QString& value) {
            sent = value;
            ++writesOut;
        }
        void answered(const QString& value, bool succeeded) {
            --writesOut;
            if (succeeded)
                known = value;
        }
    };

    void run() override;
    void showParameters(const Reply& reply);
    void finishValve(const Reply& reply);
    bool changesExempt() const;
    void writeExempt();
    void finishExempt(const Reply& reply);
    void lookUpIfLost(const Reply& reply);

    TextInput& valve_ = input(0);
    TextInput& exempt_ = input(1);
    Stored nowSitch_;
    Stored nowSitchId_;
    /// As the input held it at the last tap, to be written once the valve is; none when it showed a list it cut.
    std::optional<QString> exemptTapped_;
};

} // namespace tendrel
