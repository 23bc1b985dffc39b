#pragma once

#include "platform/messaging/Topic.h"
#include "platform/runtime/Scheduler.h"

#include <QUrl>

namespace tendrel {

/// An effect's file, and the name that it is to be played by.
struct LoadSoundEffectVO {
    QUrl url;
    QString type;
};

struct PlaySoundEffectVO {
    QString type;
    double volume = 1;
    int loop = 0; ///< An effect plays once, whatever this says.
};

/// A word's sound: a slice of a packaged sound bank.
struct SoundVO {
    /// The word `w` and the path `l` of its sound, for a player other than the app's own.
    struct Word {
        QString w;
        QString l;
    };

    QString url; ///< The bank, relative to the packaged files.
    Duration position{};
    Duration duration{};
    int loop = 0;
    Topic<> completeNotice;
    double initVolume = 1;
    Word data;
    bool isChanged = false;
    int curLoopTime = 0;
};

/// A word's sound as a player other than the app's own is asked for it.
struct WordSoundVO {
    QString word;
    QString path;
    Duration startTime{};
    Duration duration{};
    int loop = 3;
    double volume = 1;
    bool isMiss = false;
};

} // namespace tendrel
