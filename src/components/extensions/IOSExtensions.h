#pragma once

#include "components/extensions/FrontEnd.h"

namespace tendrel {

/// Plays and records AMR voice files on iOS.
class IOSAmrExtension final : public SingleFrontEnd<IOSAmrExtension, WhenInert::Keep> {
public:
    static constexpr ExtensionName EXTENSION{"com.tarvo.AMRAne"};
    static constexpr auto SECOND_INSTANCE = "IOSAmrExtension命令调用请采用单例 IOSAmrExtension.getInstance()";

    QString playAmr(const QString& fileName) const { return text("ios_amr_play", {fileName}, ERR); }
    QString stopAmr() const { return text("ios_amr_stop", {}, ERR); }
    QString getDuration(const QString& fileName) const { return text("ios_amr_duration", {fileName}, ERR); }

    QString startRecordAmr(const QString& fileName) const { return text("ios_amr_record_start", {fileName}, ERR); }
    QString stopRecordAmr(const QString& filePath, const QString& saveName) const {
        return text("ios_amr_record_stop", {filePath, saveName}, ERR);
    }
};

/// The iOS support extension.
class IOSLibANE final : public SingleFrontEnd<IOSLibANE, WhenInert::Keep> {
public:
    static constexpr ExtensionName EXTENSION{"com.tarvo.ovulib"};
    static constexpr auto SECOND_INSTANCE = "IOSLibANE.getInstance()";

    QString amrToWav(const QString& path) const { return text("amrToWavFile", {path}, ERR); }

    /// Leaves the kept instance inert.
    static void dispose() {
        if (kept_)
            kept_->releaseContext();
    }
};

} // namespace tendrel
