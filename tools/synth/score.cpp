/*
 * Turns the text notation into a list of timed notes. ReadScore feeds one line at a time to a
 * single Reader, which keeps tempo, section start and phrases from line to line, so a setting
 * affects only the lines after it. An instrument line has its phrases expanded, then each word
 * goes through Play, TakeNote and Add, which appends to the cues. Parsers consume text from the
 * front of a shared view, and whatever they leave over is an error.
 */
#include "synth/score.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "core/random.h"

namespace Synth {
namespace {

constexpr double BeatsPerBar = 4;
constexpr double SlideSeconds = 0.11;
constexpr double TremoloSeconds = 0.08;
constexpr double StrumSeconds = 0.022;

// Removes `mark` from the front of `text`, if it is there.
bool Take(std::string_view& text, char mark) {
  if (!text.starts_with(mark)) return false;
  text.remove_prefix(1);
  return true;
}

// The index in Semitones is the distance from C, the dots being the sharps. A4 gives 9 and octave
// 4, hence 440 Hz; C4 gives 440 * 2^(-9/12), about 261.6 Hz.
double TakePitch(std::string_view& text) {
  constexpr std::string_view Semitones = "C.D.EF.G.A.B";
  if (text.empty() || text[0] < 'A' || text[0] > 'G') throw std::runtime_error("expected a pitch");
  int semitone = static_cast<int>(Semitones.find(text[0]));
  text.remove_prefix(1);
  if (Take(text, '#')) ++semitone;
  for (int octave = 1; octave <= 8; ++octave) {
    if (Take(text, static_cast<char>('0' + octave)))
      return 440 * std::exp2(octave - 4 + (semitone - 9) / 12.0);
  }
  throw std::runtime_error("expected an octave");
}

double ReadNumber(std::istream& words) {
  double number = 0;
  if (!(words >> number)) throw std::runtime_error("expected a number");
  return number;
}

double ReadPositive(std::istream& words) {
  const double number = ReadNumber(words);
  if (number <= 0) throw std::runtime_error("expected a number above zero");
  return number;
}

std::string ReadWord(std::istream& words) {
  std::string word;
  if (!(words >> word)) throw std::runtime_error("expected a name");
  return word;
}

class Reader {
 public:
  void ReadLine(std::istream& words) {
    std::string command;
    if (!(words >> command) || command.starts_with('#')) return;
    if (command == "tempo") {
      beat_seconds_ = 60 / ReadPositive(words);
    } else if (command == "loop") {
      // Uses the tempo read so far: after "tempo 120", "loop 8" gives 8 * 4 * 0.5 = 16 seconds.
      score_.LoopSeconds = ReadPositive(words) * BeatsPerBar * beat_seconds_;
    } else if (command == "room") {
      score_.Room = ReadNumber(words);
    } else if (command == "loudness") {
      score_.Loudness = ReadNumber(words);
    } else if (command == "from") {
      // Bars count from 1, so "from 5" starts at beat 16.
      section_beat_ = (ReadPositive(words) - 1) * BeatsPerBar;
    } else if (command == "phrase") {
      auto& phrase = phrases_[ReadWord(words)];
      // Phrases are expanded when defined, so extending one later leaves phrases already built
      // from it unchanged. Repeating a name appends to it.
      for (const std::string& word : Expand(words)) phrase.push_back(word);
    } else if (const Instrument player = FindInstrument(command)) {
      // Each instrument line starts afresh at the section's beat with one-beat notes, so
      // consecutive lines sound together.
      voice_ = {.Player = player, .Gain = ReadPositive(words), .Beat = section_beat_};
      for (const std::string& word : Expand(words)) Play(word);
    } else {
      throw std::runtime_error("unknown command " + command);
    }
  }

  const Score& Result() const { return score_; }

 private:
  struct Voice {
    Instrument Player;
    double Gain;
    double Beat;
    double NoteBeats = 1;
  };

  std::vector<std::string> Expand(std::istream& words) const {
    std::vector<std::string> expanded;
    for (std::string word; words >> word;) {
      if (const auto phrase = phrases_.find(word); phrase != phrases_.end()) {
        expanded.insert(expanded.end(), phrase->second.begin(), phrase->second.end());
      } else {
        expanded.push_back(word);
      }
    }
    return expanded;
  }

