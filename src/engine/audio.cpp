#include "engine/audio.h"

#include <pulse/pulseaudio.h>

#include <QLoggingCategory>
#include <QString>

#include <map>
#include <memory>

#include "engine/mixer.h"
#include "engine/qt/resources.h"

// "quinmora.sound.debug=true" in QT_LOGGING_RULES logs every effect as it starts, for the sound trial.
Q_LOGGING_CATEGORY(soundLog, "quinmora.sound", QtWarningMsg)

namespace Audio {
namespace {

// What the sound server holds of the mix: long enough to ride over a slow moment, short enough that a click
// follows the finger. The server asks for more once half of it has played, and the mix is made then, on the
// connection's own thread, so that the game's thread never wakes for the sound, and a long frame does not
// starve it.
constexpr int BufferMilliseconds = 100;
constexpr int RefillMilliseconds = 50;
// A server that takes longer to answer is taken for none, rather than hold the game.
constexpr int AnswerMilliseconds = 2000;

// The connection's thread, from TurnOn to TurnOff. Its lock guards the mixer, which it reads from.
pa_threaded_mainloop* loop = nullptr;
Mixer mixer;

// Holds the connection's lock for as long as it lives.
class Locked {
 public:
  Locked() { pa_threaded_mainloop_lock(loop); }
  ~Locked() { pa_threaded_mainloop_unlock(loop); }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;
};

// One stream to the sound server, fed from the mixer whenever the server asks.
class Output {
 public:
  Output() = default;
  ~Output() { Close(); }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  // Connects and starts the stream; false, with nothing left open, where no server takes it.
  bool Open() {
    const pa_sample_spec format{PA_SAMPLE_S16LE, SoundFile::SampleRate, 1};
    const auto bytes = [&](int ms) {
      return static_cast<std::uint32_t>(pa_usec_to_bytes(ms * 1000ULL, &format));
    };
    const Locked locked;
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop), "Quinmora");
    if (!context_) return false;
    pa_context_set_state_callback(context_, &Output::Changed<pa_context>, nullptr);
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        !WaitUntil([&] { return pa_context_get_state(context_) == PA_CONTEXT_READY; })) {
      Close();
      return false;
    }

    stream_ = pa_stream_new(context_, "Quinmora", &format, nullptr);
    if (!stream_) {
      Close();
      return false;
    }
    pa_stream_set_state_callback(stream_, &Output::Changed<pa_stream>, nullptr);
    pa_stream_set_write_callback(stream_, &Output::Feed, nullptr);
    const pa_buffer_attr buffer{.maxlength = static_cast<std::uint32_t>(-1),
                                .tlength = bytes(BufferMilliseconds),
                                .prebuf = static_cast<std::uint32_t>(-1),
                                .minreq = bytes(RefillMilliseconds),
                                .fragsize = static_cast<std::uint32_t>(-1)};
    const int connected =
        pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr);
    if (connected < 0 || !WaitUntil([&] { return pa_stream_get_state(stream_) == PA_STREAM_READY; })) {
      Close();
      return false;
    }
    if (const pa_buffer_attr* granted = pa_stream_get_buffer_attr(stream_)) {
      qCDebug(soundLog) << "stream of" << pa_bytes_to_usec(granted->tlength, &format) / 1000
                        << "ms, refilled by" << pa_bytes_to_usec(granted->minreq, &format) / 1000 << "ms";
    }
    return true;
  }

  // The server has dropped the stream or the connection, or has ended.
  bool Lost() const {
    const Locked locked;
    return !Good();
  }

 private:
  bool Good() const {
    return PA_CONTEXT_IS_GOOD(pa_context_get_state(context_)) &&
           (!stream_ || PA_STREAM_IS_GOOD(pa_stream_get_state(stream_)));
  }

  // Waits with the lock held, as the connection's thread reports each change, until `done`, or until it
  // cannot come or a server that does not answer has had long enough.
  template <typename Done>
  bool WaitUntil(Done done) {
    const pa_usec_t deadline = pa_rtclock_now() + AnswerMilliseconds * PA_USEC_PER_MSEC;
    pa_time_event* alarm = pa_context_rttime_new(context_, deadline, &Output::TimeUp, nullptr);
    while (!done() && Good() && pa_rtclock_now() < deadline) pa_threaded_mainloop_wait(loop);
    if (alarm) pa_threaded_mainloop_get_api(loop)->time_free(alarm);
    return done();
  }

  void Close() {
    const Locked locked;
    if (stream_) {
      pa_stream_set_state_callback(stream_, nullptr, nullptr);
      pa_stream_set_write_callback(stream_, nullptr, nullptr);
      pa_stream_disconnect(stream_);
      pa_stream_unref(stream_);
      stream_ = nullptr;
    }
    if (context_) {
      pa_context_set_state_callback(context_, nullptr, nullptr);
      pa_context_disconnect(context_);
      pa_context_unref(context_);
      context_ = nullptr;
    }
  }

  template <typename Any>
  static void Changed(Any*, void*) {
    pa_threaded_mainloop_signal(loop, 0);
  }
  static void TimeUp(pa_mainloop_api*, pa_time_event*, const struct timeval*, void*) {
    pa_threaded_mainloop_signal(loop, 0);
  }

  // On the connection's thread, which holds the lock: mixes what the server asks for into its own memory.
  static void Feed(pa_stream* stream, std::size_t bytes, void*) {
    while (bytes >= sizeof(std::int16_t)) {
      void* memory = nullptr;
      std::size_t size = bytes;
      if (pa_stream_begin_write(stream, &memory, &size) < 0 || !memory) return;
      size -= size % sizeof(std::int16_t);
      if (size == 0) {
        pa_stream_cancel_write(stream);
        return;
      }
      mixer.Mix({static_cast<std::int16_t*>(memory), size / sizeof(std::int16_t)});
      if (pa_stream_write(stream, memory, size, nullptr, 0, PA_SEEK_RELATIVE) < 0) return;
      bytes -= size;
    }
  }

  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
};

