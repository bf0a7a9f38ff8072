#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// When each language's downloaded string table was published, and where it lies.
/// A save never gains this section; it is kept up to date only in a save that has it already.
class DataClassLocalizeFile {
public:
    static constexpr std::string_view LANGUAGE_CN = "language_cn";
    static constexpr std::string_view LANGUAGE_EN = "language_en";

    void load(const Dictionary& section);

    long getSaveTime(std::string_view name) const;
    void setSaveTime(std::string_view name, long time);
    std::string getSavePath(std::string_view name) const;
    void setSavePath(std::string_view name, std::string_view path);

private:
    Dictionary files_;
};

}  // namespace lagoon
