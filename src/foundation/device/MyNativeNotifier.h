#pragma once

#include <string_view>

namespace lagoon {

/// Hands named events to the native side of a platform that listens for them. This one does not.
class MyNativeNotifier {
public:
    static void postNotification(std::string_view /*name*/, std::string_view /*text*/) {}
};

}  // namespace lagoon
