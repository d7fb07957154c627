#include "engine/audio.h"

#include <QAudioSink>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QPointer>

#include <limits>
#include <map>
#include <memory>

#include "engine/mixer.h"
#include "engine/qt/resources.h"

// "quinmora.sound.debug=true" in QT_LOGGING_RULES logs every effect as it starts, for the sound trial.
Q_LOGGING_CATEGORY(soundLog, "quinmora.sound", QtWarningMsg)

namespace Audio {
namespace {

// Long enough to ride over a slow frame, short enough that a click follows the finger.
constexpr int BufferMilliseconds = 100;

// The device pulls the mix from this, for as long as the game is open.
class MixedStream : public QIODevice {
 public:
  explicit MixedStream(QObject* owner) : QIODevice(owner) {
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
  }
  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override { return std::numeric_limits<int>::max(); }

  Mixer mixer;

 protected:
  qint64 readData(char* data, qint64 size) override {
    const auto samples = static_cast<std::size_t>(size) / sizeof(std::int16_t);
    mixer.Mix({reinterpret_cast<std::int16_t*>(data), samples});
    return static_cast<qint64>(samples * sizeof(std::int16_t));
  }
  qint64 writeData(const char*, qint64) override { return -1; }
};

// The application owns them, so that they end with it, while the sound server's connection still stands; a
// static object would end after it when the program leaves from within its event loop.
QPointer<MixedStream> stream;
QPointer<QAudioSink> sink;
std::map<std::string, Mixer::Clip, std::less<>> clips;
std::string music;
bool musicMuted = false;

QString FileOf(std::string_view path) { return Resources::File(std::string(path) + ".wav"); }

// Each effect is read once; one that cannot be read is silent, and said so once.
const Mixer::Clip& ClipOf(std::string_view path) {
  if (const auto known = clips.find(path); known != clips.end()) return known->second;
  std::optional<SoundFile::Samples> samples = SoundFile::Load(FileOf(path).toStdString());
  if (!samples) qCWarning(soundLog) << "No sound at" << FileOf(path);
  return clips[std::string(path)] =
             samples ? std::make_shared<const SoundFile::Samples>(std::move(*samples)) : nullptr;
}

void StartMusic() {
  if (!stream || music.empty()) return;
  std::optional<SoundFile::Stream> piece = SoundFile::Stream::Open(FileOf(music).toStdString());
  if (!piece) qCWarning(soundLog) << "No music at" << FileOf(music);
  stream->mixer.PlayMusic(std::move(piece));
}

// A stream that the sound server dropped is opened again when the next sound wants it.
Mixer* Playing() {
  if (!sink) return nullptr;
  if (sink->state() == QAudio::StoppedState) sink->start(stream);
  return &stream->mixer;
}

}  // namespace

void TurnOn() {
  if (sink) return;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  QAudioFormat format;
  format.setSampleRate(SoundFile::SampleRate);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  if (device.isNull() || !device.isFormatSupported(format)) return;

  stream = new MixedStream(QCoreApplication::instance());
  stream->mixer.MuteMusic(musicMuted);
  sink = new QAudioSink(device, format, QCoreApplication::instance());
  sink->setBufferSize(format.bytesForDuration(BufferMilliseconds * 1000));
  sink->start(stream);
  StartMusic();
}

void TurnOff() {
  if (sink) sink->stop();
  delete sink;
  delete stream;
}

void PlayEffect(std::string_view path) {
  Signals::SoundPlayed(path);
  qCDebug(soundLog).noquote() << "effect" << QByteArrayView(path.data(), std::ssize(path));
  if (Mixer* mixer = Playing()) mixer->PlayEffect(ClipOf(path));
}

void StartLoop(std::string_view path) {
  Signals::SoundPlayed(path);
  qCDebug(soundLog).noquote() << "loop" << QByteArrayView(path.data(), std::ssize(path));
  if (Mixer* mixer = Playing()) mixer->StartLoop(ClipOf(path));
}

void StopLoops() {
  if (stream) stream->mixer.StopLoops();
}

void PlayMusic(std::string_view path) {
  if (music == path) return;
  music = path;
  if (Playing()) StartMusic();
}

const std::string& Music() { return music; }

void MuteMusic(bool muted) {
  musicMuted = muted;
  if (stream) stream->mixer.MuteMusic(muted);
}

bool IsMusicMuted() { return musicMuted; }

}  // namespace Audio
