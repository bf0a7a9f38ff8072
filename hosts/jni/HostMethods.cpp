// The native methods through which the activity runs the engine. All are to be called on one thread, the one
// with the drawing context, and `nativePrepare` first.

#include <dlfcn.h>

#include "common/Startup.h"
#include "engine/audio/Audio.h"
#include "engine/input/Accelerometer.h"
#include "engine/input/TextInput.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Window.h"
#include "engine/scene/Application.h"
#include "foundation/Prelude.h"
#include "jni/Export.h"
#include "jni/JavaActivity.h"
#include "jni/JavaText.h"
#include "shell/NativeEntries.h"

using namespace lagoon;

namespace {

enum class TouchPhase : jint { Down, Move, Up, Cancel };

std::filesystem::path libraryPath() {
    Dl_info library{};
    dladdr(reinterpret_cast<void*>(&libraryPath), &library);
    return std::filesystem::absolute(library.dli_fname).lexically_normal();
}

void throwToJava(JNIEnv* env, const std::string& message) {
    env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), message.c_str());
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    static Immortal<host::JavaActivity> activity(machine);
    platform::Activity::install(&*activity);
    return JNI_VERSION_1_4;
}

/// Names the folder of the player's files, which may hold a settings.json.
LAGOON_NATIVE(void, LagoonVoyager, nativePrepare, jstring dataDirectory) {
    if (const auto error = host::prepare(libraryPath(), host::fromJava(env, dataDirectory), {})) {
        throwToJava(env, *error);
    }
}

/// A caller without a drawing context of its own gets one off screen.
LAGOON_NATIVE(void, LagoonVoyager, nativeInit, jint width, jint height) {
    if (!Window::hasCurrentContext()) {
        static Immortal<Window> window(Window::Options{.size = {width, height}, .offscreen = true});
        if (!window->error().empty()) return throwToJava(env, window->error());
    }
    Audio::openDevice();
    native::nativeInit(width, height);
}

/// Plays the time since the last call, and answers whether there is a new picture to present.
LAGOON_NATIVE(jboolean, LagoonVoyager, nativeFrame, jdouble seconds) {
    return Director::shared().advance(seconds);
}

/// Whether the game has asked to be closed.
LAGOON_NATIVE(jboolean, LagoonVoyager, nativeHasEnded) { return Director::shared().hasEnded(); }

/// In pixels from the top left.
LAGOON_NATIVE(void, LagoonVoyager, nativeTouch, jint phase, jint finger, jfloat x, jfloat y) {
    TouchDispatcher& touches = TouchDispatcher::shared();
    const Vec2 point = Director::shared().frameToWorld({x, y});
    switch (static_cast<TouchPhase>(phase)) {
        case TouchPhase::Down: return touches.began(finger, point);
        case TouchPhase::Move: return touches.moved(finger, point);
        case TouchPhase::Up: return touches.ended(finger, point);
        case TouchPhase::Cancel: return touches.cancelled(finger);
    }
}

/// Whether the keyboard should be showing.
LAGOON_NATIVE(jboolean, LagoonVoyager, nativeWantsText) { return TextInput::receiver() != nullptr; }

/// "\n" alone is the return key, and "\b" alone deletes.
LAGOON_NATIVE(void, LagoonVoyager, nativeText, jstring text) { TextInput::type(host::fromJava(env, text)); }

LAGOON_NATIVE(void, LagoonVoyager, nativeAccelerometer, jfloat x, jfloat y) {
    Accelerometer::setReading({x, y});
}

LAGOON_NATIVE(void, LagoonVoyager, nativeBackground) {
    if (Application* application = Application::current()) application->didEnterBackground();
}

LAGOON_NATIVE(void, LagoonVoyager, nativeForeground) {
    if (Application* application = Application::current()) application->willEnterForeground();
}
