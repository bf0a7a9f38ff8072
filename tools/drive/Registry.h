#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "drive/Driver.h"

namespace lagoon {

/// Named entries that the files of tools/drive/screens add to, each with one constant:
///
///     const Screens kScreens{
///         {"shop", [](Driver& driver) { driver.showScreen("battle"); driver.execute("open 21");
///         driver.wait(1); }},
///     };
template <class Entry>
struct Registry {
    using Table = std::map<std::string, Entry, std::less<>>;

    Registry(std::initializer_list<typename Table::value_type> entries) {
        for (const auto& entry : entries) {
            if (!all().insert(entry).second) throw DriveError("registered twice: " + entry.first);
        }
    }

    static Table& all() {
        static Table table;
        return table;
    }
};

/// `screen NAME`: goes from a game not yet launched to a screen, and waits until it has settled.
using Screens = Registry<std::function<void(Driver&)>>;
/// `print KEY` and `expect KEY ...`: a number that a script can ask for.
using Probes = Registry<std::function<double(Driver&)>>;
/// `set KEY N`.
using Setters = Registry<std::function<void(Driver&, long value)>>;
/// Any other command; it gets the words after its name, and throws DriveError when they are wrong.
using Commands = Registry<std::function<void(Driver&, const std::vector<std::string>& words)>>;

}  // namespace lagoon
