/*
 * Registers the commands, setters and probes with which a script handles the battle: opening
 * pop-ups, loading props, calling shoals, and setting or reading the player's numbers. Most act on
 * the running battle or on the shared data directly, without touches, so a script can bring about
 * a state quickly. Those that need the battle expect it to be there already.
 */
#include "battle/bars/GameBottomLayer.h"
#include "battle/fish/GameFishLayer.h"
#include "data/DataManager.h"
#include "drive/BattleDriving.h"
#include "drive/Registry.h"
#include "economy/props/PropController.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/popups/GameSubLayerManager.h"

namespace lagoon {
namespace {

using Words = std::vector<std::string>;

DataManager& data() { return DataManager::sharedManager(); }

// Accepts digits alone, so 21 passes while -3, +3 and 2.5 are refused. A missing word gives the
// same message as a wrong one.
int integerAt(const Words& words, size_t index) {
    if (index >= words.size() || words[index].find_first_not_of("0123456789") != std::string::npos) {
        throw DriveError("the command needs a number");
    }
    return IntValueFromString(words[index]);
}

// The settings and a few other screens are commands of the top bar rather than pop-ups.
void open(Driver& driver, const Words& words) {
    const auto tag = static_cast<GameSubLayerTag>(integerAt(words, 0));
    if (!theBattle().openSublayer(tag, Dictionary::none(), true)) theBattle().runMenuCommand(tag);
    // Plays one frame, so that the next line of the script meets the pop-up in place.
    driver.step();
}

void loadProp(Driver&, const Words& words) {
    const int code = integerAt(words, 0);
    // Baits and other props share one range of codes in the script but take different ways into
    // the battle. Both end by telling it that the shop has closed.
    if (item::isBait(code)) {
        theBattle().changeBaitSucceeded(code, 1, 0, true);
    } else if (!theBattle().willChangeProp(static_cast<PropType>(code), 1, 0, true)) {
        throw DriveError("the prop was refused");
    }
    theBattle().propShopDidClose();
}

void setExperience(Driver&, long experience) {
    // gainEXP adds to what is there, so the count starts from nothing to make the number the whole
    // amount. Going through gainEXP lets the battle react as it does to earned experience.
    data().user.exp = 0;
    theBattle().gainEXP(static_cast<int>(experience));
}

void setCoins(Driver&, long coins) {
    // Writes the balance itself, so the note has to follow for the displays to learn of it;
    // setDiamonds works the same way.
    data().user.setCoins(coins);
    GameHelper::postUpdateCoinNote();
}

void setDiamonds(Driver&, long diamonds) {
    data().user.setDiamonds(diamonds);
    GameHelper::postUpdateDiamondNote();
}

const Commands kCommands{
    {"open", open},
    {"prop", loadProp},
    {"shoal",
     [](Driver&, const Words& words) { theBattle().fishLayer().addFishShoal(integerAt(words, 0), false); }},
    {"close-level-up", [](Driver& driver, const Words&) { closeLevelUpBoard(driver); }},
};

// The numbers arrive as long, and those for level, experience and multiple are narrowed to int.
const Setters kSetters{
    {"level", [](Driver&, long level) { setPlayerLevel(static_cast<int>(level)); }},
    {"exp", setExperience},
    {"coins", setCoins},
    {"diamonds", setDiamonds},
    {"multiple",
     [](Driver&, long multiple) { theBattle().bottomLayer().setMultiple(static_cast<int>(multiple)); }},
};

// Yes-or-no answers become 1 or 0, so a script can write until busy == 0 or expect paused == 1.
const Probes kProbes{
    {"level", [](Driver&) { return data().getUserLevel(); }},
    {"exp", [](Driver&) { return data().getEXP(); }},
    {"coins", [](Driver&) { return data().getUserCoins(); }},
    {"diamonds", [](Driver&) { return data().getUserDiamonds(); }},
    {"caught", [](Driver&) { return data().user.fishCount; }},
    {"fish", [](Driver&) { return theBattle().fishLayer().liveFish().size(); }},
    {"popups", [](Driver&) { return GameSubLayerManager::sharedManager().size(); }},
    {"paused", [](Driver&) { return theBattle().isPaused(); }},
    {"busy", [](Driver&) { return theBattle().isBusy(); }},
};

}  // namespace
}  // namespace lagoon
