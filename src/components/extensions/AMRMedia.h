/*
 * Maps methods to calls of the voice extension by name, and offers signals for what it reports
 * back.
 */
#pragma once

#include "components/extensions/FrontEnd.h"

namespace tendrel {

/// Plays and records AMR voice files, by their native paths. Times are in milliseconds.
class AMRMedia final : public SingleFrontEnd<AMRMedia, WhenInert::BuildAnew> {
public:
    static constexpr ExtensionName EXTENSION{"com.ovuOnline", "airAMR"};
    static constexpr auto SECOND_INSTANCE = "请不要实例化AMRMedia,情调用 AMRMedia.getInstance()";

    Signal<> playComplete;
    Signal<> playError;
    Signal<> searchEnd;

    void playAMR(const QString& path) const { call("PlayAMR", {path}); }
    void pauseAMR() const { call("PauseAMR"); }
    void stopAMR() const { call("StopAMR"); }
    // Without an extension context the duration reads 1 and the position 0, so position divided by
    // duration comes to 0.
    int getDuration() const { return integer("getDuration", {}, 1); }
    int getAMRCurrentPosition() const { return integer("getCurrentPosition", {}, 0); }

    void RecordAMR(const QString& path) const { call("RecordAMR", {path}); }
    void stopRecordAMR() const { call("stopRecordAMR"); }

private:
    void onStatus(const QString& code, const QString& level) override;
};

} // namespace tendrel
