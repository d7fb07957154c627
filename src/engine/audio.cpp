#include "engine/audio.h"

#include <pulse/pulseaudio.h>
#include <sys/stat.h>

#include <QLoggingCategory>
#include <QString>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/mixer.h"
#include "engine/qt/resources.h"

// "quinmora.sound.debug=true" in QT_LOGGING_RULES logs every effect as it starts, for the sound trial.
Q_LOGGING_CATEGORY(soundLog, "quinmora.sound", QtWarningMsg)

namespace Audio {
namespace {

// What the sound server holds of each stream. The server asks for more once half of it has played, and the
// mix is made then, on the connection's own thread, so that the game's thread never waits for the sound, and
// a long frame does not starve it. The effects' is long enough to ride over a slow moment and short enough
// that a click follows the finger. Once no effect has played for as long as it holds, so that all of it is
// silence, the server is asked to hold a second of silence and to ask for more only twice a second; the first
// effect to start asks for the short stream back and is written over that silence a moment after what is
// playing, once the server has it: it is heard at once, and the stream keeps playing, since a stream that
// stops and starts again comes back later each time where the server converts its rate. The music's is long,
// so that the sect view left alone refills it once a second; a change of the piece or of its switch is heard
// at once all the same, since what the server holds of the music is then dropped.
struct Buffer {
  int Milliseconds;
  int RefillMilliseconds;
};
constexpr Buffer EffectsBuffer{100, 50};
constexpr Buffer QuietEffectsBuffer{1000, 500};
constexpr int WakeMilliseconds = 10;
constexpr Buffer MusicBuffer{2000, 1000};
// A server that has not taken the stream by then is given up on, and tried again later: it can accept the
// connection and never answer.
constexpr pa_usec_t AnswerTime = 2 * PA_USEC_PER_SEC;
// After each failure the next try waits twice as long, so that a server that is gone costs nothing, and one
// that comes back, or gains a device to play on, is heard again within the wait.
constexpr pa_usec_t FirstRetry = PA_USEC_PER_SEC;
constexpr pa_usec_t LastRetry = 32 * PA_USEC_PER_SEC;

// The connection's thread, from TurnOn to TurnOff. Its lock guards the mixer, which it reads from, and the
// connection, which lives on that thread alone: the game's thread never waits for the server.
pa_threaded_mainloop* loop = nullptr;
Mixer mixer;
// Whether a stream takes what is mixed; an effect started while none does is not kept for later.
std::atomic<bool> audible = false;

// Holds the connection's lock for as long as it lives.
class Locked {
 public:
  Locked() { pa_threaded_mainloop_lock(loop); }
  ~Locked() { pa_threaded_mainloop_unlock(loop); }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;
};

// Two streams to the sound server, fed from the mixer whenever the server asks, and opened again after any
// failure. Every call but Close is made with the lock held, and all but Wake and DropMusic on the
// connection's thread, by its events.
namespace Connection {

const pa_sample_spec Format{PA_SAMPLE_S16LE, SoundFile::SampleRate, 1};

pa_context* context = nullptr;
pa_stream* effects = nullptr;
pa_stream* music = nullptr;
bool effectsIdle = false;        // what the server holds of the effects is silence, and it holds a second
std::size_t quietBytes = 0;      // of silence written to the effects since the last effect
pa_operation* waking = nullptr;  // the effects' short stream asked back, until the server has it
pa_time_event* timer = nullptr;  // the end of the wait for an answer, or for the next try
pa_usec_t retry = FirstRetry;
bool failed = false;  // and waiting for the next try

std::uint32_t Bytes(int milliseconds) {
  return static_cast<std::uint32_t>(pa_usec_to_bytes(milliseconds * PA_USEC_PER_MSEC, &Format));
}

pa_mainloop_api* Api() { return pa_threaded_mainloop_get_api(loop); }

void StopTimer() {
  if (timer) Api()->time_free(timer);
  timer = nullptr;
}

void Silence(pa_stream* stream) {
  if (!stream) return;
  pa_stream_set_state_callback(stream, nullptr, nullptr);
  pa_stream_set_write_callback(stream, nullptr, nullptr);
}

// The effects' short stream is no longer asked back: the stream is going.
void StopWaking() {
  if (!waking) return;
  pa_operation_cancel(waking);
  pa_operation_unref(std::exchange(waking, nullptr));
}

void Release(pa_stream*& stream) {
  if (!stream) return;
  Silence(stream);
  pa_stream_disconnect(stream);
  pa_stream_unref(stream);
  stream = nullptr;
}

// Lets go of the connection that failed, or of the one that plays; nothing of it calls back after.
void Release() {
  StopWaking();
  Release(effects);
  Release(music);
  effectsIdle = false;
  quietBytes = 0;
  if (context) {
    pa_context_set_state_callback(context, nullptr, nullptr);
    pa_context_disconnect(context);
    pa_context_unref(context);
    context = nullptr;
  }
}

// Once the connection's thread has ended.
void Close() {
  StopTimer();
  Release();
  audible = false;
  failed = false;
  retry = FirstRetry;
}

void Try();

void Retried(pa_mainloop_api*, pa_time_event*, const struct timeval*, void*) {
  StopTimer();
  Try();
}

// The connection is silenced at once and let go of at the next try, since a failure is often reported from
// within the server's own calls, which still use it.
void Failed(const char* what, int cause = PA_OK) {
  if (failed) return;
  failed = true;
  audible = false;
  StopTimer();
  StopWaking();
  Silence(effects);
  Silence(music);
  if (context) pa_context_set_state_callback(context, nullptr, nullptr);
  if (cause == PA_OK && context) cause = pa_context_errno(context);
  qCDebug(soundLog).noquote() << QString("the sound server %1 (%2); tried again in %3 ms")
                                     .arg(what, pa_strerror(cause))
                                     .arg(retry / PA_USEC_PER_MSEC);
  if (context) {
    timer = pa_context_rttime_new(context, pa_rtclock_now() + retry, &Retried, nullptr);
  } else {
    timeval at{};
    timer = Api()->time_new(Api(), pa_timeval_add(pa_gettimeofday(&at), retry), &Retried, nullptr);
  }
  retry = std::min(retry * 2, LastRetry);
}

void TimedOut(pa_mainloop_api*, pa_time_event*, const struct timeval*, void*) {
  Failed("did not answer", PA_ERR_TIMEOUT);
}

bool IsReady(pa_stream* stream) { return stream && pa_stream_get_state(stream) == PA_STREAM_READY; }

// Hands the server up to `size` bytes of the mix, placed as `seek` says, and leaves in `size` what it gave.
bool Write(pa_stream* to, std::size_t& size, bool (*mix)(std::span<std::int16_t>), std::int64_t offset = 0,
           pa_seek_mode_t seek = PA_SEEK_RELATIVE) {
  void* memory = nullptr;
  if (pa_stream_begin_write(to, &memory, &size) < 0 || !memory) return false;
  size -= size % sizeof(std::int16_t);
  if (size == 0 || !mix({static_cast<std::int16_t*>(memory), size / sizeof(std::int16_t)})) {
    pa_stream_cancel_write(to);
    return false;
  }
  return pa_stream_write(to, memory, size, nullptr, offset, seek) >= 0;
}

bool MixMusic(std::span<std::int16_t> out) {
  mixer.MixMusic(out);
  return true;
}
bool MixEffects(std::span<std::int16_t> out) { return mixer.MixEffects(out); }
bool MixSilence(std::span<std::int16_t> out) {
  std::ranges::fill(out, 0);
  return true;
}

pa_buffer_attr Attributes(Buffer size) {
  return {.maxlength = static_cast<std::uint32_t>(-1),
          .tlength = Bytes(size.Milliseconds),
          .prebuf = static_cast<std::uint32_t>(-1),
          .minreq = Bytes(size.RefillMilliseconds),
          .fragsize = static_cast<std::uint32_t>(-1)};
}

// Asks the server to hold `size` of the effects from now on; `done` is called once it does.
pa_operation* Resize(Buffer size, pa_stream_success_cb_t done) {
  const pa_buffer_attr buffer = Attributes(size);
  return pa_stream_set_buffer_attr(effects, &buffer, done, nullptr);
}

// Mixes what the server asks for into its own memory. Once no effect has played for as long as the effects'
// stream holds, so that all of it is silence, the server is asked to hold a second of it, and asks for more
// only as half of that has played. Until it holds the short stream again after an effect has started, it is
// given silence, and the effect waits for `Woken`.
void Feed(pa_stream* to, std::size_t bytes, void*) {
  const bool silent = to == effects && (mixer.Voices() == 0 || waking);
  if (silent && !effectsIdle && !waking && quietBytes >= Bytes(EffectsBuffer.Milliseconds)) {
    effectsIdle = true;
    if (pa_operation* resizing = Resize(QuietEffectsBuffer, nullptr)) pa_operation_unref(resizing);
  }
  if (to == effects && !silent) quietBytes = 0;
  const auto mix = silent ? MixSilence : to == music ? MixMusic : MixEffects;
  while (bytes >= sizeof(std::int16_t)) {
    std::size_t size = bytes;
    if (!Write(to, size, mix)) return;
    bytes -= size;
    if (silent) quietBytes += size;
  }
}

// What has started is written over the silence from a moment after what the server plays now, so that it is
// heard at once.
void WriteOverSilence() {
  quietBytes = 0;
  std::size_t size = Bytes(EffectsBuffer.Milliseconds);
  Write(effects, size, MixEffects, Bytes(WakeMilliseconds), PA_SEEK_RELATIVE_ON_READ);
}

// The server holds the effects' short stream again. Written before it did, the effect would have set it
// asking for a second of the mix at once, and the next effect would wait for that.
void Woken(pa_stream*, int, void*) {
  pa_operation_unref(std::exchange(waking, nullptr));
  WriteOverSilence();
}

// An effect or a loop has started. If the effects' stream holds only silence, the server is asked for the
// short stream back, and the effect is written over the silence once it has it.
void Wake() {
  if (!effectsIdle || !IsReady(effects)) return;
  effectsIdle = false;
  waking = Resize(EffectsBuffer, &Woken);
  if (!waking) WriteOverSilence();
}

// What the server holds of the music was mixed before the piece or its switch changed; it asks for it anew.
void DropMusic() {
  if (!IsReady(music)) return;
  if (pa_operation* dropping = pa_stream_flush(music, nullptr, nullptr)) pa_operation_unref(dropping);
}

void StreamChanged(pa_stream* changed, void*) {
  switch (pa_stream_get_state(changed)) {
    case PA_STREAM_READY:
      if (changed == effects) audible = true;
      if (!IsReady(effects) || !IsReady(music)) return;
      StopTimer();
      retry = FirstRetry;
      for (pa_stream* stream : {effects, music}) {
        if (const pa_buffer_attr* granted = pa_stream_get_buffer_attr(stream)) {
          qCDebug(soundLog) << (stream == music ? "music" : "effects") << "stream of"
                            << pa_bytes_to_usec(granted->tlength, &Format) / PA_USEC_PER_MSEC
                            << "ms, refilled by"
                            << pa_bytes_to_usec(granted->minreq, &Format) / PA_USEC_PER_MSEC << "ms";
        }
      }
      return;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED: return Failed("dropped a stream");
    default: return;
  }
}

bool OpenStream(pa_stream*& stream, const char* name, Buffer size) {
  stream = pa_stream_new(context, name, &Format, nullptr);
  if (!stream) return false;
  pa_stream_set_state_callback(stream, &StreamChanged, nullptr);
  pa_stream_set_write_callback(stream, &Feed, nullptr);
  const pa_buffer_attr buffer = Attributes(size);
  return pa_stream_connect_playback(stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) >=
         0;
}

void OpenStreams() {
  if (!OpenStream(effects, "Quinmora effects", EffectsBuffer) ||
      !OpenStream(music, "Quinmora music", MusicBuffer))
    Failed("refused a stream");
}

void ContextChanged(pa_context*, void*) {
  switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY: return OpenStreams();
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED: return Failed(effects ? "ended" : "could not be reached");
    default: return;
  }
}

// The files that the client library reads as it connects, on this thread and with its lock held: its settings
// as the connection is made, and the cookie that it shows the server once connected, each looked for in these
// places in turn. A pipe in any of them could hold the thread, and every call of the game that takes the
// lock, for ever; while there is one, the server is not asked.
std::optional<std::string> PipeInTheWay() {
  const auto variable = [](const char* name) -> std::string {
    const char* value = std::getenv(name);
    return value ? value : "";
  };
  const std::string home = variable("HOME");
  std::string settings = variable("PULSE_CONFIG_PATH");
  if (settings.empty()) {
    const std::string own = variable("XDG_CONFIG_HOME");
    settings = (own.empty() ? home + "/.config" : own) + "/pulse";
  }
  for (const std::string& path : {variable("PULSE_CLIENTCONFIG"), settings + "/client.conf",
                                  home + "/.pulse/client.conf", std::string("/etc/pulse/client.conf"),
                                  variable("PULSE_COOKIE"), settings + "/cookie", home + "/.pulse-cookie"}) {
    struct stat status {};
    if (!path.empty() && stat(path.c_str(), &status) == 0 && S_ISFIFO(status.st_mode)) return path;
  }
  return std::nullopt;
}

void Try() {
  Release();
  failed = false;
  if (const auto pipe = PipeInTheWay())
    return Failed(("was not asked, since a pipe stands at " + *pipe).c_str(), PA_ERR_IO);
  context = pa_context_new(Api(), "Quinmora");
  if (!context) return Failed("could not be asked");
  pa_context_set_state_callback(context, &ContextChanged, nullptr);
  timer = pa_context_rttime_new(context, pa_rtclock_now() + AnswerTime, &TimedOut, nullptr);
  // A failure may have been reported from within the call already; it counts once.
  if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
    Failed("could not be reached");
}

void Start(pa_mainloop_api* api, pa_defer_event* start, void*) {
  api->defer_free(start);
  Try();
}

}  // namespace Connection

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

// The music waits in the mixer while no stream takes it, and goes on from where it stood when one does.
void StartMusic() {
  if (!loop || music.empty()) return;
  std::optional<SoundFile::Stream> piece = SoundFile::Stream::Open(FileOf(music).toStdString());
  if (!piece) qCWarning(soundLog) << "No music at" << FileOf(music);
  const Locked locked;
  mixer.PlayMusic(std::move(piece));
  Connection::DropMusic();
}

}  // namespace

