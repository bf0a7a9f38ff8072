/*
 * Does the formatting behind formatText outside the template, turning a format error into a failed
 * check and the raw format text.
 */
#include "engine/core/Format.h"

#include "engine/core/Log.h"

namespace engine {

std::string formatTextFrom(std::string_view format, fmt::printf_args arguments) {
    try {
        return fmt::vsprintf(fmt::string_view(format), arguments);
    } catch (const fmt::format_error& error) {
        check(false, fmt::format("format \"{}\": {}", format, error.what()));
        return std::string(format);
    }
}

}  // namespace engine
