/*
 * Renders a score, given as named settings, into a 16-bit mono WAV. synthesise plays melody and
 * chords into one Recording, both from beat zero, and play adds each note to the samples already
 * there. After that the order matters: addHall needs all the notes, loopAt must fold in the echoes
 * too, and wav scales the finished sum by its peak.
 */
#include "tools/content/Synth.h"

#include <numbers>

#include "tools/content/Catalogue.h"

namespace content {
namespace {

constexpr int kRate = 22050;
constexpr double kTau = 2 * std::numbers::pi;
constexpr double kTailSeconds = 1.6;

/// An instrument, as a few partials that die away; the higher ones sooner.
struct Voice {
    // Seconds until full loudness. play divides by this and by release, so neither may be zero.
    double attack;
    /// Per second.
    double decay;
    /// How long it rings on after its note, in seconds.
    double release;
    std::vector<std::pair<double, double>> partials;
    // The share of its frequency by which a note sways, five times a second: 0.004 moves 440 Hz by
    // about 1.8 Hz either way.
    double vibrato = 0;
    /// The share of noise, for knocks and weather.
    double noise = 0;
};

const std::map<std::string, Voice> kVoices = {
    {"box", {0.002, 3.0, 1.2, {{1, 1}, {2, 0.12}, {4, 0.25}}}},
    {"bell", {0.002, 2.2, 1.4, {{1, 1}, {2.01, 0.5}, {2.76, 0.3}, {5.4, 0.12}}}},
    {"harp", {0.004, 2.6, 0.8, {{1, 1}, {2, 0.4}, {3, 0.18}, {4, 0.06}}}},
    {"piano", {0.004, 1.5, 0.3, {{1, 1}, {2, 0.5}, {3, 0.22}, {4, 0.14}, {5, 0.05}}}},
    {"flute", {0.06, 0.25, 0.15, {{1, 0.8}, {2, 0.2}, {3, 0.07}}, 0.004}},
    {"strings", {0.35, 0.1, 0.5, {{1, 0.7}, {1.004, 0.5}, {2, 0.3}, {3.006, 0.16}, {4, 0.08}}, 0.002}},
    {"horn", {0.03, 0.5, 0.2, {{1, 0.7}, {2, 0.55}, {3, 0.35}, {4, 0.2}, {5, 0.1}}, 0.002}},
    {"wood", {0.001, 28, 0.1, {{1, 1}, {2.3, 0.4}}, 0, 0.5}},
    {"wind", {0.5, 0.2, 0.6, {}, 0, 1}},
};

/// "c4" is middle C, 60; "f#5" and "bb3" have accidentals.
int pitchOf(const std::string& name) {
    // The place in the string is the number of semitones above C, with blanks for the black keys:
    // g is at 7.
    const std::size_t letter = std::string_view("c d ef g a b").find(static_cast<char>(std::tolower(name.at(0))));
    if (letter == std::string::npos) throw std::runtime_error("\"" + name + "\" is not a note.");
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const char octave = name[accidental == 0 ? 1 : 2];
    // Without a digit the octave is 3, as in most chord names: f#5 gives 12 * 6 + 5 + 1 = 78, and
    // am gives 12 * 4 + 9 = 57.
    return 12 * ((std::isdigit(octave) ? octave - '0' : 3) + 1) + static_cast<int>(letter) + accidental;
}

class Recording {
public:
    explicit Recording(double beatSeconds) : beatSeconds_(beatSeconds) {}

    void play(const Voice& voice, int pitch, double beat, double beats, double loudness) {
        const double frequency = 440 * std::exp2((pitch - 69) / 12.0);
        const double held = beats * beatSeconds_;
        // A note rings past its beats by the release and may overlap the next, so samples are
        // added up and the buffer never shrinks here.
        const std::size_t first = beat * beatSeconds_ * kRate, count = (held + voice.release) * kRate;
        samples_.resize(std::max(samples_.size(), first + count));
        double hiss = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double phase = kTau * frequency * t + voice.vibrato * frequency / 5 * std::sin(kTau * 5 * t);
            const double fading = std::exp(-voice.decay * t);
            // Smooths the noise, less so for higher notes: at middle C each sample moves about 7
            // percent of the way to the new value, from 3675 Hz on the whole way.
            hiss = std::lerp(hiss, nextNoise(), std::min(1.0, 6 * frequency / kRate));
            double value = voice.noise * hiss * 3;
            for (const auto& [ratio, level] : voice.partials) {
                // Partials above half the rate would come out as false lower tones. Ratios over
                // 2.5 are multiplied by fading here and again below, so they die away twice as
                // fast.
                if (ratio * frequency < kRate / 2)
                    value += level * std::sin(phase * ratio) * (ratio > 2.5 ? fading : 1);
            }
            // Rises over the attack, then falls from 1 where the beats end to 0 where the release
            // ends, so that the note does not break off with a click.
            const double gate =
                std::min(t / voice.attack, 1.0) * std::min((held + voice.release - t) / voice.release, 1.0);
            samples_[first + i] += static_cast<float>(value * fading * gate * loudness);
        }
    }

