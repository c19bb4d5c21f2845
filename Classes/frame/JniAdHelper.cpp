/*
 * Calls static methods of the Java activity and turns each answer into a plain C++ value. The
 * calls go through callJava, which gives nothing when no answer of the expected type comes back,
 * and the methods that return a value then put their own fallback in its place. Most go by way of
 * announceAndCall, which logs the Java method's name first.
 */
#include "Classes/frame/JniAdHelper.h"

#include "Classes/frame/Prelude.h"

namespace nimbero {
namespace {

// `Answer` has to fit the return type at the end of the JNI signature: bool for Z, int for I. The
// default, std::monostate, serves the void methods, whose result is not looked at.
template <class Answer = std::monostate>
std::optional<Answer> callJava(const char* method, const char* signature, const JavaValue& argument = {}) {
    const std::optional<JavaValue> result =
        platform().java.callStatic({JniAdHelper::kActivityClass, method, signature}, argument);
    // An answer of another type gives a null pointer here and so ends like a failed call.
    const Answer* answer = result ? std::get_if<Answer>(&*result) : nullptr;
    return answer ? std::optional(*answer) : std::nullopt;
}

void announce(const std::string& operation) {
    logInfo("JniAdHelper - " + operation);
}

template <class Answer = std::monostate>
std::optional<Answer> announceAndCall(const char* method, const char* signature, const JavaValue& argument = {}) {
    announce(method);
    return callJava<Answer>(method, signature, argument);
}

}  // namespace

bool JniAdHelper::showFullScreenAd(int type, int location) {
    // "([I)Z" takes a single int array, so both numbers travel in one vector, type first: type 3
    // at location 0 is sent as {3, 0}.
    return announceAndCall<bool>("showFullScreenAd", "([I)Z", std::vector{type, location}).value_or(false);
}

bool JniAdHelper::isFullScreenAdAvaliable(int type, int location) {
    return announceAndCall<bool>("isFullScreenAdAvaliable", "([I)Z", std::vector{type, location}).value_or(false);
}

void JniAdHelper::showAdMob() {
    announceAndCall("showAdMob", "()V");
}

void JniAdHelper::hideAdMob() {
    announceAndCall("hideAdMob", "()V");
}

void JniAdHelper::JniCallBrowser(const std::string& address) {
    // Logged separately because the Java method has another name, openUrl.
    announce("JniCallBrowser");
    callJava("openUrl", "(Ljava/lang/String;)V", address);
}

std::string JniAdHelper::getImei() {
    const std::optional<std::string> imei = announceAndCall<std::string>("getImei", "()Ljava/lang/String;");
    if (imei) logInfo("JniAdHelper. IMEI is " + *imei);
    return imei.value_or("NoIMEI");
}

bool JniAdHelper::isNetworkAvailable() {
    // No answer counts as offline, so AdEnhancedScene then asks for no banner.
    return announceAndCall<bool>("isNetworkAvailable", "()Z").value_or(false);
}

void JniAdHelper::openMoreGameInMarket(int index) {
    callJava("openMoreGameInMarket", "(I)V", index);
}

int JniAdHelper::getDifferenceBetweenTimeZones() {
    return announceAndCall<int>("getDifferenceBetweenTimeZones", "()I").value_or(2);
}

void JniAdHelper::showPlusOne() {
    announceAndCall("showPlusOne", "()V");
}

void JniAdHelper::hidePlusOne() {
    announceAndCall("hidePlusOne", "()V");
}

std::string JniAdHelper::getStringResource(int id) {
    return announceAndCall<std::string>("getStringResource", "(I)Ljava/lang/String;", id).value_or("");
}

void JniAdHelper::sendAnalytics(const std::string& text) {
    callJava("sendTracker", "(Ljava/lang/String;)V", text);
}

}  // namespace nimbero
