/*
 * Collects the scores of all sources first, then performs and encodes them as parallel jobs.
 */
#include "bake/sound/Sounds.h"

#include "bake/core/Parallel.h"
#include "bake/sound/ScoreReader.h"
#include "bake/sound/SoundFile.h"
#include "bake/sound/Synthesis.h"

namespace bake {

void bakeSounds(Workshop& shop) {
    const fs::path soundFont = LAGOON_SOUND_FONT;
    const std::string soundFontSize = std::to_string(fs::file_size(soundFont));

    std::vector<std::pair<sound::Score, std::string>> scoresAndKeys;
    shop.readSources("sound", ".score", [&](const fs::path& file, const std::string& text) {
        for (const sound::Score& score : sound::readScores(text, file, shop.problems)) {
            // The key covers the whole text, not just this sound's lines, because a shared phrase
            // may change any sound in the file.
            scoresAndKeys.emplace_back(score,
                                       digestOf({LAGOON_SOUND_VERSION, soundFontSize, text, score.fileName}));
        }
    });

    inParallel(scoresAndKeys, [&](const auto& job) {
        const sound::Score& score = job.first;
        // A failure while performing is reported at the line where the sound begins.
        shop.problems.attempt(score.place, [&] {
            shop.produce("audio/" + score.fileName, job.second,
                         [&] { return encodeSound(perform(score, soundFont), score.fileName); });
        });
    });
}

}  // namespace bake
