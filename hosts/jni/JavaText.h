#pragma once

#include <string>
#include <string_view>

#include <jni.h>

namespace lagoon::host {

/// Between Java's strings and real UTF-8. The native interface's own "UTF" calls speak a modified form that
/// breaks characters beyond the first 65536. A null string is the empty text.
std::string fromJava(JNIEnv* env, jstring text);
/// Answers a new local reference.
jstring toJava(JNIEnv* env, std::string_view text);

}  // namespace lagoon::host
