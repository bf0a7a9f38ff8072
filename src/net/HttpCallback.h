#pragma once

#include <functional>
#include <string>

namespace lagoon {

/// Receives the text of a server reply, on the main thread. The empty text means that no reply came.
/// It may run long after its maker has gone, so a node wraps it in guard().
using HttpCallback = std::function<void(const std::string& reply)>;

}  // namespace lagoon
