/*
 * Checks the language of the picture lists in memory, without a bake. It covers three layers:
 * expressions put into text, names that spell out several frames, and whole scripts with
 * variables, macros and line numbers. Results are compared as text, because that is what
 * substitute returns.
 */
#include <gmock/gmock.h>

#include "bake/script/NamePattern.h"
#include "bake/script/Script.h"

namespace bake {
namespace {

using ::testing::ElementsAre;

const Scope kScope{{{"w", "10"}, {"tone", "red"}, {"code", "007"}, {"none", ""}}};

TEST(BakeExpression, ComputesNumbersAndTexts) {
    // Some results show a rule. -10 % 4 keeps the sign of the dividend and gives -2. pick wraps
    // round, so of three choices 4 takes the second and -1 the last. rand depends only on its
    // arguments and their order. "007" stays text unless it is computed with, and an empty text
    // counts as false.
    const std::pair<const char*, const char*> cases[] = {
        {"x${1+2*3}y${(1+2)*3}", "x7y9"},
        {"${10-4-3} ${w/4} ${-w%4} ${2*-w}", "3 2.5 -2 -20"},
        {"${w >= 10 && tone != 'blue' ? 'yes' : 'no'}", "yes"},
        {"${w < 5 ? 1 : w < 20 ? 2 : 3}", "2"},
        {"${none ? none*2 : 'untaken branches may be nonsense'}", "untaken branches may be nonsense"},
        {"${code} ${'#' + tone}", "007 #red"},
        {"${sin(180)} ${wave(.75)} ${pulse(.5)} ${clamp(w, 0, 4)}", "0 -1 1 4"},
        {"${pick(4, 'a', 'b', 'c')}${pick(-1, 'a', 'b', 'c')}", "bc"},
        {"${mix('#f00', '#0000ff', .5)}", "#800080"},
        {"${rand(1, 2) == rand(1, 2)}${rand(1, 2) == rand(2, 1)}", "10"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(substitute(text, kScope), expected) << text;
}

TEST(BakeExpression, RefusesWhatItCannotCompute) {
    for (const char* text : {"${h}", "${1+}", "${(1}", "${1 2}", "${tone*2}", "${1/0}", "${tan(1)}",
                             "${pow(2)}", "${w", "${mix('red', '#000', 1)}"}) {
        EXPECT_THROW(substitute(text, kScope), std::runtime_error) << text;
    }
}

TEST(BakeNamePattern, SpellsOutListsAndRanges) {
    std::vector<std::string> spelled;
    // The list varies slowest and the range fastest. "tai:tail" spells tai but hands tail to the
    // variable. The range keeps its leading zero in the name, while the number is a plain 9.
    for (const NamedFrame& frame : expandName("${stem}_{tai:tail,fin}_{09..10}.png", {{"stem", "ray"}})) {
        spelled.push_back(substitute(frame.name + " ${item} ${n} ${t} ${u}", {frame.variables}));
    }
    EXPECT_THAT(spelled, ElementsAre("ray_tai_09.png tail 9 0 0", "ray_tai_10.png tail 10 0.5 1",
                                     "ray_fin_09.png fin 9 0 0", "ray_fin_10.png fin 10 0.5 1"));
    EXPECT_THROW(expandName("a{3..1}", {}), std::runtime_error);
}

TEST(BakeScript, JoinsLinesAndRunsMacrosWithTheirOwnDefaults) {
    Problems problems;
    std::vector<std::string> seen;
    runScript("file", R"(# a comment
set tone=blue
define button
    set tone=red
    ${name} ${tone}
end
a color=#fff text="two words" \
    x=${1 + 1}  # another
    + b
do button name=ok
do nothing
c ${tone})",
              problems, [&](const Statement& statement) {
                  const auto line =
                      fmt::format("{}: {}", statement.place.line, fmt::join(statement.words, "/"));
                  seen.push_back(substitute(line, {statement.variables}));
              });
    EXPECT_THAT(seen, ElementsAre("7: a/color=#fff/text=two words/x=2/+/b", "5: ok/red", "12: c/blue"));
    EXPECT_THAT(problems.messages(), ElementsAre(::testing::StartsWith("file:11:")));
}

}  // namespace
}  // namespace bake
