#pragma once

#include "platform/display/Image.h"
#include "platform/runtime/Scheduler.h"

namespace tendrel {

/// A looping frame animation. It plays from the start, but its clock ticks only while it is visible on the stage.
class MovieClip : public Image {
public:
    explicit MovieClip(std::vector<Texture> frames, int framesPerSecond = 12);

    void play() { setPlaying(true); }
    void stop() { setPlaying(false); }

    int numFrames() const { return static_cast<int>(frames_.size()); }
    /// Counts from 0.
    void setCurrentFrame(int frame);

    void setLabel(int frame, const QString& label) { labels_[frame] = label; }
    QString currentLabel() const { return labels_.value(current_); }

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void setPlaying(bool playing);
    void followState();

    std::vector<Texture> frames_;
    QHash<int, QString> labels_;
    Duration frameTime_;
    int current_ = 0;
    bool playing_ = true;
    Subscription nextFrame_;
};

} // namespace tendrel
