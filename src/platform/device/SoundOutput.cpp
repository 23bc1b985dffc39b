#include "platform/device/SoundOutput.h"

#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>

namespace tendrel {
namespace {

/// Gives the same samples a number of times over.
class LoopingStream final : public QIODevice {
public:
    LoopingStream(QByteArray samples, int passes, QObject* parent)
        : QIODevice(parent), samples_(std::move(samples)), total_(samples_.size() * qint64(passes)) {
        open(ReadOnly | Unbuffered);
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return total_ - given_; }

private:
    qint64 readData(char* data, qint64 wanted) override {
        const qint64 count = std::min(wanted, bytesAvailable());
        for (qint64 done = 0; done < count;) {
            const qint64 offset = (given_ + done) % samples_.size();
            const qint64 run = std::min(count - done, samples_.size() - offset);
            std::copy_n(samples_.constData() + offset, run, data + done);
            done += run;
        }
        given_ += count;
        return count;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

    QByteArray samples_;
    qint64 total_;
    qint64 given_ = 0;
};

class DeviceVoice final : public Voice {
public:
    explicit DeviceVoice(QAudioSink* sink) : sink_(sink) {}

    void setVolume(double volume) override {
        if (sink_)
            sink_->setVolume(volume);
    }

    void stop() override {
        if (sink_)
            sink_->stop();
    }

private:
    QPointer<QAudioSink> sink_;
};

/// Qt's PulseAudio backend looks for the sound server once, when the devices are first asked for, and warns when
/// there is none to connect to. On a machine without sound that is the normal case, which the missing device already
/// tells, so that one warning is held back. Everything else, a server that is named but refuses among it, is heard.
QAudioDevice defaultOutput() {
    static QtMessageHandler passOn = nullptr;
    [[maybe_unused]] static const bool isLookedFor = [] {
        passOn = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (text != "PulseAudioService: pa_context_connect() failed")
                passOn(type, context, text);
        });
        QMediaDevices::audioOutputs();
        qInstallMessageHandler(passOn);
        return true;
    }();
    return QMediaDevices::defaultAudioOutput();
}

} // namespace

void tendrelPlaySound(const Pcm& audio, const PlayOptions& options, const std::function<void(Callback)>& afterDrain,
                      std::shared_ptr<Voice>& voice) {
    const QAudioDevice device = defaultOutput();
    if (device.isNull())
        return;
    QAudioFormat format;
    format.setSampleRate(audio.sampleRate);
    format.setChannelCount(audio.channels);
    format.setSampleFormat(QAudioFormat::Int16);

    // The sink belongs to the application, not the voice, since the output lags behind the runtime's clock.
    auto* sink = new QAudioSink(device, format, QCoreApplication::instance());
    auto* stream = new LoopingStream(audio.samples.sliced(audio.offsetAt(options.startTime)), options.passes(), sink);
    QObject::connect(sink, &QAudioSink::stateChanged, sink, [afterDrain, sink, stream](QAudio::State state) {
        if (state == QAudio::StoppedState)
            sink->deleteLater();
        else if (state == QAudio::IdleState && stream->atEnd())
            afterDrain([idle = DeviceVoice(sink)]() mutable { idle.stop(); });
    });
    sink->setVolume(options.volume);
    sink->start(stream);
    if (sink->error() == QAudio::OpenError)
        sink->deleteLater();
    voice = std::make_shared<DeviceVoice>(sink);
}

} // namespace tendrel
