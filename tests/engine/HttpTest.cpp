/*
 * Sends requests to a small server inside the test process and checks which replies reach their
 * handlers. post() records the body of a success or the word "failed", so each test compares the
 * list of replies after stepping the engine. The request's body also tells the server how to
 * behave.
 */
#include <latch>

#include "tests/support/GameTest.h"
#include "tools/ContentServer.h"

namespace nimbero::test {
namespace {

/// Its server echoes a request's body, but never answers "hang" until the test is over.
class Http : public GameTest {
protected:
    void SetUp() override {
        ::setenv("no_proxy", "127.0.0.1", 1);
        startEngine();
    }

    void TearDown() override {
        GameTest::TearDown();
        // Releases a server thread that still waits on "hang", which would otherwise never finish.
        over.count_down();
    }

    void post(const std::string& url, const std::string& body) {
        http().send({url, {}, body, ""}, [this](HttpClient& client, const HttpResponse* response) {
            replies.push_back(response->succeeded ? response->body : "failed");
            client.shutDown();
        });
    }

    Texts replies;
    // Declared before the server, so that it is destroyed after the server whose handler waits on
    // it.
    std::latch over{1};
    tools::ContentServer server{
        data.path(), 0, [this](const tools::ContentServer::Request& request) {
            if (request.body == "hang") over.wait();
            return tools::ContentServer::Reply{request.body == "error" ? 503 : 200, request.body};
        }};
    std::string url = server.address() + "Rest/Echo";
};

TEST_F(Http, ShuttingDownInsideAHandlerLosesNoOtherReply) {
    // The explicit length keeps the zero byte; without it the string would end after "a".
    const std::string bytes("a\0b", 3);
    post(url, bytes);
    post(url, "two");
    step();
    EXPECT_THAT(replies, testing::UnorderedElementsAre(bytes, "two"));
}

TEST_F(Http, AnErrorStatusAnotherProtocolAnOversizedReplyAndSilenceAllFail) {
    data.write("secret", "text");
    // The other bodies stay within ten bytes, so each request fails for its own reason.
    http().limits.replyBytes = 10;
    http().limits.silence = std::chrono::seconds(1);
    post(url, "error");
    post("file://" + data.path("secret"), "");
    post(url, "more than ten bytes");
    post(url, "hang");
    step();
    EXPECT_EQ(replies, Texts(4, "failed"));
    EXPECT_THAT(takeErrors(), testing::UnorderedElementsAre(HasSubstr("503"), HasSubstr("protocol"),
                                                            HasSubstr("too large"), HasSubstr("Timeout")));
}

TEST_F(Http, NeitherAFrameNorTheEndOfTheAppWaitsForTheNetwork) {
    waitsForWorkers = false;
    // With limits of an hour, any wait for the reply would visibly hang the test.
    http().limits.silence = http().limits.whole = std::chrono::hours(1);
    post(url, "hang");
    http().shutDown();
    step(10);
    quit();
    EXPECT_THAT(replies, IsEmpty());
}

}  // namespace
}  // namespace nimbero::test
