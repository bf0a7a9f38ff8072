#pragma once

#include <string>
#include <vector>

#include "foundation/Prelude.h"

namespace lagoon {

/// The way into the game: the maker's logo, once in a process, and then the loading screen, behind which the
/// player is signed in and their data is read. When the bar is full it offers an update or goes on to the
/// battle.
///
/// Everybody enters as a visitor. The social service's sign-in and the decorations are ready for a loading
/// screen that offers them.
class LaunchScene : public Layer {
public:
    LaunchScene();
    ~LaunchScene() override;
    static Ref<LaunchScene> create() { return make<LaunchScene>(); }
    static Ref<Scene> scene();

    // The two ways to sign in (LaunchSignIn.cpp).
    void logoInVisitorMenuClick();
    void logoInFetionMenuClick();
    void fetionLoginSuccessViaWap() {}
    void setAllLoginMenuVisible(bool /*visible*/) {}

    /// Starts the bar for a player whose data is ready.
    void startGame();
    /// A timer's step that stands in for real work, to try the bar out.
    void test();

    // Decorations of the title (LaunchDecorations.cpp).
    void initLight();
    void lampNormalRun();
    void rockRunAction();

protected:
    void onExit() override;

private:
    static constexpr int kStepsNeeded = 3;

    void showLogo();
    void goLoading();
    void addLoadingBar();
    void typeSelected(int kind);
    void updateProgressBar(float seconds);
    Vec2 fishPosition() const;
    void finishLoading();
    void goTransition();

    void selectPlayType() { logoInVisitorMenuClick(); }
    void readyToPlay();
    void prepareGame();
    void contactServer();
    /// Shows or removes the note that an account is being fetched.
    void downLoadFileFinished(bool finished);
    /// Waits for one of the social service's answers, and acts on it a moment later.
    void awaitAnswer(std::string_view notification, Observer act);
    void fetionLoginSuccess() { downLoadFileFinished(true); }
    void fetionGetUserInfoSuccess(const Value& userId) { fetionDidGetUserID(userId.text()); }
    void fetionLoginFailed();
    void fetionGetUserInfoFailed() { fetionLoginFailed(); }
    static void fetionDidGetUserID(const std::string& userId);
    static void uploadFetionUserName(const std::string& name);

    void lampRun();
    void buildLampByNum(int number);

    Ref<Layer> loadingLayer_;
    Ref<Sprite> title_;
    Ref<Sprite> barBackground_;
    Ref<Sprite> bar_;
    Ref<Sprite> fish_;
    Ref<Label> associationLabel_;
    std::vector<Ref<Sprite>> lamps_;
    float barFullWidth_ = 0;
    int stepsDone_ = 0;
    bool loginInProgress_ = false;
    bool playWithFetion_ = false;
    bool evenLampsLit_ = false;
};

}  // namespace lagoon
