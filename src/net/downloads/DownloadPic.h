#pragma once

#include "foundation/Prelude.h"

namespace engine {
struct HttpResponse;
}

namespace lagoon {

/// Fetches one picture into the writable directory, in place of the one before, and posts "addsprite".
class DownloadPic : public Owner {
public:
    void request(std::string_view url);
    /// Empty until a picture has come.
    const std::string& path() const { return path_; }

private:
    void onHttpRequestCompleted(const HttpResponse& reply);

    std::string path_;
};

}  // namespace lagoon