std::unique_ptr<Output> output;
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
  if (!loop || music.empty()) return;
  std::optional<SoundFile::Stream> piece = SoundFile::Stream::Open(FileOf(music).toStdString());
  if (!piece) qCWarning(soundLog) << "No music at" << FileOf(music);
  const Locked locked;
  mixer.PlayMusic(std::move(piece));
}

bool Connect() {
  auto opened = std::make_unique<Output>();
  output = opened->Open() ? std::move(opened) : nullptr;
  return output != nullptr;
}

// A stream that the sound server dropped is opened again, where the music stood, when the next sound wants
// it.
bool Playing() { return loop && ((output && !output->Lost()) || Connect()); }

}  // namespace

void TurnOn() {
  if (loop) return;
  loop = pa_threaded_mainloop_new();
  if (!loop) return;
  // Without a sound server at the start, the game stays silent.
  if (pa_threaded_mainloop_start(loop) < 0 || !Connect()) return TurnOff();
  {
    const Locked locked;
    mixer.MuteMusic(musicMuted);
  }
  StartMusic();
}

void TurnOff() {
  if (!loop) return;
  output.reset();
  pa_threaded_mainloop_stop(loop);
  pa_threaded_mainloop_free(loop);
  loop = nullptr;
  mixer.Clear();
}

void PlayEffect(std::string_view path) {
  Signals::SoundPlayed(path);
  qCDebug(soundLog).noquote() << "effect" << QByteArrayView(path.data(), std::ssize(path));
  if (!Playing()) return;
  const Mixer::Clip& clip = ClipOf(path);
  const Locked locked;
  mixer.PlayEffect(clip);
}

void StartLoop(std::string_view path) {
  Signals::SoundPlayed(path);
  qCDebug(soundLog).noquote() << "loop" << QByteArrayView(path.data(), std::ssize(path));
  if (!Playing()) return;
  const Mixer::Clip& clip = ClipOf(path);
  const Locked locked;
  mixer.StartLoop(clip);
}

void StopLoops() {
  if (!loop) return;
  const Locked locked;
  mixer.StopLoops();
}

void PlayMusic(std::string_view path) {
  if (music == path) return;
  music = path;
  if (Playing()) StartMusic();
}

const std::string& Music() { return music; }

void MuteMusic(bool muted) {
  musicMuted = muted;
  if (!loop) return;
  const Locked locked;
  mixer.MuteMusic(muted);
}

bool IsMusicMuted() { return musicMuted; }

}  // namespace Audio
