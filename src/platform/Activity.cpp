/*
 * Keeps a pointer to the activity that a host installs, and falls back on a built-in one whose
 * calls come to nothing, so callers need no null check.
 */
#include "platform/Activity.h"

#include "engine/core/Log.h"
#include "engine/net/Http.h"

namespace platform {
namespace {

class AbsentActivity : public Activity {
public:
    bool has(const Method&) override { return false; }
    std::optional<ActivityValue> invoke(const Method&, const std::vector<ActivityValue>&) override {
        return {};
    }
    bool hasInstance() override { return false; }
    void openUrl(const std::string&) override {}
};

Activity* installed = nullptr;

}  // namespace

Activity& Activity::current() {
    static AbsentActivity absent;
    return installed ? *installed : absent;
}

void Activity::install(Activity* activity) { installed = activity; }

bool openUrl(const std::string& url) {
    // The check comes before the activity is touched, so a refused address reaches no
    // implementation. True means handed over, not opened.
    if (!engine::Http::isWebAddress(url)) {
        engine::logWarning("Refused to open an address that is neither http nor https");
        return false;
    }
    Activity::current().openUrl(url);
    return true;
}

}  // namespace platform
