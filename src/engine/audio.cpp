#include "engine/audio.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

#include <deque>
#include <map>
#include <memory>

#include "engine/qt/resources.h"

namespace Audio {
namespace {

constexpr std::size_t VoicesPerEffect = 3;

bool audible = false;
std::map<std::string, std::deque<std::unique_ptr<QSoundEffect>>, std::less<>> effects;
std::map<std::string, std::unique_ptr<QSoundEffect>, std::less<>> loops;
std::unique_ptr<QSoundEffect> musicVoice;
std::string music;
bool musicMuted = false;

std::unique_ptr<QSoundEffect> NewVoice(std::string_view path, int loopCount) {
  auto voice = std::make_unique<QSoundEffect>();
  voice->setSource(QUrl::fromLocalFile(Resources::File(std::string(path) + ".wav")));
  voice->setLoopCount(loopCount);
  return voice;
}

void StartMusic() {
  if (!audible || music.empty()) return;
  musicVoice = NewVoice(music, QSoundEffect::Infinite);
  musicVoice->setMuted(musicMuted);
  musicVoice->play();
}

}  // namespace

void TurnOn() {
  audible = !QMediaDevices::defaultAudioOutput().isNull();
  StartMusic();
}

void TurnOff() {
  audible = false;
  effects.clear();
  loops.clear();
  musicVoice.reset();
}

void PlayEffect(std::string_view path) {
  Signals::SoundPlayed(path);
  if (!audible) return;
  // The voices take turns, so the one that is cut short is always the oldest.
  auto& voices = effects[std::string(path)];
  if (voices.empty() || (voices.front()->isPlaying() && voices.size() < VoicesPerEffect)) {
    voices.push_back(NewVoice(path, 1));
  } else {
    voices.push_back(std::move(voices.front()));
    voices.pop_front();
    voices.back()->stop();
  }
  voices.back()->play();
}

void StartLoop(std::string_view path) {
  Signals::SoundPlayed(path);
  if (!audible) return;
  auto& voice = loops[std::string(path)];
  if (!voice) voice = NewVoice(path, QSoundEffect::Infinite);
  if (!voice->isPlaying()) voice->play();
}

void StopLoops() {
  for (const auto& [path, voice] : loops) voice->stop();
}

void PlayMusic(std::string_view path) {
  if (music == path) return;
  music = path;
  StartMusic();
}

const std::string& Music() { return music; }

void MuteMusic(bool muted) {
  musicMuted = muted;
  if (musicVoice) musicVoice->setMuted(muted);
}

bool IsMusicMuted() { return musicMuted; }

}  // namespace Audio
