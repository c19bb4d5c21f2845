/*
 * Runs timed actions and scheduled methods on nodes through the engine's own steps, then checks
 * positions, tick counts and a list of words. An action made by note() appends its word when its
 * turn comes, so the list shows which actions ran and in what order. The engine has to be started
 * before a node can be added, as nodes go under the running scene by default.
 */
#include "tests/support/GameTest.h"

namespace nimbero::test {
namespace {

class Actions : public GameTest {
protected:
    void SetUp() override { startEngine(); }

    static Node& addNode(Node& parent = *director().runningScene()) {
        return parent.addChild(std::make_shared<Node>());
    }
    ActionPtr note(std::string word) {
        return call([this, word = std::move(word)] { notes.push_back(word); });
    }

    Texts notes;
};

struct Ticker : Node {
    void tick(float /*seconds*/) { ++ticks; }
    int ticks = 0;
};

TEST_F(Actions, MovesAddUpWithDragsAndWithEachOther) {
    Node& node = addNode();
    // Both moves must add their share to the current position instead of writing an absolute one:
    // 100 from this move plus the drag of 7 gives x 107, and the second move gives y 30.
    node.run(moveTo(1, {100, 0}, Easing::elasticInOut(0.8f)));
    node.run(moveBy(0.5f, {0, 30}));
    wait(0.25f);
    node.setPosition(node.position() + Vec2{7, 0});
    wait(0.75f);
    EXPECT_THAT(node.position(), IsAt(107, 30));
    EXPECT_FALSE(node.hasActions());
}

TEST_F(Actions, EasingsRunFromEndToEndWithoutAJump) {
    for (const Easing easing : {Easing::bounceInOut(), Easing::elasticInOut(0.8f)}) {
        EXPECT_EQ(easing(0), 0);
        EXPECT_EQ(easing(1), 1);
        for (int i = 0; i < 1000; ++i) {
            EXPECT_NEAR(easing(static_cast<float>(i) / 1000), easing(static_cast<float>(i + 1) / 1000), 0.012) << i;
        }
    }
}

TEST_F(Actions, ALongFrameSkipsNoCallAndEmptyDurationsComplete) {
    Node& node = addNode();
    // One step of ten seconds must run the whole chain: three calls 0.1 s apart, then a move of
    // negative and a scaling of zero duration, which land on their ends at once.
    node.run(sequence(repeat(3, sequence(note("tick"), delay(0.1f))), moveTo(-1, {5, 5}), scaleTo(0, 2), note("end")));
    // An endless loop of no length must not keep the step from returning.
    node.run(forever(delay(0)));
    Engine::current().step(10);
    EXPECT_THAT(notes, ElementsAre("tick", "tick", "tick", "end"));
    EXPECT_THAT(node.position(), IsAt(5, 5));
    EXPECT_EQ(node.scale(), 2);
}

TEST_F(Actions, AdjoiningCallsOutliveTheRemovalOfAnAncestorButLaterStepsDoNot) {
    Node& parent = addNode();
    Node& child = addNode(parent);
    const std::weak_ptr<Node> watched = parent.weak_from_this();
    // The parent is used after its removal, so it must stay alive through this call.
    child.run(sequence(call([&] {
                           parent.removeFromParent();
                           parent.setTag(1);
                       }),
                       note("same moment"), delay(0.001f), note("later")));
    step(2);
    EXPECT_THAT(notes, ElementsAre("same moment"));
    EXPECT_TRUE(watched.expired());
}

TEST_F(Actions, StepInTheOrderOfTheirStartingAcrossNodes) {
    Node& first = addNode();
    Node& second = addNode();
    second.run(note("a"));
    first.run(note("b"));
    second.run(note("c"));
    step();
    EXPECT_THAT(notes, ElementsAre("a", "b", "c"));
}

TEST_F(Actions, WaitForEnteringAndForThePauseOfTheirOwnNodeOnly) {
    const auto parent = std::make_shared<Ticker>();
    Ticker& child = parent->addChild(std::make_shared<Ticker>());
    parent->schedule(&Ticker::tick, 0.5f);
    child.schedule(&Ticker::tick, 0.5f);
    wait(2);
    EXPECT_EQ(child.ticks, 0);

    director().runningScene()->addChild(parent);
    parent->pause();
    // Pauses are not counted: the single resume below ends both.
    parent->pause();
    wait(1);
    parent->resume();
    wait(1);
    // The parent ticks for 1 s / 0.5 s = 2, the child through its parent's pause too, 2 s / 0.5 s
    // = 4.
    EXPECT_EQ(parent->ticks, 2);
    EXPECT_EQ(child.ticks, 4);
}

TEST_F(Actions, AnOutgoingSceneGetsNoFurtherStep) {
    Ticker& ticker = director().runningScene()->addChild(std::make_shared<Ticker>());
    const Ref<Node> kept = ticker.shared_from_this();
    ticker.schedule(&Ticker::tick);
    ticker.run(call([] { director().replaceScene(std::make_shared<Scene>()); }));
    ticker.run(note("too late"));
    step(2);
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_EQ(ticker.ticks, 0);
}

}  // namespace
}  // namespace nimbero::test
