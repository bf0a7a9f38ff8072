/*
 * Parses score text into sounds made of voices and sweeps, ready to be performed. The text is read
 * one line at a time: the first word picks a command, and its options or music go to the sound
 * begun last. Phrases are kept apart from the sounds, so one can be defined before any sound and
 * used by several. Once every line has been read without error, the loops get their length from
 * their voices.
 */
#include "bake/sound/ScoreReader.h"

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <sstream>

#include "bake/sound/Notation.h"

namespace bake::sound {
namespace {

using Words = std::span<const std::string>;

/// The `key=number` and bare-word options of one line.
class Options {
public:
    explicit Options(Words words) {
        for (const std::string& word : words) {
            const std::size_t equals = word.find('=');
            // A bare word counts as 1, so `loop` means `loop=1`. When a key is repeated, the last
            // value holds.
            values_[word.substr(0, equals)] = equals == word.npos ? 1 : number(word.substr(equals + 1));
        }
    }

    // Taking an option removes it, which is how `rejectRest` can tell the unknown ones. It must
    // therefore run after the last `take`. Without a fallback the option is required.
    double take(const std::string& key, std::optional<double> fallback = {}) {
        if (const auto value = values_.extract(key)) return value.mapped();
        if (!fallback) fail("missing option: {}", key);
        return *fallback;
    }

    void rejectRest() const {
        if (!values_.empty()) fail("unknown option: {}", values_.begin()->first);
    }

private:
    static double number(const std::string& text) {
        std::istringstream stream(text);
        double value = 0;
        // Reading must stop at the end of the text, so `1.5x` and an empty value are refused.
        if (!(stream >> value) || !stream.eof()) fail("not a number: {}", text);
        return value;
    }

    std::map<std::string, double> values_;
};

/// Builds scores line by line. Phrases belong to the file, so that its sounds can share them.
class Reader {
public:
    void read(const Place& place, const std::string& command, Words words) {
        if (words.empty()) fail("{} needs arguments", command);
        const std::string& name = words.front();
        const Words rest = words.subspan(1);
        if (command == "sound") return beginSound(place, name, Options(rest));
        if (command == "voice") return addVoice(name, Options(rest));
        // Sweeps have no name, so their first word is already an option.
        if (command == "tone") return addSweep(Sweep::Source::Tone, Options(words));
        if (command == "noise") return addSweep(Sweep::Source::Noise, Options(words));
        // Further lines with the same name add to the end of a phrase, and "play" does the same to
        // the part of a voice.
        if (command == "phrase") return append(phrases_[name], music(rest));
        if (command == "play") return append(voice(name).part, music(rest));
        fail("unknown command: {}", command);
    }

    std::vector<Score> scores;

private:
    Score& score() {
        if (scores.empty()) fail("no sound has begun");
        return scores.back();
    }

    Voice& voice(const std::string& name) {
        // Voices are looked up in the current sound alone, so another sound may use the same
        // names.
        const auto found = std::ranges::find(score().voices, name, &Voice::name);
        if (found == score().voices.end()) fail("no such voice: {}", name);
        return *found;
    }

    void beginSound(const Place& place, const std::string& fileName, Options options) {
        const bool loops = options.take("loop", 0) != 0;
        scores.push_back({
            .fileName = fileName,
            .place = place,
            .beatsPerMinute = options.take("tempo", 240),
            .loops = loops,
            .seconds = loops ? 0 : options.take("seconds"),
            .levelDb = options.take("level"),
        });
        if (score().beatsPerMinute <= 0 || score().seconds < 0) fail("tempo and seconds must be positive");
        options.rejectRest();
    }

    void addVoice(const std::string& name, Options options) {
        score().voices.push_back({
            .name = name,
            .program = static_cast<int>(options.take("program", 0)),
            .drums = options.take("drums", 0) != 0,
            .levelDb = options.take("level", 0),
            .pan = options.take("pan", 0),
            .reverb = options.take("reverb", 0.3),
        });
        options.rejectRest();
    }

    void addSweep(Sweep::Source source, Options options) {
        const double fromHz = options.take("from");
        score().sweeps.push_back({
            .source = source,
            .fromHz = fromHz,
            .toHz = options.take("to", fromHz),
            .startSeconds = options.take("at", 0),
            .seconds = options.take("for"),
            .attackSeconds = options.take("attack", 0.004),
            .decay = options.take("decay", 2),
            .resonance = options.take("q", 1),
            .wobbleHz = options.take("wobble", 0),
            .wobbleDepth = options.take("depth", 0),
            .levelDb = options.take("level", 0),
        });
        options.rejectRest();
    }

    /// Written-out bars, or phrases by name: `name`, `name@5` (five semitones up), `name*4` (four times).
    Phrase music(Words words) const {
        if (!words.empty() && words.front() == "|") return parseBars(words);

        static const std::regex kReference(R"((\w+)(?:@(-?\d{1,2}))?(?:\*(\d{1,2}))?)");
        Phrase music;
        for (const std::string& word : words) {
            std::smatch reference;
            if (!std::regex_match(word, reference, kReference) || !phrases_.contains(reference[1])) {
                fail("no such phrase: {}", word);
            }
            // The pattern allows two digits at most, so these conversions cannot overflow. With a
            // two-bar `riff`, `riff@5*2` gives four bars, five semitones up; `*0` gives none.
            const int semitones = reference[2].matched ? std::stoi(reference[2]) : 0;
            for (int left = reference[3].matched ? std::stoi(reference[3]) : 1; left > 0; --left) {
                append(music, phrases_.at(reference[1]), semitones);
            }
        }
        return music;
    }

    // `rest` is a bar without notes, so `rest*4` keeps a voice silent for four bars and its bar
    // count right.
    std::map<std::string, Phrase> phrases_{{"rest", Phrase{.bars = 1}}};
};

/// A voice that ends early or late in a loop has slipped against the others somewhere.
void measureLoop(Score& score) {
    if (score.voices.empty()) fail("a loop needs a voice");
    const int bars = score.voices.front().part.bars;
    for (const Voice& voice : score.voices) {
        if (voice.part.bars != bars) fail("voice {} has {} bars, not {}", voice.name, voice.part.bars, bars);
    }
    // Eight bars at tempo 120 last 8 * 2 = 16 seconds. Sweeps have no say in the length.
    score.seconds = bars * score.barSeconds();
}

// A word that merely contains `#` is kept, as the sharp in `f#3` needs.
std::vector<std::string> wordsBeforeComment(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word && !word.starts_with('#');) words.push_back(word);
    return words;
}

}  // namespace

std::vector<Score> readScores(const std::string& text, const std::string& file, Problems& problems) {
    Reader reader;
    bool flawless = true;
    std::istringstream lines(text);
    Place place{file};
    for (std::string line; std::getline(lines, line); ++place.line) {
        const std::vector<std::string> words = wordsBeforeComment(line);
        if (words.empty()) continue;
        // `&=` does not short-circuit, so reading goes on after a bad line and later ones are
        // reported too.
        flawless &=
            problems.attempt(place, [&] { reader.read(place, words.front(), Words(words).subspan(1)); });
    }
    // A line that failed may have left bars out, and measuring the loops now would report
    // mismatches that follow from it.
    if (!flawless) return {};

    for (Score& score : reader.scores) {
        if (score.loops) flawless &= problems.attempt(score.place, [&] { measureLoop(score); });
    }
    return flawless ? reader.scores : std::vector<Score>{};
}

}  // namespace bake::sound