  void Play(const std::string& word) {
    if (word == "|") {
      // The remainder is taken to the nearest bar, so rounding errors just below or above a bar
      // line both pass.
      if (std::abs(std::remainder(voice_.Beat, BeatsPerBar)) < 1e-6) return;
      throw std::runtime_error("a bar line falls on beat " + std::to_string(voice_.Beat));
    }
    const std::size_t colon = word.find(':');
    if (colon != std::string::npos) {
      std::istringstream length(word.substr(colon + 1));
      // The length stays in force for the following words until another is given.
      voice_.NoteBeats = ReadPositive(length);
    }
    std::string_view chord = std::string_view(word).substr(0, colon);
    if (!Take(chord, '-')) {
      double start = voice_.Beat * beat_seconds_;
      // Notes of a chord start 22 ms apart, but the beat advances only once, after the last.
      do {
        TakeNote(chord, start);
        start += StrumSeconds;
      } while (Take(chord, '+'));
    }
    if (!chord.empty()) throw std::runtime_error("cannot read " + word);
    voice_.Beat += voice_.NoteBeats;
  }

  void TakeNote(std::string_view& text, double start) {
    Note note{.Length = voice_.NoteBeats * beat_seconds_};
    note.From = note.To = TakePitch(text);
    if (Take(text, '/')) {
      note.To = TakePitch(text);
      note.GlideStart = SlideSeconds / 4;
      note.GlideLength = SlideSeconds;
    } else if (Take(text, '>')) {
      note.To = TakePitch(text);
      // A one-second note holds for 0.2 s, then glides for 0.35 s.
      note.GlideStart = std::min(note.Length * 0.2, 0.3);
      note.GlideLength = std::min(note.Length * 0.5, 0.35);
    }
    // Marks are accepted only in this order; "*~" leaves the "~" unread and Play rejects the word.
    note.Vibrato = Take(text, '~');
    const bool tremolo = Take(text, '*');
    if (Take(text, '!')) note.Force = 1.35;
    if (Take(text, '?')) note.Force = 0.55;
    if (tremolo) return AddTremolo(note, start);
    Add(note, start);
  }

  // The finger's back stroke is the weaker one, and the whole run swells towards its middle.
  void AddTremolo(const Note& note, double start) {
    // A one-second note gets 12 strokes, spread evenly over its length. Pitch moves in steps from
    // one stroke to the next, so the note's own glide and vibrato are not passed on.
    const int strokes = std::max(2, static_cast<int>(note.Length / TremoloSeconds));
    for (int i = 0; i < strokes; ++i) {
      const double share = static_cast<double>(i) / strokes;
      const double pitch = std::lerp(note.From, note.To, share);
      // The swell factor runs from 0.8 at the start to 1.1 halfway; the first stroke stands
      // outside it as the accent.
      const double force = i == 0 ? 0.85 : (i % 2 ? 0.4 : 0.5) * (0.8 + 1.2 * share * (1 - share));
      Add({.Length = TremoloSeconds, .Force = note.Force * force, .From = pitch, .To = pitch},
          start + share * note.Length);
    }
  }

  // No hand plays two notes quite alike.
  void Add(Note note, double start) {
    note.Force *= Random::Range(0.92f, 1.05f);
    // Cues stay in reading order, not sorted by start time.
    score_.Cues.push_back(
        {start + Random::Range(0.0f, 0.006f), voice_.Gain * note.Force, voice_.Player, note});
  }

  Score score_;
  std::map<std::string, std::vector<std::string>> phrases_;
  double beat_seconds_ = 1;
  double section_beat_ = 0;
  Voice voice_{};
};

}  // namespace

Score ReadScore(std::istream& text) {
  Reader reader;
  std::string line;
  for (int number = 1; std::getline(text, line); ++number) {
    std::istringstream words(line);
    try {
      reader.ReadLine(words);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
    }
  }
  if (reader.Result().Cues.empty()) throw std::runtime_error("no notes");
  return reader.Result();
}

}  // namespace Synth
