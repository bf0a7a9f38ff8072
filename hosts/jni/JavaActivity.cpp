/*
 * Calls methods of the Java activity by name and signature. The constructor finds the class once
 * and keeps it; each later call opens a local frame, looks the method up, fetches the current
 * instance if the method needs one, makes the call and clears what Java threw. Results must become
 * C++ values before the frame closes, because the references made inside it die with it. A thread
 * without a Java environment, or a class that was not found, leads to the same empty answer as a
 * missing method.
 */
#include "jni/JavaActivity.h"

#include "engine/core/Log.h"
#include "jni/JavaText.h"

namespace lagoon::host {
namespace {

using platform::ActivityValue;
using platform::Method;

constexpr const char* kActivityClass = "com/tolvak/varne2015/LagoonVoyager";
constexpr Method kMyInstance{"myInstance", "()Ljava/lang/Object;", Method::Kind::Static};
constexpr Method kOpenUrl{"openUrl", "(Ljava/lang/String;)V"};

// Releases every local reference that was made while it lived.
class LocalFrame {
public:
    // A null environment or a failed push leaves env_ null, so the destructor pops only a frame
    // that was really pushed.
    explicit LocalFrame(JNIEnv* env)
        : env_(env && env->PushLocalFrame(kCapacity) == JNI_OK ? env : nullptr) {}
    // A copy would pop the same frame twice.
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() {
        // Null carries no reference out to the surrounding frame.
        if (env_) env_->PopLocalFrame(nullptr);
    }

    /// None on a thread that Java does not know.
    JNIEnv* env() const { return env_; }

private:
    // The room asked for in advance, not a hard limit on the references.
    static constexpr jint kCapacity = 16;

    JNIEnv* env_;
};

// Answers whether there was one.
bool clearException(JNIEnv* env) {
    // With an exception pending most native interface calls are forbidden, so this is asked right
    // after each call that may throw.
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// Text becomes a new Java string, a local reference that the caller's frame must outlive the call
// to keep. A value that is neither flag, number nor text is passed as a null object.
jvalue argumentFrom(JNIEnv* env, const ActivityValue& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return {.z = *flag};
    if (const auto* number = std::get_if<int>(&value)) return {.i = *number};
    const auto* text = std::get_if<std::string>(&value);
    return {.l = text ? toJava(env, *text) : nullptr};
}

}  // namespace

JavaActivity::JavaActivity(JavaVM* machine) : machine_(machine) {
    const LocalFrame frame(environment());
    JNIEnv* env = frame.env();
    if (!env) return;
    const jclass found = env->FindClass(kActivityClass);
    // The found reference dies with the frame, hence the global one. If the class is missing,
    // class_ stays null and each lookup answers none.
    if (!clearException(env)) class_ = static_cast<jclass>(env->NewGlobalRef(found));
}

JNIEnv* JavaActivity::environment() const {
    void* env = nullptr;
    // GetEnv does not attach the thread, so one unknown to Java gets null.
    return machine_->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

// Asks Java anew each time, so no outdated activity is kept. The answer is a local reference, good
// only within the caller's frame. The getter is static, so looking it up does not lead back here.
jobject JavaActivity::instance(JNIEnv* env) const {
    const std::optional<Callee> getter = lookUp(env, kMyInstance);
    if (!getter) return nullptr;
    const jobject found = call(env, *getter, 'L', nullptr).l;
    return clearException(env) ? nullptr : found;
}

std::optional<JavaActivity::Callee> JavaActivity::lookUp(JNIEnv* env, const Method& method) const {
    if (!env || !class_) return std::nullopt;
    const bool isStatic = method.kind == Method::Kind::Static;
    // The native interface wants null-terminated text, which these copies guarantee.
    const std::string name(method.name);
    const std::string signature(method.signature);
    Callee callee;
    callee.method = isStatic ? env->GetStaticMethodID(class_, name.c_str(), signature.c_str())
                             : env->GetMethodID(class_, name.c_str(), signature.c_str());
    // A method that is not found leaves an exception pending as well.
    if (clearException(env)) return std::nullopt;
    if (!isStatic) callee.instance = instance(env);
    // An instance method without an instance must stop here, since `call` takes a null instance to
    // mean a static method.
    return isStatic || callee.instance ? std::optional(callee) : std::nullopt;
}

// The kind is the first letter of the result's type and picks the pair of native calls; the
// instance then decides between the two.
jvalue JavaActivity::call(JNIEnv* env, const Callee& callee, char resultKind, const jvalue* arguments) const {
    const auto through = [&](auto onInstance, auto onClass) {
        return callee.instance ? (env->*onInstance)(callee.instance, callee.method, arguments)
                               : (env->*onClass)(class_, callee.method, arguments);
    };
    switch (resultKind) {
        case 'Z': return {.z = through(&JNIEnv::CallBooleanMethodA, &JNIEnv::CallStaticBooleanMethodA)};
        case 'I': return {.i = through(&JNIEnv::CallIntMethodA, &JNIEnv::CallStaticIntMethodA)};
        case 'L': return {.l = through(&JNIEnv::CallObjectMethodA, &JNIEnv::CallStaticObjectMethodA)};
        default: through(&JNIEnv::CallVoidMethodA, &JNIEnv::CallStaticVoidMethodA); return {};
    }
}

bool JavaActivity::has(const Method& method) {
    const LocalFrame frame(environment());
    return lookUp(frame.env(), method).has_value();
}

bool JavaActivity::hasInstance() {
    const LocalFrame frame(environment());
    return instance(frame.env()) != nullptr;
}

std::optional<ActivityValue> JavaActivity::invoke(const Method& method,
                                                  const std::vector<ActivityValue>& arguments) {
    const LocalFrame frame(environment());
    JNIEnv* env = frame.env();
    const std::optional<Callee> callee = lookUp(env, method);
    if (!callee) return std::nullopt;

    std::vector<jvalue> values;
    values.reserve(arguments.size());
    for (const ActivityValue& argument : arguments) values.push_back(argumentFrom(env, argument));
    // For "(Ljava/lang/String;)V" this is "V". For a text result it is "Ljava/lang/String;", whose
    // first letter 'L' chooses the call, while the whole type chooses the conversion below.
    const std::string_view resultType = method.signature.substr(method.signature.find(')') + 1);
    const jvalue result = call(env, *callee, resultType.front(), values.data());
    // Checked before the result is read, which means nothing after an exception.
    if (clearException(env)) {
        engine::logWarning("The activity's %s threw an exception", method.name);
        return std::nullopt;
    }

    if (resultType == "Z") return result.z != JNI_FALSE;
    if (resultType == "I") return int{result.i};
    // Copied while the frame still holds the reference. A null string becomes the empty text, not
    // an answer of none.
    if (resultType == "Ljava/lang/String;") return fromJava(env, static_cast<jstring>(result.l));
    // The call succeeded without a value to convert, so the optional is filled, unlike after a
    // failure.
    return ActivityValue();
}

void JavaActivity::openUrl(const std::string& url) { invoke(kOpenUrl, {url}); }

}  // namespace lagoon::host
