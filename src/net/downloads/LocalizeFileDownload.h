#pragma once

#include "foundation/Prelude.h"

namespace engine {
struct HttpResponse;
}

namespace lagoon {

/// Fetches a newer string table for the device's language into "localize/" of the writable directory, when
/// the online parameters list one.
class LocalizeFileDownload {
public:
    static constexpr std::string_view kFinishedNotification = "localize_file_download_finished";

    static LocalizeFileDownload& getInstance();

    /// Notes the device's language, and updates.
    bool init();
    /// Whether the list is newer than the table that was last fetched.
    bool shouldUpdate() const;
    void updateFiles();
    void download(std::string_view url, std::string_view fileName);

private:
    struct Language {
        std::string_view code;
        std::string_view fileName;
        std::string_view recordKey;
    };

    long listTime() const;
    void onHttpRequestCompleted(const HttpResponse& reply, const std::string& fileName, long timestamp) const;

    Language language_;
    Dictionary list_ = Dictionary::none();
};

}  // namespace lagoon
