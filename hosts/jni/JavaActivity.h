#pragma once

#include <jni.h>

#include "platform/Activity.h"

namespace lagoon::host {

/// The real activity: the Java class, reached through the native interface. Every call releases the
/// references it made, and a missing method or a Java exception is an answer of none.
class JavaActivity : public platform::Activity {
public:
    /// To be made in `JNI_OnLoad`, the one place where the application's own classes can always be found.
    explicit JavaActivity(JavaVM* machine);

    bool has(const platform::Method& method) override;
    std::optional<platform::ActivityValue> invoke(
        const platform::Method& method, const std::vector<platform::ActivityValue>& arguments) override;
    bool hasInstance() override;
    void openUrl(const std::string& url) override;

private:
    /// A method, with the instance if it needs one.
    struct Callee {
        jmethodID method = nullptr;
        jobject instance = nullptr;
    };

    JNIEnv* environment() const;
    jobject instance(JNIEnv* env) const;
    std::optional<Callee> lookUp(JNIEnv* env, const platform::Method& method) const;
    jvalue call(JNIEnv* env, const Callee& callee, char resultKind, const jvalue* arguments) const;

    JavaVM* machine_;
    jclass class_ = nullptr;  // a global reference, for as long as the library is loaded
};

}  // namespace lagoon::host
