/*
 * Runs a real HTTP server on a free local port and a thread of its own, so that the game's
 * requests travel over a real connection. A request is parsed, its signature recomputed, then
 * recorded and answered by a script or by the built-in healthy behaviour. The public methods run
 * on the test's thread and the handlers on the server's threads; both reach the records and
 * scripts only under the one mutex.
 */
#include "support/LoopbackServer.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace lagoon {
namespace {

using Request = LoopbackServer::Request;
using Reply = LoopbackServer::Reply;

// So a body of 12 bytes travels as 5, 5 and 2.
constexpr std::size_t kPieceBytes = 5;

std::vector<std::string> piecesOf(const std::string& query) {
    std::vector<std::string> pieces;
    std::istringstream stream(query);
    for (std::string piece; std::getline(stream, piece, '&');) pieces.push_back(piece);
    return pieces;
}

/// The signed parameters in the order of their keys. Some calls carry one more that is not signed:
/// whatever follows the signature, or "friends" when the signature comes first.
std::string canonicalForm(const std::string& query) {
    std::multimap<std::string, std::string> sorted;
    const bool signatureFirst = query.starts_with("fh_signature=");
    for (const std::string& piece : piecesOf(query)) {
        const std::size_t equals = piece.find('=');
        std::string key = piece.substr(0, equals);
        std::string value = piece.substr(equals + 1);
        // "fh_signature=x&b=2&a=1&friends=9" becomes "&a=1&b=2", and "a=1&fh_signature=x&c=3"
        // becomes "&a=1". Values stay percent-encoded, as they came.
        if (key == "fh_signature" && signatureFirst) continue;
        if (key == "fh_signature" || (key == "friends" && signatureFirst)) break;
        // The protocol counts the "=" before an empty value as part of the key.
        if (value.empty()) key += '=';
        // A repeated key keeps its count but takes its last value throughout: "a=1&a=2" becomes
        // "&a=2&a=2".
        for (auto [twin, end] = sorted.equal_range(key); twin != end; ++twin) twin->second = value;
        sorted.emplace(key, value);
    }
    std::string text;
    for (const auto& [key, value] : sorted) text += fmt::format("&{}={}", key, value);
    return text;
}

std::string hmacSha1Base64(const std::string& key, const std::string& message) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest.data(), &size);
    std::array<unsigned char, 2 * EVP_MAX_MD_SIZE> text{};
    // The 20 bytes of a SHA-1 digest give 28 characters. The call also writes a closing zero,
    // which the returned length leaves out.
    const int length = EVP_EncodeBlock(text.data(), digest.data(), static_cast<int>(size));
    return {text.begin(), text.begin() + length};
}

// Without the timestamp and the signature, which changes with the port, a test can compare whole
// queries. A parameter named "time" stays.
std::string withoutTimeAndSignature(const std::string& query) {
    std::vector<std::string> pieces = piecesOf(query);
    std::erase_if(pieces, [](const std::string& piece) {
        return piece.starts_with("timestamp=") || piece.starts_with("fh_signature=");
    });
    return fmt::format("{}", fmt::join(pieces, "&"));
}

Reply success(const std::string& members) { return {fmt::format(R"({{"code":0,"data":{{{}}}}})", members)}; }

void write(const Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    if (!reply.inPieces) return response.set_content(reply.body, "application/octet-stream");
    // The body is copied into the lambda, which is still called after this function and its reply
    // are gone.
    response.set_chunked_content_provider(
        "application/octet-stream", [body = reply.body](std::size_t offset, httplib::DataSink& sink) {
            if (offset < body.size())
                return sink.write(&body[offset], std::min(kPieceBytes, body.size() - offset));
            sink.done();
            return true;
        });
}

}  // namespace

class LoopbackServer::Impl {
public:
    explicit Impl(std::string secret) : secret_(std::move(secret)) {
        const auto handler = [this](const httplib::Request& in, httplib::Response& out) { handle(in, out); };
        server_.Get(".*", handler).Post(".*", handler);
        // A connection kept open would hold up the server's end for seconds.
        server_.set_keep_alive_max_count(1);
        const int port = server_.bind_to_any_port("127.0.0.1");
        if (port < 0) throw std::runtime_error("No port for the loopback server");
        root = fmt::format("http://127.0.0.1:{}/", port);
        // The port is bound and `root` set before the thread starts. The wait below lets a test
        // connect as soon as the constructor returns.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~Impl() {
        {
            // Set under the mutex, or a handler about to wait could miss the wake-up and sit out
            // its whole delay, holding up the join.
            const std::lock_guard lock(mutex);
            stopping_ = true;
        }
        stopped_.notify_all();
        server_.stop();
        thread_.join();
    }

