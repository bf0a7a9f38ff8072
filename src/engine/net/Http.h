#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

/// One part of a multipart form: a text, or the file at `filePath`.
struct FormPart {
    std::string name;
    std::string text;
    std::string filePath;
    std::string contentType;
};

struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    std::string body;
    /// When not empty, the request is a POST of this form.
    std::vector<FormPart> form;
};

struct HttpResponse {
    /// 0 when no whole reply came; the body is then empty and `error` says why.
    int status = 0;
    std::string body;
    std::string error;

    bool arrived() const { return status != 0; }
    bool succeeded() const { return status >= 200 && status < 300; }
};

/// The HTTP client: http and https only, certificates checked, with time-outs and a bound on the body. It is
/// safe to exit with transfers in flight.
struct Http {
    /// Returns at once. The completion runs exactly once, on the main thread, in a later frame, failures
    /// included.
    static void send(HttpRequest request, std::function<void(const HttpResponse&)> completion);
    /// Blocks; for worker threads.
    static HttpResponse perform(const HttpRequest& request);

    /// Escapes everything but letters, digits and "-._~".
    static std::string percentEncode(std::string_view text);
    /// Whether the address begins with "http://" or "https://".
    static bool isWebAddress(std::string_view url);
};

}  // namespace engine
