#pragma once

#include "net/HttpManager.h"
#include "platform/Settings.h"
#include "support/LoopbackServer.h"
#include "support/PlayerTest.h"

namespace lagoon {

/// A new visitor with a game server to talk to, and no account on it yet. A wrong signature fails the test.
class ServerTest : public PlayerTest {
protected:
    ServerTest() {
        options.settings = {"server_url=" + server.rootUrl(), "application_secret=0123456789abcdef"};
    }

    void TearDown() override {
        EXPECT_EQ(server.wrongSignatures(), 0);
        PlayerTest::TearDown();
    }

    void signUp() {
        identity.checkServerVisitorFishID(identity.getFetionUserID());
        settle();
    }

    void settle() { driver().settleNetwork(); }

    /// Plays on, with every reply arriving within half a second of game time.
    void play(float seconds) {
        for (settle(); seconds > 0; seconds -= 0.5f) {
            driver().wait(0.5f);
            settle();
        }
    }

    void setOnline(bool online) { platform::Settings::current().network = online ? "wifi" : "none"; }

    std::vector<std::string> queries(const std::string& script) const {
        std::vector<std::string> found;
        for (const LoopbackServer::Request& request : server.requests(script)) found.push_back(request.query);
        return found;
    }

    LoopbackServer server{"0123456789abcdef"};
    HttpManager& http = HttpManager::sharedManager();
    /// What `keep` has been called with.
    std::vector<std::string> replies;
    const HttpCallback keep = [this](const std::string& reply) { replies.push_back(reply); };
};

}  // namespace lagoon
