#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace lagoon {

/// A game server on 127.0.0.1, for as long as the object lives.
///
/// It records every request and checks its signature with code of its own. Left alone it behaves like a
/// healthy server: it hands out an account, accepts uploads and keeps a backup. A test scripts the rest.
class LoopbackServer {
public:
    static constexpr const char* kAccountId = "4711";
    static constexpr const char* kUserKey = "loopback-user-key";
    static constexpr const char* kLoginHash = "loopback-login-hash";
    static constexpr const char* kBackupTime = "1790000000";

    enum class Signature { Absent, Valid, Wrong };

    struct FormPart {
        std::string content;
        std::string contentType;
    };

    struct Request {
        std::string method;
        std::string script;                         ///< Such as "coin_info.php".
        std::string query;                          ///< As it came, less the time and the signature.
        std::map<std::string, std::string> params;  ///< All of them, decoded.
        std::map<std::string, FormPart> form;
        Signature signature = Signature::Absent;
    };

    struct Reply {
        std::string body;
        int status = 200;
        std::chrono::milliseconds delay{};  ///< Real time; cut short when the server stops.
        bool inPieces = false;              ///< Sends the body a few bytes at a time.
    };

    using Script = std::function<Reply(const Request&)>;

    explicit LoopbackServer(std::string applicationSecret);
    ~LoopbackServer();

    /// Ends in "/".
    std::string rootUrl() const;

    /// From now on answers `script` so. A Script runs on one of the server's threads.
    void answer(const std::string& script, Reply reply);
    void answerWith(const std::string& script, Script reply);
    /// From now on answers everything so, whatever else was scripted.
    void answerEverything(Reply reply);
    /// Back to the healthy server.
    void forgetAnswers();

    /// In order of arrival; all of them, or those for one script.
    std::vector<Request> requests(const std::string& script = {}) const;
    int wrongSignatures() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace lagoon
