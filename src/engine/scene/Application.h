#pragma once

namespace engine {

enum class Language { English, Chinese };

/// The game as the host sees it. There is one, and it lives as long as the process.
class Application {
public:
    virtual ~Application() = default;

    /// Becomes the current application and launches.
    bool run();
    /// None before `run`.
    static Application* current();

    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;

    /// The device's language; the host sets it before the launch.
    static Language language();
    static void setLanguage(Language language);
};

}  // namespace engine
