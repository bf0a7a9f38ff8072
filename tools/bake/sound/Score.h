#pragma once

#include <string>
#include <vector>

#include "bake/core/Problems.h"

namespace bake::sound {

/// One struck note. Times are in bars from the start of whatever holds the note.
struct Note {
    int key = 0;  ///< MIDI key number.
    int velocity = 0;
    double start = 0;
    double length = 0;
};

/// A run of whole bars.
struct Phrase {
    std::vector<Note> notes;
    int bars = 0;
};

/// A sound-font instrument and all that it plays.
struct Voice {
    std::string name;
    int program = 0;  ///< General MIDI program, counted from 0.
    bool drums = false;
    double levelDb = 0;  ///< Relative to the other layers of its sound.
    double pan = 0;      ///< -1 (left) to 1 (right).
    double reverb = 0;   ///< 0 to 1.
    Phrase part;
};

/// A synthesised layer: a sine tone or a band of noise that glides from one pitch to another and dies away.
struct Sweep {
    enum class Source { Tone, Noise };

    Source source = Source::Tone;
    double fromHz = 0;
    double toHz = 0;
    double startSeconds = 0;
    double seconds = 0;
    double attackSeconds = 0;
    double decay = 0;      ///< Power of the falling envelope: 1 is linear, more is snappier.
    double resonance = 0;  ///< Q of the noise band.
    double wobbleHz = 0;
    double wobbleDepth = 0;  ///< Fraction of the pitch.
    double levelDb = 0;
};

/// Everything that goes into one sound file.
struct Score {
    std::string fileName;
    Place place;
    double beatsPerMinute = 0;  ///< A bar has four beats.
    bool loops = false;
    double seconds = 0;  ///< Exactly the bars for a loop; where an effect has faded out.
    double levelDb = 0;  ///< Of the loudest moment, relative to full scale.
    std::vector<Voice> voices;
    std::vector<Sweep> sweeps;

    double barSeconds() const { return 4 * 60 / beatsPerMinute; }
};

}  // namespace bake::sound
