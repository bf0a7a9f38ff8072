/*
 * Reads the command line, builds one workshop and runs one of three tasks in it: listing pictures,
 * drawing a contact sheet or baking everything. The task runs inside an attempt, so an exception
 * ends up among the problems like faults found along the way. These are printed to stderr at the
 * end and decide the exit status.
 */
#include <CLI/CLI.hpp>

#include "bake/Baker.h"
#include "bake/pictures/Pictures.h"

int main(int argc, char** argv) {
    bake::Settings settings{.assets = "assets", .cache = bake::Cache::defaultFolder()};
    bake::Review review;
    bool list = false;

    CLI::App app("Bakes the game's assets into its resource folder; see docs/assets.md.");
    app.add_option("--assets", settings.assets, "The folder of the sources")->capture_default_str();
    app.add_option("--cache", settings.cache, "Where finished work is kept")->capture_default_str();
    app.add_option("--archive-key", settings.archiveKey, "The key of the texture archives");
    app.add_option("--model-key", settings.modelKey, "The key of the model tables");
    // Exactly one option of this group must be given, which is why the choice below can treat a
    // bake as the remaining case.
    auto* task = app.add_option_group("Task")->require_option(1);
    task->add_option("--output", settings.output, "Bake everything into this folder");
    task->add_option("--contact", review.file, "Draw the chosen pictures side by side into this PNG file");
    task->add_flag("--list", list, "Print the chosen pictures' names, sizes, sheets and places");
    app.add_option("choice", review.patterns,
                   "Picture names (with * and ?), sheets, or parts of manifests' paths");
    app.add_option("--zoom", review.zoom, "The scale of the contact sheet")->check(CLI::PositiveNumber);
    app.add_option("--ground", review.ground, "The colour behind the pictures")->capture_default_str();
    app.add_flag("--every-frame", review.everyFrame, "Show long sequences in full");
    // Returns from main at once when the arguments are wrong or help was asked for.
    CLI11_PARSE(app, argc, argv);

    // The workshop takes a copy of the settings, so it must be built after parsing.
    bake::Workshop shop(settings);
    shop.problems.attempt({settings.assets}, [&] {
        // With the default folder absent, this is reported as "assets:1: error: no such folder".
        if (!bake::fs::is_directory(settings.assets)) bake::fail("no such folder");
        if (list) return fmt::print("{}", bake::listPictures(shop, review));
        if (!review.file.empty()) return bake::writeContactSheet(shop, review);
        bake::bakeEverything(shop);
    });

    const auto messages = shop.problems.messages();
    for (const std::string& message : messages) fmt::print(stderr, "{}\n", message);
    return messages.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
