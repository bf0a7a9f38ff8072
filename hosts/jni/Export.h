#pragma once

#include <jni.h>

/// The head of a native method of a class in the game's Java package. The second parameter is the class or
/// the instance, whichever Java declares; no method needs it.
#define LAGOON_NATIVE(Result, Class, method, ...)                                     \
    extern "C" JNIEXPORT Result JNICALL Java_com_tolvak_varne2015_##Class##_##method( \
        [[maybe_unused]] JNIEnv* env, jobject __VA_OPT__(, ) __VA_ARGS__)
