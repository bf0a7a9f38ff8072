/*
 * The command line of the driver: it reads the options, then either lists the screens or plays a
 * script from a file or the standard input. The script runs line by line on a single Driver, and
 * the complaints of each line go to the error stream with its number. The exit code reports
 * success when no line threw or logged a problem.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "drive/Registry.h"

namespace {

using namespace lagoon;

constexpr const char* kScriptHelp =
    R"(A script has one command a line; # starts a comment. X and Y are frame pixels from the top left.
  launch | screen NAME              start at the logo | go to a screen by the shortest way
  wait SECONDS | clock +SECONDS     play on | jump the clock (before anything else: the start's day)
  tap X Y | down X Y | move X Y | up X Y | drag X Y X Y | tilt X Y
  tap NAME                          a real tap on the button with that picture or caption
  see NAME | gone NAME              play on until it is, or no longer is, on the screen
  type TEXT                         a final \n is the return key
  open TAG | set KEY N              open a pop-up | set level, exp, coins, diamonds, ...
  shot FILE.png | print KEY
  expect KEY ==|!=|<|>|<=|>= VALUE
  until KEY ==|!=|<|>|<=|>= VALUE [SECONDS]
  monkey SECONDS                    seeded random taps, drags and button presses)";

// A missing asset or a failed check does not end the script, so that its screenshots are still made.
bool play(Driver& driver, std::istream& script, const std::string& scriptName) {
    // Turns false at the first logged problem and stays so, while the script goes on. A
    // DriveError, by contrast, ends the script at once.
    bool sound = true;
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Blank lines and comments count too, so that the number agrees with an editor's.
        ++number;
        std::optional<std::string> failure;
        try {
            // A screen finds its own way there, and a jump of the clock before the game starts sets the day
            // that it starts on.
            const bool waits =
                line.starts_with("screen") || line.starts_with("clock") || line.starts_with('#');
            // Asked for before each ordinary line and not just the first, so launch has to do
            // nothing once the game runs.
            if (!waits && !line.empty()) driver.launch();
            driver.execute(line);
        } catch (const DriveError& error) {
            failure = error.what();
        }
        // Taken after each line, even one that threw, so that a problem is reported with the line
        // that caused it and not with the next.
        std::vector<std::string> problems = Log::takeProblems();
        if (failure) problems.push_back(*failure);
        for (const std::string& problem : problems)
            fmt::print(stderr, "{}:{}: {}: {}\n", scriptName, number, line, problem);
        if (failure) return false;
        sound = sound && problems.empty();
    }
    return sound;
}

int run(const DriverOptions& options, const std::string& scriptName) {
    try {
        std::ifstream file(scriptName);
        // The name - stands for the standard input, so a file that could not be opened under that
        // name does not matter.
        if (scriptName != "-" && !file) throw DriveError("cannot read " + scriptName);
        // Made after the script has been found, so a mistyped file name fails before any game is
        // set up. It stands inside the try, so that a DriveError from its constructor is reported
        // as well.
        Driver driver(options);
        return play(driver, scriptName == "-" ? std::cin : file, scriptName) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const DriveError& error) {
        fmt::print(stderr, "lagoon-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace

int main(int argc, char** argv) {
    DriverOptions options;
    std::string language = "en";
    std::vector<int> size{1136, 640};
    std::string script;
    bool listScreens = false;

    CLI::App app("Plays Lagoon Voyager from a script, without a window.", "lagoon-drive");
    app.footer(kScriptHelp);
    app.add_option("--data-dir", options.dataDirectory,
                   "The player's files; a fresh temporary folder by default");
    app.add_option("--lang", language)->check(CLI::IsMember({"en", "zh"}));
    // The delimiter splits 1136x640 into its two numbers, and the range applies to each. Without
    // extra arguments the option ends there and does not swallow the script's name after it.
    app.add_option("--size", size, "WxH, in pixels")
        ->delimiter('x')
        ->expected(2)
        ->allow_extra_args(false)
        ->check(CLI::Range(64, 4096));
    app.add_option("--seed", options.seed);
    app.add_option("--clock", options.clock, "The Unix time at the start");
    // One pair for each --set, for the same reason; the option is repeated for more.
    app.add_option("--set", options.settings, "KEY=VALUE")->allow_extra_args(false);
    CLI::Option_group* task = app.add_option_group("What to do");
    task->add_flag("--screens", listScreens, "List the names of the screens");
    task->add_option("script", script, "A file, or - for the standard input");
    // Exactly one of the two: either --screens or a script.
    task->require_option(1);
    // The macro returns from main by itself after a wrong option or --help.
    CLI11_PARSE(app, argc, argv);

    if (listScreens) {
        // The table is a sorted map, so the names come out in alphabetical order.
        for (const auto& [name, screen] : Screens::all()) fmt::print("{}\n", name);
        return EXIT_SUCCESS;
    }
    options.language = language == "zh" ? Language::Chinese : Language::English;
    options.frameSize = {size[0], size[1]};
    return run(options, script);
}