void TurnOn() {
  if (loop) return;
  loop = pa_threaded_mainloop_new();
  if (!loop) return;
  // The first try is made on the connection's thread as it starts.
  if (!Connection::Api()->defer_new(Connection::Api(), &Connection::Start, nullptr) ||
      pa_threaded_mainloop_start(loop) < 0) {
    pa_threaded_mainloop_free(loop);
    loop = nullptr;
    return;
  }
  {
    const Locked locked;
    mixer.MuteMusic(musicMuted);
  }
  StartMusic();
}

void TurnOff() {
  if (!loop) return;
  // The thread is only ever busy for a moment: it never waits for the server either.
  pa_threaded_mainloop_stop(loop);
  Connection::Close();
  pa_threaded_mainloop_free(loop);
  loop = nullptr;
  mixer.Clear();
}

void PlayEffect(std::string_view path) {
  Signals::SoundPlayed(path);
  qCDebug(soundLog).noquote() << "effect" << QByteArrayView(path.data(), std::ssize(path));
  if (!loop || !audible) return;
  const Mixer::Clip& clip = ClipOf(path);
  const Locked locked;
  mixer.PlayEffect(clip);
  Connection::Wake();
}

// A loop lasts until it is stopped, so one started while nothing is heard is heard once the sound comes back.
void StartLoop(std::string_view path) {
  Signals::SoundPlayed(path);
  qCDebug(soundLog).noquote() << "loop" << QByteArrayView(path.data(), std::ssize(path));
  if (!loop) return;
  const Mixer::Clip& clip = ClipOf(path);
  const Locked locked;
  mixer.StartLoop(clip);
  Connection::Wake();
}

void StopLoops() {
  if (!loop) return;
  const Locked locked;
  mixer.StopLoops();
}

void PlayMusic(std::string_view path) {
  if (music == path) return;
  music = path;
  StartMusic();
}

const std::string& Music() { return music; }

void MuteMusic(bool muted) {
  if (std::exchange(musicMuted, muted) == muted) return;
  if (!loop) return;
  const Locked locked;
  mixer.MuteMusic(muted);
  Connection::DropMusic();
}

bool IsMusicMuted() { return musicMuted; }

}  // namespace Audio