    /// A few echoes make the room.
    void addHall() {
        const std::vector<float> dry = samples_;
        samples_.resize(dry.size() + kTailSeconds * kRate);
        for (const std::size_t delay : {1117, 1493, 1949, 2521}) {
            std::vector<float> echo(samples_.size());
            for (std::size_t i = delay; i < echo.size(); ++i) {
                // Each repeat has 0.62 of the one before. The longest delay fits about 14 repeats
                // into the tail, which brings it down to roughly a thousandth.
                echo[i] = 0.62f * (echo[i - delay] + (i - delay < dry.size() ? dry[i - delay] : 0));
                samples_[i] += 0.11f * echo[i];
            }
        }
    }

    /// What rings on past the end is heard at the start.
    void loopAt(double beats) {
        // At least one sample, since the remainder below must not divide by zero. With a length of
        // 1000, sample 2300 is added to sample 300, so even a tail longer than the loop folds in.
        const std::size_t length = std::max(1.0, beats * beatSeconds_ * kRate);
        for (std::size_t i = length; i < samples_.size(); ++i) samples_[i % length] += samples_[i];
        samples_.resize(length);
    }

    std::string wav() const {
        // Starts above zero so that a silent recording can still be divided by it.
        float peak = 1e-6f;
        for (const float sample : samples_) peak = std::max(peak, std::abs(sample));
        std::string file;
        const auto put = [&](std::size_t number, int bytes) {
            for (int i = 0; i < bytes; ++i) file += static_cast<char>(number >> 8 * i);
        };
        file += "RIFF";
        put(36 + 2 * samples_.size(), 4);
        file += "WAVEfmt ";
        // 16 bytes of format: PCM, mono, the rate, bytes a second, bytes and bits a sample.
        for (const auto& [number, bytes] :
             {std::pair(16, 4), {1, 2}, {1, 2}, {kRate, 4}, {2 * kRate, 4}, {2, 2}, {16, 2}})
            put(number, bytes);
        file += "data";
        put(2 * samples_.size(), 4);
        for (const float sample : samples_) put(std::lround(sample / peak * 26000), 2);
        return file;
    }

private:
    double nextNoise() {
        // Relies on unsigned numbers wrapping at 32 bits. The seed is fixed, so the same score
        // gets the same noise each time.
        noise_ = noise_ * 1664525 + 1013904223;
        return static_cast<std::int32_t>(noise_) / 2147483648.0;
    }

    double beatSeconds_;
    std::vector<float> samples_;
    std::uint32_t noise_ = 1;
};

/// Returns its length in beats.
double playMelody(Recording& recording, const Voice& voice, const std::string& melody) {
    double beat = 0;
    for (const std::string& word : wordsOf(melody)) {
        if (word == "|") continue;
        const std::size_t colon = word.find(':');
        const double beats = colon == std::string::npos ? 1 : toNumber(word.substr(colon + 1));
        // A rest only moves the beat on: c4 e4:2 - g4 starts its notes at 0, 1 and 4 and returns
        // 5.
        if (word[0] != '-') recording.play(voice, pitchOf(word), beat, beats, 1);
        beat += beats;
    }
    return beat;
}

/// A chord a bar: a bass note, a rising and falling arpeggio, and soft strings. Returns its length in beats.
double playChords(Recording& recording, const Voice& voice, const std::string& chords, int beatsInBar) {
    double beat = 0;
    for (const std::string& chord : wordsOf(chords)) {
        const int root = pitchOf(chord);
        const int third = root + (chord.ends_with('m') ? 3 : 4);
        // Played two steps a beat and begun anew after eight: am gives 57 64 69 72 69 64 72 64,
        // and a bar of three beats stops after six.
        const int arpeggio[] = {root, root + 7, root + 12, third + 12, root + 12, root + 7, third + 12, root + 7};
        recording.play(voice, root - 12, beat, beatsInBar, 0.42);
        for (int step = 0; step < 2 * beatsInBar; ++step)
            recording.play(voice, arpeggio[step % 8], beat + step / 2.0, 0.5, 0.26);
        for (const int pitch : {third, root + 7}) recording.play(kVoices.at("strings"), pitch, beat, beatsInBar, 0.09);
        beat += beatsInBar;
    }
    return beat;
}

}  // namespace

std::string synthesise(const Variables& score, bool loops) {
    const auto setting = [&](const char* key, const char* fallback) {
        return score.contains(key) ? score.at(key) : fallback;
    };
    const auto voice = [&](const char* key, const char* fallback) -> const Voice& {
        const auto found = kVoices.find(setting(key, fallback));
        if (found == kVoices.end()) throw std::runtime_error("There is no voice \"" + setting(key, fallback) + "\".");
        return found->second;
    };

    Recording recording(60 / toNumber(setting("tempo", "100")));
    const double melodyBeats = playMelody(recording, voice("lead", "box"), setting("melody", ""));
    const double chordBeats =
        playChords(recording, voice("back", "harp"), setting("chords", ""), std::stoi(setting("beats", "4")));
    recording.addHall();
    // The longer part sets the loop: 14 beats of melody over 16 of chords loop at 16. Without a
    // loop the echoes stay as the ending.
    if (loops) recording.loopAt(std::max(melodyBeats, chordBeats));
    return recording.wav();
}

}  // namespace content
