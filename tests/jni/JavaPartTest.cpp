/*
 * Runs the game against a real Java machine inside the test process. SetUp starts the machine,
 * connects it through java.passOn and launches an engine; the tests then call NativeInterface and
 * check the answers, the log and the pages opened. Two tests put their own bridge in between: one
 * demands a value from each call, the other sends each call to a faulty class. Such a bridge is a
 * local object, so passOn is reset before it goes.
 */
#include <thread>

#include "Classes/frame/JniAdHelper.h"
#include "jni/Entry.h"
#include "launcher/JavaPart.h"
#include "tests/support/GameTest.h"

namespace nimbero::test {
namespace {

/// A real Java machine, which checks every use of JNI, and an xdg-open that only writes down its arguments.
class JavaPart : public GameTest {
protected:
    void SetUp() override {
        // JNI allows one machine per process, so it is started once and the tests share it. A
        // failed start is kept here and fails the SetUp of each test.
        static const Status kStarted = [] {
            tools().write("xdg-open", "#!/bin/sh\necho \"$#:$1\" >> \"$0.log\"\n");
            std::filesystem::permissions(tools().path("xdg-open"), std::filesystem::perms::owner_all);
            ::setenv("PATH", (tools().path() + ":" + std::getenv("PATH")).c_str(), 1);
            return launcher::startJavaPart(NIMBERO_CLASS_PATH, NIMBERO_LIBRARY, {"-Xcheck:jni"});
        }();
        ASSERT_TRUE(kStarted) << kStarted.reason();
        java.passOn = &bridge;
        launch();
    }

    static TempFolder& tools() {
        static TempFolder folder;
        return folder;
    }

    static std::string takeOpenedPage() {
        // The script runs in a process of its own, so this polls for up to 2000 * 10 ms = 20 s.
        // The closing line break shows that the line is complete. After a timeout the caller's
        // comparison fails.
        for (int tries = 0; tries < 2000 && !tools().read("xdg-open.log").ends_with('\n'); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::string opened = tools().read("xdg-open.log");
        tools().write("xdg-open.log", "");
        return opened;
    }

    JavaBridge bridge;
};

TEST_F(JavaPart, StoresTheVersionAndOneLastingIdentifier) {
    const std::string identifier = stored::deviceId.get();
    EXPECT_EQ(identifier.size(), 36);
    EXPECT_TRUE(showsText("1.0.0"));
    launch();
    EXPECT_EQ(NativeInterface::getImei(), identifier);
    EXPECT_TRUE(logged("Analytics: Nimbero Start App"));
}

TEST_F(JavaPart, HasEveryMethodThatTheGameCalls) {
    struct Insistent : JavaBridge {
        std::optional<JavaValue> callStatic(const JavaMethod& method, const JavaValue& argument) override {
            // Without a value the game would quietly use its fallback, so a missing method is
            // reported here by name.
            std::optional<JavaValue> result = JavaBridge::callStatic(method, argument);
            EXPECT_TRUE(result) << method.name;
            return result;
        }
    } insistent;
    java.passOn = &insistent;

    EXPECT_FALSE(NativeInterface::ShowFullScreenAd(AdType::AtStart, AdLocation::Default, false));
    EXPECT_FALSE(NativeInterface::IsFullScreenAdAvaliable(AdType::AtStart, AdLocation::Default));
    EXPECT_TRUE(NativeInterface::isNetworkAvailable());
    EXPECT_EQ(JniAdHelper::getStringResource(1330), "");
    NativeInterface::getDifferenceBetweenTimeZones();
    NativeInterface::ShowAdvertisement();
    NativeInterface::HideAdvertisement();
    NativeInterface::showPlusOne();
    NativeInterface::hidePlusOne();
    java.passOn = nullptr;
}

TEST_F(JavaPart, OpensOnlyWebAddressesAndEachAsOneArgument) {
    for (const char* refused :
         {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@example.org", "/etc/passwd", ""}) {
        NativeInterface::callBrowser(refused);
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Not a web address"))) << refused;
    }
    for (const auto& [address, page] : {std::pair("example.org:8080/a", "https://example.org:8080/a"),
                                        {"http://example.org/$(id);a b", "http://example.org/$(id);a%20b"},
                                        {"--version", "https://--version"}}) {
        NativeInterface::callBrowser(address);
        EXPECT_EQ(takeOpenedPage(), format("1:%s\n", page));
    }
    NativeInterface::openMoreGameInMarket(4);
    EXPECT_EQ(takeOpenedPage(), "1:https://example.org/store/4\n");
}

TEST_F(JavaPart, TheAdCallbacksMayComeFromAnyThread) {
    // join() returns when the callback is over, so the step below finds its work waiting.
    std::jthread(Java_by_tovimark_PellowickLearnNimbero_Nimbero_nativeCloseAdButtonClick, nullptr, nullptr).join();
    step();
    EXPECT_TRUE(logged("Analytics: AdMob close button"));
}

TEST_F(JavaPart, AnExceptionANullStringOrAMissingMethodGivesTheFallback) {
    struct Misdirected : JavaBridge {
        std::optional<JavaValue> callStatic(const JavaMethod& method, const JavaValue& argument) override {
            // Keeps the name and signature and changes only the class.
            return JavaBridge::callStatic({"FaultyActivity", method.name, method.signature}, argument);
        }
    } misdirected;
    java.passOn = &misdirected;

    EXPECT_FALSE(NativeInterface::isNetworkAvailable());
    EXPECT_EQ(NativeInterface::getDifferenceBetweenTimeZones(), 2);
    EXPECT_EQ(takeErrors().size(), 2);
    EXPECT_EQ(NativeInterface::getImei(), "NoIMEI");
    EXPECT_FALSE(NativeInterface::ShowFullScreenAd(AdType::AtStart, AdLocation::Default, false));

    // After the failures the same bridge still delivers real answers. The text holds a character
    // beyond 16 bits, which JNI's modified UTF-8 encodes differently from plain UTF-8.
    EXPECT_TRUE(NativeInterface::IsFullScreenAdAvaliable(AdType::AtStart, AdLocation::Default));
    NativeInterface::sendAnalytics("Ёж 🚗");
    EXPECT_EQ(NativeInterface::getImei(), "Ёж 🚗");
    java.passOn = nullptr;
}

}  // namespace
}  // namespace nimbero::test
