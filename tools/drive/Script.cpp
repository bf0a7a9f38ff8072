/*
 * Carries out one line of a script. The line is split into words, the first word picks a command
 * from the shared table, and the command gets the rest. Numbers, times and points are read by
 * small helpers that throw DriveError on a bad word, so the commands hold little checking of their
 * own. What the game can be asked or told by key comes from the tables of probes and setters.
 */
#include <charconv>
#include <cstdio>
#include <sstream>

#include "drive/Monkey.h"
#include "drive/Registry.h"
#include "engine/input/Accelerometer.h"
#include "engine/render/Renderer.h"

namespace lagoon {
namespace {

using Words = std::vector<std::string>;

// How long until waits when the script names no time.
constexpr float kPatienceSeconds = 30;
// Longer than any game wants, and its frames still count in an int.
constexpr double kLongestSeconds = 1e6;

// from_chars takes no leading plus, so it is removed first for words such as +60. The whole word
// must be a number: 12px is refused, and so are inf and nan, which from_chars itself would accept.
std::optional<double> numberIn(std::string_view word) {
    if (word.starts_with('+')) word.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    const bool whole = error == std::errc() && end == word.data() + word.size() && std::isfinite(number);
    return whole ? std::optional(number) : std::nullopt;
}

const std::string& wordAt(const Words& words, std::size_t index) {
    if (index >= words.size()) throw DriveError("the command needs more words");
    return words[index];
}

double numberAt(const Words& words, std::size_t index) {
    const std::optional<double> number = numberIn(wordAt(words, index));
    if (!number) throw DriveError(formatText("\"%s\" is not a number", words[index]));
    return *number;
}

// The range is checked before the cast, while the number still has its full precision.
float secondsAt(const Words& words, std::size_t index) {
    const double seconds = numberAt(words, index);
    if (seconds < 0 || seconds > kLongestSeconds) {
        throw DriveError(
            formatText("\"%s\" is no length of time from 0 to %g s", words[index], kLongestSeconds));
    }
    return static_cast<float>(seconds);
}

Vec2 pointAt(const Words& words, std::size_t index) {
    return Director::shared().frameToWorld({numberAt(words, index), numberAt(words, index + 1)});
}

// The words are joined with single spaces, so a longer gap in the script shrinks to one. Asking
// for word 0 first makes a command without any text fail.
std::string textOf(const Words& words) {
    wordAt(words, 0);
    return fmt::to_string(fmt::join(words, " "));
}

// KEY OPERATOR VALUE
bool holds(Driver& driver, const Words& words) {
    const double actual = driver.probe(wordAt(words, 0));
    // Reading the third word first also proves that there is a second, so words[1] below needs no
    // check.
    const double wanted = numberAt(words, 2);
    // The comparison is between exact doubles, so == suits whole numbers such as counts and levels
    // better than fractions.
    const std::map<std::string, bool> verdicts{{"==", actual == wanted}, {"!=", actual != wanted},
                                               {"<", actual < wanted},   {">", actual > wanted},
                                               {"<=", actual <= wanted}, {">=", actual >= wanted}};
    const auto verdict = verdicts.find(words[1]);
    if (verdict == verdicts.end()) throw DriveError(formatText("\"%s\" is no comparison", words[1]));
    return verdict->second;
}

std::string reading(Driver& driver, const std::string& key) {
    return fmt::format("{} {}", key, driver.probe(key));
}

void tap(Driver& driver, const Words& words) {
    // Two numbers are a point and anything else is a name: tap 300 200 touches the screen there,
    // while tap 300 looks for a button with the caption 300.
    const bool isPoint = words.size() == 2 && numberIn(words[0]) && numberIn(words[1]);
    if (isPoint) return driver.tap(pointAt(words, 0));
    driver.tap(textOf(words));
}

void type(Driver& driver, const Words& words) {
    const std::string text = textOf(words);
    // A script line cannot hold a real line break, so a backslash and an n at the very end stand
    // for one. Elsewhere in the text the two characters are typed as they are.
    driver.type(text.ends_with("\\n") ? text.substr(0, text.size() - 2) + '\n' : text);
}

void set(Driver& driver, const Words& words) {
    const auto setter = Setters::all().find(wordAt(words, 0));
    if (setter == Setters::all().end()) throw DriveError(formatText("\"%s\" cannot be set", words[0]));
    // The cast drops any fraction: 2.9 sets 2.
    setter->second(driver, static_cast<long>(numberAt(words, 1)));
}

void expect(Driver& driver, const Words& words) {
    // The message gives the value that the probe has now, which is read a second time for it.
    if (!holds(driver, words)) throw DriveError("the expectation failed: " + reading(driver, words[0]));
}

// Words 0 to 2 are the condition and an optional fourth is the patience: until coins >= 500 10
// gives up after ten seconds. The condition is worked out anew at each check, so a wrong operator
// shows up on the first one.
void until(Driver& driver, const Words& words) {
    driver.waitUntil(
        textOf(words), [&] { return holds(driver, words); },
        words.size() > 3 ? secondsAt(words, 3) : kPatienceSeconds);
}

void see(Driver& driver, const Words& words) {
    const std::string name = textOf(words);
    driver.waitUntil(name, [&] { return driver.sees(name); });
}

void gone(Driver& driver, const Words& words) {
    const std::string name = textOf(words);
    // The text handed over describes what is awaited, here the disappearance and not the name
    // alone.
    driver.waitUntil("the end of " + name, [&] { return !driver.sees(name); });
}

using Command = Commands::Table::mapped_type;

// A command of so many words refuses more: they are a slip in the script that would pass unseen.
Command taking(std::size_t count, Command command) {
    // Guards the upper limit alone; too few words are noticed by wordAt when the command reads
    // them. The count leaves out the command's own name.
    return [count, command = std::move(command)](Driver& driver, const Words& words) {
        if (words.size() > count) {
            throw DriveError(formatText("the command takes at most %d words, not %d", count, words.size()));
        }
        command(driver, words);
    };
}

// Constructing this constant enters the commands into the shared table, where other files add
// theirs; a name used twice throws. Commands that end in free text, such as tap, type, shot, see
// and gone, are not wrapped in taking, because a caption or a file name may contain spaces.
const Commands kCommands{
    {"launch", taking(0, [](Driver& driver, const Words&) { driver.launch(); })},
    {"screen", taking(1, [](Driver& driver, const Words& words) { driver.showScreen(wordAt(words, 0)); })},
    {"wait", taking(1, [](Driver& driver, const Words& words) { driver.wait(secondsAt(words, 0)); })},
    {"clock", taking(1, [](Driver& driver, const Words& words) { driver.jumpClock(numberAt(words, 0)); })},
    {"tap", tap},
    {"down", taking(2, [](Driver& driver, const Words& words) { driver.touchDown(pointAt(words, 0)); })},
    {"move", taking(2, [](Driver& driver, const Words& words) { driver.touchMove(pointAt(words, 0)); })},
    {"up", taking(2, [](Driver& driver, const Words& words) { driver.touchUp(pointAt(words, 0)); })},
    {"drag", taking(4, [](Driver& driver,
                          const Words& words) { driver.drag(pointAt(words, 0), pointAt(words, 2)); })},
    {"tilt", taking(2,
                    [](Driver&, const Words& words) {
                        Accelerometer::setReading({numberAt(words, 0), numberAt(words, 1)});
                    })},
    {"type", type},
    {"set", taking(2, set)},
    {"shot", [](Driver& driver, const Words& words) { driver.shot(textOf(words)); }},
    {"print", taking(1, [](Driver& driver,
                           const Words& words) { std::puts(reading(driver, wordAt(words, 0)).c_str()); })},
    {"expect", taking(3, expect)},
    {"until", taking(4, until)},
    {"see", see},
    {"gone", gone},
    {"monkey",
     taking(1, [](Driver& driver, const Words& words) { Monkey(driver).play(secondsAt(words, 0)); })},
};

// The results are turned into doubles, the one type that print, expect and until work with.
const Probes kProbes{
    {"nodes", [](Driver&) { return Node::livingCount(); }},
    {"draw_calls", [](Driver&) { return Renderer::shared().drawCalls(); }},
};

}  // namespace

void Driver::execute(std::string_view line) {
    std::istringstream stream{std::string(line)};
    Words words;
    // A word that begins with # ends the line, so wait 2 # for the fish runs as wait 2. A # inside
    // a word is kept. Blank lines and pure comments leave no words and do nothing.
    for (std::string word; stream >> word && !word.starts_with('#');) words.push_back(word);
    if (words.empty()) return;

    const auto command = Commands::all().find(words.front());
    if (command == Commands::all().end())
        throw DriveError(formatText("there is no command \"%s\"", words.front()));
    command->second(*this, {words.begin() + 1, words.end()});
}

}  // namespace lagoon
