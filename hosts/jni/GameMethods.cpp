// The native methods through which the activity and its payment listeners talk to the game.

#include "jni/Export.h"
#include "jni/JavaText.h"
#include "shell/NativeEntries.h"

namespace native = lagoon::native;
using lagoon::host::fromJava;
using lagoon::host::toJava;

// The exported symbol is made of the class and method names, so both must match the Java
// declaration letter for letter, or the call fails with an UnsatisfiedLinkError. The converted
// text is a temporary that dies when the call returns; whatever is to be kept needs a copy.
LAGOON_NATIVE(void, LagoonVoyager, passAndroidID, jstring id) { native::passAndroidID(fromJava(env, id)); }
LAGOON_NATIVE(void, LagoonVoyager, pauseGame) { native::pauseGame(); }
LAGOON_NATIVE(void, LagoonVoyager, resumeGame) { native::resumeGame(); }
LAGOON_NATIVE(jboolean, LagoonVoyager, shouldExitApp) { return native::shouldExitApp(); }
LAGOON_NATIVE(void, LagoonVoyager, pressedReturnKey) { native::pressedReturnKey(); }

// The new local reference passes to Java as the result, and the virtual machine releases it after
// the return.
LAGOON_NATIVE(jstring, LagoonVoyager, loadBaseUrl) { return toJava(env, native::loadBaseUrl()); }
LAGOON_NATIVE(jboolean, LagoonVoyager, updateInWifiOnly) { return native::updateInWifiOnly(); }
LAGOON_NATIVE(jint, LagoonVoyager, getChannelCode) { return native::getChannelCode(); }
LAGOON_NATIVE(jboolean, LagoonVoyager, isPassTelecomReview) { return native::isPassTelecomReview(); }
LAGOON_NATIVE(jboolean, LagoonVoyager, DEBUGLOGENABLED) { return native::DEBUGLOGENABLED(); }

// The key goes in as UTF-8 and the answer comes back as a Java string. A null key arrives as the
// empty text.
LAGOON_NATIVE(jstring, LagoonVoyager, loadParam, jstring key) {
    return toJava(env, native::loadParam(fromJava(env, key)));
}

LAGOON_NATIVE(jboolean, LagoonVoyager, needForceUpdate, jstring version) {
    return native::needForceUpdate(fromJava(env, version));
}

LAGOON_NATIVE(jboolean, LagoonVoyager, trySilentUpdate, jstring version) {
    return native::trySilentUpdate(fromJava(env, version));
}

// All four arguments are text, so two in the wrong order would still compile; keep the order of
// the Java declaration.
LAGOON_NATIVE(void, SMSIAPListener, validateOrder, jstring product, jstring trade, jstring code,
              jstring platform) {
    native::validateOrder(fromJava(env, product), fromJava(env, trade), fromJava(env, code),
                          fromJava(env, platform));
}

LAGOON_NATIVE(void, LagoonVoyager, purchaseFinishedTelecom, jstring product, jstring trade, jstring code,
              jstring platform) {
    native::purchaseFinishedTelecom(fromJava(env, product), fromJava(env, trade), fromJava(env, code),
                                    fromJava(env, platform));
}

// Takes the same four texts as the Telecom method, then a message as the fifth.
LAGOON_NATIVE(void, LagoonVoyager, purchaseFinishedHuaWei, jstring product, jstring trade, jstring code,
              jstring platform, jstring message) {
    native::purchaseFinishedHuaWei(fromJava(env, product), fromJava(env, trade), fromJava(env, code),
                                   fromJava(env, platform), fromJava(env, message));
}

LAGOON_NATIVE(void, LagoonVoyager, didReceiveSkuDetails, jstring details) {
    native::didReceiveSkuDetails(fromJava(env, details));
}

// A jint needs no conversion, so the number is passed straight on.
LAGOON_NATIVE(void, LagoonVoyager, UnityAdsPlayOver, jint place) { native::UnityAdsPlayOver(place); }

// Shares its name with the SMSIAPListener method. The class name keeps the two exported symbols
// apart, and the argument types, a text and a number here against four texts there, choose the
// overload of native::validateOrder.
LAGOON_NATIVE(void, LagoonVoyager, validateOrder, jstring order, jint kind) {
    native::validateOrder(fromJava(env, order), kind);
}

// The pay code comes first here and the trade third, unlike in the four-text methods above, where
// the product leads and the trade is second.
LAGOON_NATIVE(void, MMIAPListener, validateOrderMM, jstring payCode, jstring order, jstring trade,
              jint kind) {
    native::validateOrderMM(fromJava(env, payCode), fromJava(env, order), fromJava(env, trade), kind);
}

LAGOON_NATIVE(void, LagoonVoyager, validateOrderUnicomApp, jstring payCode, jstring order, jstring trade,
              jint kind) {
    native::validateOrderUnicomApp(fromJava(env, payCode), fromJava(env, order), fromJava(env, trade), kind);
}
