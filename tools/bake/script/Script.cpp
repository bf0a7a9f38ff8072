/*
 * Turns script text into statements and hands them on in order. The text passes through three
 * stages: raw lines become words, with continued lines joined; macro bodies are lifted out into a
 * table; and what remains is run from top to bottom. Running a line changes the defaults, runs a
 * macro body one level deeper, or calls the caller's function. Since macros are gathered before
 * anything runs, a call may stand above its definition.
 */
#include "bake/script/Script.h"

#include <cctype>
#include <span>

#include "bake/core/Text.h"

namespace bake {
namespace {

constexpr int kDeepestMacro = 16;

struct Line {
    int number = 0;
    std::vector<std::string> words;
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Blanks inside double quotes or an expression do not end a word.
std::string takeWord(std::string_view& text) {
    std::string word;
    bool quoted = false;
    bool computed = false;
    for (; !text.empty() && (quoted || computed || !isBlank(text[0])); text.remove_prefix(1)) {
        // The closing brace still joins the word, because blanks are tested again only at the next
        // character: `${a + b}px` stays one word.
        computed = text.starts_with("${") || (computed && text[0] != '}');
        if (text[0] == '"') {
            quoted = !quoted;
        } else {
            word += text[0];
        }
    }
    if (quoted) fail("a quote is not closed");
    return word;
}

std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    for (text = trimmed(text); !text.empty(); text = trimmed(text)) {
        // Past the first word, `#` opens a comment only when it stands alone, so a later word such
        // as `#ff0000` is kept.
        if (text[0] == '#' && (words.empty() || text.size() == 1 || isBlank(text[1]))) break;
        words.push_back(takeWord(text));
    }
    return words;
}

/// Carries out the lines of one file.
class Interpreter {
public:
    Interpreter(const std::string& file, Problems& problems,
                const std::function<void(const Statement&)>& obey)
        : file_(file), problems_(problems), obey_(obey) {}

    void run(std::string_view text) { run(withoutMacros(readLines(text)), {}, {}, 0); }

private:
    std::vector<Line> readLines(std::string_view text) {
        std::vector<Line> lines;
        int number = 0;
        bool continued = false;
        for (const std::string& raw : split(text, '\n')) {
            std::vector<std::string> words;
            problems_.attempt({file_, ++number}, [&] { words = wordsOf(raw); });
            // A line that failed to split also ends here, already reported. `continued` keeps its
            // value, so blank and comment lines do not break a continuation.
            if (words.empty()) continue;
            // A joined line keeps the number of its first raw line. A leading "+" stays among the
            // words.
            if (lines.empty() || !(continued || words[0] == "+")) lines.push_back({number});
            continued = words.size() > 1 && words.back() == "\\";
            lines.back().words.insert(lines.back().words.end(), words.begin(), words.end() - continued);
        }
        return lines;
    }

    std::vector<Line> withoutMacros(const std::vector<Line>& lines) {
        std::vector<Line> rest;
        std::vector<Line>* body = &rest;
        for (const Line& line : lines) {
            if (line.words[0] == "define" && line.words.size() == 2) {
                // Map nodes do not move, so `body` stays valid as macros are added. A name defined
                // twice keeps the later body, even for calls above it.
                body = &(macros_[line.words[1]] = {});
            } else if (line.words[0] == "end") {
                body = &rest;
            } else {
                body->push_back(line);
            }
        }
        if (body != &rest) problems_.report({file_, lines.back().number}, "a macro has no 'end'");
        return rest;
    }

    void run(const std::vector<Line>& lines, const Variables& arguments, Variables defaults, int depth) {
        for (const Line& line : lines) {
            Statement statement{{file_, line.number}, line.words, arguments, defaults};
            // Inserting skips names already there, so macro arguments win over defaults.
            // `defaults` is this call's own copy: a "set" inside a macro ends with the macro.
            statement.variables.insert(defaults.begin(), defaults.end());
            problems_.attempt(statement.place, [&] {
                if (line.words[0] == "set") {
                    defaults = line.words.size() == 1 ? Variables{} : assigned(statement, 1, defaults);
                } else if (line.words[0] == "do") {
                    call(statement, arguments, depth);
                } else {
                    obey_(statement);
                }
            });
        }
    }

    void call(const Statement& statement, const Variables& arguments, int depth) {
        const auto macro = statement.words.size() > 1 ? macros_.find(statement.words[1]) : macros_.end();
        if (macro == macros_.end()) fail("there is no such macro in this file");
        // The file itself runs at depth 0, so calls can nest 16 deep.
        if (depth == kDeepestMacro) fail("the macro '{}' never ends", macro->first);
        // The new arguments start from the caller's, so a nested macro sees those too.
        run(macro->second, assigned(statement, 2, arguments), statement.defaults, depth + 1);
    }

    static Variables assigned(const Statement& statement, std::size_t firstWord, Variables variables) {
        for (const std::string& word : std::span(statement.words).subspan(firstWord)) {
            const auto assignment = asAssignment(word);
            if (!assignment) fail("expected name=value, not '{}'", word);
            // Values see the variables from before the line: in `set a=1 b=${a}`, b gets the
            // earlier a.
            variables[assignment->first] = substitute(assignment->second, {statement.variables});
        }
        return variables;
    }

    const std::string& file_;
    Problems& problems_;
    const std::function<void(const Statement&)>& obey_;
    std::map<std::string, std::vector<Line>> macros_;
};

}  // namespace

void runScript(const std::string& file, std::string_view text, Problems& problems,
               const std::function<void(const Statement&)>& obey) {
    Interpreter(file, problems, obey).run(text);
}

std::optional<std::pair<std::string, std::string>> asAssignment(std::string_view word) {
    const auto equals = word.find('=');
    // An empty word has no "=", so it returns before `word[0]` is read. `a=b=c` splits into `a`
    // and `b=c`.
    if (equals == word.npos || !std::isalpha(static_cast<unsigned char>(word[0]))) return std::nullopt;
    return std::pair<std::string, std::string>(word.substr(0, equals), word.substr(equals + 1));
}

}  // namespace bake
