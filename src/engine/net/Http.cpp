#include "engine/net/Http.h"

#include <memory>

#include <curl/curl.h>

#include "engine/core/Threads.h"

namespace engine {
namespace {

constexpr long kConnectSeconds = 15;
constexpr long kTransferSeconds = 60;
constexpr long kMostRedirects = 5;
constexpr std::size_t kLargestBody = 16 << 20;
constexpr const char* kProtocols = "http,https";

using Handle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using Form = std::unique_ptr<curl_mime, decltype(&curl_mime_free)>;

void setUpLibrary() { [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT); }

std::size_t collect(char* bytes, std::size_t, std::size_t count, void* body) {
    std::string& text = *static_cast<std::string*>(body);
    if (text.size() + count > kLargestBody) return 0;
    text.append(bytes, count);
    return count;
}

int shouldGiveUp(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) { return Threads::stopping(); }

Form formOf(CURL* handle, const std::vector<FormPart>& parts) {
    Form form(curl_mime_init(handle), curl_mime_free);
    for (const FormPart& part : parts) {
        curl_mimepart* field = curl_mime_addpart(form.get());
        curl_mime_name(field, part.name.c_str());
        if (part.filePath.empty()) {
            curl_mime_data(field, part.text.data(), part.text.size());
        } else {
            curl_mime_filedata(field, part.filePath.c_str());
        }
        if (!part.contentType.empty()) curl_mime_type(field, part.contentType.c_str());
    }
    return form;
}

void setLimits(CURL* handle) {
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTransferSeconds);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, shouldGiveUp);
}

}  // namespace

HttpResponse Http::perform(const HttpRequest& request) {
    if (!isWebAddress(request.url)) return {.error = "not an http or https address"};
    setUpLibrary();
    const Handle owned(curl_easy_init(), curl_easy_cleanup);
    CURL* handle = owned.get();
    if (!handle) return {.error = curl_easy_strerror(CURLE_FAILED_INIT)};

    HttpResponse response;
    setLimits(handle);
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &response.body);
    const Form form = formOf(handle, request.form);
    if (!request.form.empty()) {
        curl_easy_setopt(handle, CURLOPT_MIMEPOST, form.get());
    } else if (request.method == HttpMethod::Post) {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
    }

    if (const CURLcode result = curl_easy_perform(handle); result != CURLE_OK) {
        return {.error = curl_easy_strerror(result)};
    }
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    return response;
}

void Http::send(HttpRequest request, std::function<void(const HttpResponse&)> completion) {
    setUpLibrary();
    // The completion is moved on, never copied, so that what it owns dies on the main thread.
    runOnWorker([request = std::move(request), completion = std::move(completion)]() mutable {
        runOnMainThread([response = perform(request), completion = std::move(completion)] {
            if (completion) completion(response);
        });
    });
}

std::string Http::percentEncode(std::string_view text) {
    if (text.empty()) return {};
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

bool Http::isWebAddress(std::string_view url) {
    return (url.starts_with("http://") || url.starts_with("https://")) && url.find('\0') == url.npos;
}

}  // namespace engine
