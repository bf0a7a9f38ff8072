#pragma once

#include "engine/io/Files.h"
#include "engine/net/Http.h"

namespace lagoon {

/// Puts a download in place of the file at `path`. An error page, an empty body or a failed write leaves
/// the file as it was, and answers false.
inline bool storeDownload(const engine::HttpResponse& reply, const std::string& path) {
    return reply.succeeded() && !reply.body.empty() && engine::Files::write(path, reply.body);
}

}  // namespace lagoon
