/*
 * Holds the current application and the device language for the whole process; `run` registers the
 * object before launching, so `current` already answers inside `didFinishLaunching`.
 */
#include "engine/scene/Application.h"

namespace engine {
namespace {

Application* running = nullptr;
Language deviceLanguage = Language::English;

}  // namespace

bool Application::run() {
    running = this;
    return didFinishLaunching();
}

Application* Application::current() { return running; }

Language Application::language() { return deviceLanguage; }

void Application::setLanguage(Language language) { deviceLanguage = language; }

}  // namespace engine
