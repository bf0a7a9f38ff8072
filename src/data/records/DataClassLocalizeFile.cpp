/*
 * Stores a save time and a path for each named language file, as text in one dictionary per name.
 */
#include "data/records/DataClassLocalizeFile.h"

#include "data/StoredNumbers.h"

namespace lagoon {

void DataClassLocalizeFile::load(const Dictionary& section) { files_ = orEmpty(section); }

long DataClassLocalizeFile::getSaveTime(std::string_view name) const {
    return LongValueFromString(files_[name]["k_save_time"], 0);
}

void DataClassLocalizeFile::setSaveTime(std::string_view name, long time) {
    // The entry is made if the name is new, so time and path can be set in either order without
    // losing the other.
    files_.ensureDictionary(name).set("k_save_time", std::to_string(time));
}

std::string DataClassLocalizeFile::getSavePath(std::string_view name) const {
    return files_[name]["k_save_path"].text();
}

void DataClassLocalizeFile::setSavePath(std::string_view name, std::string_view path) {
    files_.ensureDictionary(name).set("k_save_path", path);
}

}  // namespace lagoon