    // Written only in the constructor, so it is read without the mutex; the members that follow
    // the mutex need it.
    std::string root;
    std::mutex mutex;
    std::vector<Request> requests;
    std::map<std::string, Script> scripts;
    std::optional<Reply> replyToEverything;

private:
    void handle(const httplib::Request& in, httplib::Response& out) {
        const Request request = read(in);
        std::unique_lock lock(mutex);
        requests.push_back(request);
        // The script runs with the mutex held, so it must not call the server's own methods that
        // lock it. The request is already recorded, and so counts while its reply is delayed.
        const Reply reply = replyTo(request);
        // Waiting releases the mutex, so a slow reply does not hold up other requests.
        stopped_.wait_for(lock, reply.delay, [this] { return stopping_; });
        write(reply, out);
    }

    Request read(const httplib::Request& in) const {
        const std::size_t mark = in.target.find('?');
        const std::string query = mark == std::string::npos ? "" : in.target.substr(mark + 1);
        Request request{
            .method = in.method, .script = in.path.substr(1), .query = withoutTimeAndSignature(query)};
        for (const auto& [key, value] : in.params) request.params[key] = value;
        for (const auto& [name, part] : in.files) request.form[name] = {part.content, part.content_type};
        if (in.has_param("fh_signature")) {
            // Who asks for an account has no user key yet.
            const std::string key = secret_ + "&" + (request.script == "request_code.php" ? "" : kUserKey);
            // The signed text is the root address and then the parameters; the script's name is
            // not part of it.
            const bool matches =
                in.get_param_value("fh_signature") == hmacSha1Base64(key, root + canonicalForm(query));
            request.signature = matches ? Signature::Valid : Signature::Wrong;
        }
        return request;
    }

    // The caller holds the mutex. A reply to everything comes before the signature check and a
    // script after it, so a wrongly signed request never reaches a script.
    Reply replyTo(const Request& request) {
        if (replyToEverything) return *replyToEverything;
        if (request.signature == Signature::Wrong) return {R"({"code":403,"msg":"wrong signature"})", 403};
        const auto script = scripts.find(request.script);
        return script != scripts.end() ? script->second(request) : healthyReplyTo(request);
    }

    Reply healthyReplyTo(const Request& request) {
        if (request.script == "request_code.php") {
            return success(fmt::format(R"("fh_id":"{}","user_key":"{}","login_hash":"{}")", kAccountId,
                                       kUserKey, kLoginHash));
        }
        if (request.script == "userData.php") return backupReplyTo(request);
        if (request.script == "sync_order.php") return success(R"("order_id":"1")");
        return success(R"("success":1)");
    }

    Reply backupReplyTo(const Request& request) {
        // The backup goes out bare, without the usual envelope, and is a 404 until a file with
        // content has been uploaded.
        if (request.query.ends_with("type=getData")) return {backup_, backup_.empty() ? 404 : 200};
        if (request.form.contains("file")) backup_ = request.form.at("file").content;
        return success(fmt::format(R"("time":"{}")", backup_.empty() ? "0" : kBackupTime));
    }

    std::string secret_;
    std::string backup_;
    bool stopping_ = false;
    std::condition_variable stopped_;
    httplib::Server server_;
    std::thread thread_;
};

LoopbackServer::LoopbackServer(std::string applicationSecret)
    : impl_(std::make_unique<Impl>(std::move(applicationSecret))) {}

// Defined here, where `Impl` is complete, as its `unique_ptr` needs.
LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::rootUrl() const { return impl_->root; }

void LoopbackServer::answer(const std::string& script, Reply reply) {
    answerWith(script, [reply = std::move(reply)](const Request&) { return reply; });
}

void LoopbackServer::answerWith(const std::string& script, Script reply) {
    const std::lock_guard lock(impl_->mutex);
    impl_->scripts[script] = std::move(reply);
}

void LoopbackServer::answerEverything(Reply reply) {
    const std::lock_guard lock(impl_->mutex);
    impl_->replyToEverything = std::move(reply);
}

void LoopbackServer::forgetAnswers() {
    const std::lock_guard lock(impl_->mutex);
    impl_->scripts.clear();
    impl_->replyToEverything.reset();
}

std::vector<Request> LoopbackServer::requests(const std::string& script) const {
    const std::lock_guard lock(impl_->mutex);
    // A copy, so that the caller can go through it while new requests are being recorded.
    std::vector<Request> found = impl_->requests;
    if (!script.empty())
        std::erase_if(found, [&](const Request& request) { return request.script != script; });
    return found;
}

int LoopbackServer::wrongSignatures() const {
    return static_cast<int>(std::ranges::count(requests(), Signature::Wrong, &Request::signature));
}

}  // namespace lagoon
