/*
 * Turns written bars into timed notes and joins phrases end to end. Words are cut into bars at
 * "|", bars into equal steps, and steps into chords whose names become key numbers. Notes start
 * with no length and grow by one step for as long as they are held.
 */
#include "bake/sound/Notation.h"

#include <algorithm>
#include <map>
#include <regex>
#include <sstream>

namespace bake::sound {
namespace {

constexpr int kSoft = 58;
constexpr int kNormal = 88;
constexpr int kAccented = 112;
constexpr int kOctave = 12;

int parseKey(const std::string& name) {
    static const std::map<std::string, int> kDrums{
        {"kick", 36},   {"rim", 37},    {"snare", 38}, {"lowtom", 41}, {"hat", 42},    {"tom", 45},
        {"crash", 49},  {"splash", 55}, {"bongo", 60}, {"slap", 62},   {"conga", 63},  {"tumba", 64},
        {"shaker", 70}, {"clave", 75},  {"block", 76}, {"ting", 81},   {"jingle", 83},
    };
    if (const auto drum = kDrums.find(name); drum != kDrums.end()) return drum->second;

    static const std::regex kPitch("([a-g])([#b]?)([0-8])");
    // The place of a letter in this string is its distance from c in semitones. So f#3 is (3 + 1)
    // * 12 + 5 + 1 = 54.
    constexpr std::string_view kScale = "c.d.ef.g.a.b";
    std::smatch pitch;
    if (!std::regex_match(name, pitch, kPitch)) fail("no such note: {}", name);
    const int accidental = pitch[2] == "#" ? 1 : pitch[2] == "b" ? -1 : 0;
    return (std::stoi(pitch[3]) + 1) * kOctave + static_cast<int>(kScale.find(pitch.str(1))) + accidental;
}

std::vector<Note> parseChord(const std::string& step, double start) {
    const int velocity = step.starts_with('>') ? kAccented : step.starts_with('~') ? kSoft : kNormal;
    // The mark is cut off once and its velocity goes to the whole chord, so it belongs before the
    // first name.
    std::istringstream names(step.substr(velocity == kNormal ? 0 : 1));
    std::vector<Note> chord;
    for (std::string name; std::getline(names, name, '+');) {
        chord.push_back({.key = parseKey(name), .velocity = velocity, .start = start});
    }
    return chord;
}

}  // namespace

Phrase parseBars(std::span<const std::string> words) {
    Phrase phrase;
    std::size_t firstSounding = 0;
    for (auto first = words.begin(); first != words.end();) {
        const auto last = std::find(first, words.end(), "|");
        if (first == last) {
            ++first;
            continue;
        }
        const double stepLength = 1.0 / static_cast<double>(last - first);
        for (double start = phrase.bars; first != last; ++first, start += stepLength) {
            // A rest moves this past the last note, so a "-" after it lengthens nothing. A hold
            // may cross a bar line. In `| c5 - e5 . |`, c5 lasts 0.5 and e5 0.25.
            if (*first != "-") firstSounding = phrase.notes.size();
            if (*first != "-" && *first != ".") {
                std::ranges::copy(parseChord(*first, start), std::back_inserter(phrase.notes));
            }
            for (Note& note : std::span(phrase.notes).subspan(firstSounding)) note.length += stepLength;
        }
        ++phrase.bars;
    }
    return phrase;
}

// `next` must be another object than `phrase`, since adding notes may move the ones being read.
void append(Phrase& phrase, const Phrase& next, int semitones) {
    for (Note note : next.notes) {
        note.key += semitones;
        note.start += phrase.bars;
        phrase.notes.push_back(note);
    }
    phrase.bars += next.bars;
}

}  // namespace bake::sound
