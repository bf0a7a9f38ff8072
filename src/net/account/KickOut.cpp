// An account is logged in on one device at a time; the server knows which by the login hash.

#include "data/identity/FetionController.h"
#include "engine/io/KeyValueStore.h"
#include "foundation/helper/GameHelper.h"
#include "net/HttpManager.h"
#include "net/account/KickOutPrompt.h"

namespace lagoon {
namespace {

constexpr int kLoginCurrent = 0;
constexpr int kLoggedInElsewhere = 1;
constexpr int kPromptDepth = 50;

std::string loginHash;
// A weak reference, so it doesn't keep a prompt alive: one that goes away along with its scene
// counts as expired, and showKickOutPrompt() can then make another.
WeakRef<Node> shownPrompt;

// The flag goes up even when nothing can be shown. A second kick-out while a prompt is still alive
// gets null from showKickOutPrompt(), so prompts don't pile up.
void kickOut() {
    GameHelper::sharedHelper().kickedOut = true;
    const Ref<Scene> scene = Director::shared().runningScene();
    if (const Ref<Node> prompt = scene ? GameHelper::showKickOutPrompt() : nullptr)
        scene->addChild(prompt, kPromptDepth);
}

}  // namespace

std::string GameHelper::getLoginHash() { return loginHash; }

void GameHelper::setLoginHash(Text hash) { loginHash = hash; }

// Clears the stored copy as well as the one in memory; with an empty hash, checkKickOut() goes
// ahead without asking the server.
void GameHelper::resetLoginHash() {
    loginHash.clear();
    KeyValueStore::shared().setText("login_hash_key", "");
}

// Only code 0 lets the action proceed. Code 1 brings up the prompt, and a reply with another code
// or none runs neither branch, so the action is dropped silently.
void GameHelper::checkKickOut(std::function<void()> proceed) {
    if (loginHash.empty()) return proceed();
    HttpManager::sharedManager().loginCheck(loginHash,
                                            [proceed = std::move(proceed)](const std::string& reply) {
                                                const std::optional<int> code = ServerReply(reply).code();
                                                if (code == kLoginCurrent) proceed();
                                                if (code == kLoggedInElsewhere) kickOut();
                                            });
}

void GameHelper::performLogin(std::function<void()> then) {
    HttpManager::sharedManager().checkServerFishID(
        getFetionUserID(), [then = std::move(then)](const std::string& reply) {
            removeLoading();
            const Dictionary account = ServerReply(reply).data();
            if (!account) return;
            if (!FetionController::getInstance().isVisitorLogin()) {
                // Returning here leaves kickedOut as it was and skips the continuation, so a
                // logged-in player is not taken as current without a hash.
                if (!account["login_hash"].isText()) return;
                setLoginHash(account["login_hash"].text());
            }
            sharedHelper().kickedOut = false;
            if (then) then();
        });
}

// The prompt comes back unattached, and the caller must add it to a scene, since only a weak
// reference is kept here. Null means that one is already alive.
Ref<Node> GameHelper::showKickOutPrompt(KickOutCallback callback) {
    if (!shownPrompt.expired()) return nullptr;
    const auto prompt = make<KickOutPrompt>([callback = std::move(callback)](Node& self, int tag) {
        if (callback) callback(self, tag);
        self.removeFromParent();
        shownPrompt.reset();
        tag == KickOutPrompt::kExitTag ? Director::shared().end() : performLogin();
    });
    shownPrompt = prompt;
    return prompt;
}

}  // namespace lagoon
