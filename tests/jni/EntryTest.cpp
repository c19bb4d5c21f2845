/*
 * Calls the two native ad callbacks directly, with null for both JNI arguments, and checks what
 * the game makes of them. While an engine runs, the work shows after the next step; calls made
 * after quit() leave no trace in the engine launched next. The second test repeats the calls from
 * another thread while engines come and go, and notes through java.passOn which thread each call
 * to Java is made on.
 */
#include <thread>

#include "jni/Entry.h"
#include "tests/support/GameTest.h"

namespace nimbero::test {
namespace {

/// The Java part may call back at any moment, on any thread of its own.
class AdCallbacks : public GameTest {
protected:
    static void tapBannerClose() {
        Java_by_tovimark_PellowickLearnNimbero_Nimbero_nativeCloseAdButtonClick(nullptr, nullptr);
    }
    static void closeFullScreenAd() {
        Java_by_tovimark_PellowickLearnNimbero_Nimbero_nativeOnAdClosed(nullptr, nullptr);
    }

    // Spelled otherwise than the function called above; it has to match the text that the game
    // logs.
    static constexpr const char* kCloseButtonLine =
        "called Java_by_tovimark_PellowickLernNimbero_Nimbero_closeAdButtonClick";
};

TEST_F(AdCallbacks, DoTheirWorkAtTheNextStepAndNothingWithoutAnEngine) {
    boot();
    forgetHistory();
    tapBannerClose();
    closeFullScreenAd();
    step();
    EXPECT_THAT(java.callsOf("sendTracker"), ElementsAre("sendTracker AdMob close button"));
    EXPECT_TRUE(logged(kCloseButtonLine));
    EXPECT_TRUE(logged("The full-screen ad has closed"));

    quit();
    forgetHistory();
    tapBannerClose();
    closeFullScreenAd();
    // This launch sends its own start event. A tap kept from the time without an engine would add
    // a second entry to the list.
    launch();
    step();
    EXPECT_THAT(java.callsOf("sendTracker"), ElementsAre("sendTracker Nimbero Start App"));
    EXPECT_FALSE(logged(kCloseButtonLine));
    EXPECT_FALSE(logged("The full-screen ad has closed"));
}

TEST_F(AdCallbacks, AreSafeFromAnotherThreadWhileEnginesStartAndEnd) {
    struct Watching : JavaBridge {
        std::optional<JavaValue> callStatic(const JavaMethod& method, const JavaValue& argument) override {
            // A stray call would come from the other thread, so the records need the lock.
            const std::lock_guard lock(mutex);
            if (std::this_thread::get_id() != mainThread) strayCalls.emplace_back(method.name);
            if (argument == JavaValue(std::string("AdMob close button"))) ++closeButtonEvents;
            return std::nullopt;
        }

        std::mutex mutex;
        const std::thread::id mainThread = std::this_thread::get_id();
        std::vector<std::string> strayCalls;
        int closeButtonEvents = 0;
    } watching;
    java.passOn = &watching;

    launch();
    std::jthread javaPart([](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            tapBannerClose();
            closeFullScreenAd();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    for (int run = 0; run < 4; ++run) {
        wait(0.5f);
        launch();
    }
    quit();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    javaPart.request_stop();
    // The checks below read the records without the lock, so the thread must have ended.
    javaPart.join();

    EXPECT_THAT(watching.strayCalls, IsEmpty());
    EXPECT_GT(watching.closeButtonEvents, 0) << "the taps while an engine ran were sent";
    java.passOn = nullptr;
}

}  // namespace
}  // namespace nimbero::test
