/*
 * Feeds fingers into the engine and checks who hears of them: plain layers, menus, scroll views
 * and message boxes. A Listener writes its name, the event and the touch's id into the fixture's
 * list, so one comparison covers both the order of delivery and the events that must not arrive.
 * Menus are judged by their taps and the selection of their items, scroll views by their offset.
 * The last test needs no engine and maps locale names to languages.
 */
#include "engine/platform/Host.h"
#include "engine/ui/MessageBox.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/GameTest.h"

namespace nimbero::test {
namespace {

struct Listener : Layer {
    Listener(Texts& heard, std::string name) : heard(heard), name(std::move(name)) { setTouchEnabled(true); }

    // Returning true claims the touch, which is needed to hear of its later events.
    bool onTouchBegan(const Touch& touch) override { return note("began", touch), true; }
    void onTouchMoved(const Touch& touch) override { note("moved", touch); }
    void onTouchEnded(const Touch& touch) override { note("ended", touch); }
    void onTouchCancelled(const Touch& touch) override { note("cancelled", touch); }
    void note(const char* event, const Touch& touch) {
        heard.push_back(format("%s %s %d", name.c_str(), event, touch.id));
    }

    Texts& heard;
    std::string name;
};

class Touches : public GameTest {
protected:
    void SetUp() override { startEngine(); }

    Listener& listen(const char* name, int z = 0) {
        return director().runningScene()->addChild(std::make_shared<Listener>(heard, name), z);
    }

    Texts heard;
};

TEST_F(Touches, GoFrontToBackUntilOneIsSwallowed) {
    listen("back", -1);
    listen("front", 1).setSwallowsTouches(false);
    Listener& middle = listen("middle");
    press({10, 10});
    // Switching touches off drops the touch under way, and switching them on again does not bring
    // it back: the middle layer hears neither an end nor a cancellation.
    middle.setTouchEnabled(false);
    middle.setTouchEnabled(true);
    lift();
    EXPECT_THAT(heard, ElementsAre("front began 0", "middle began 0", "front ended 0"));
}

TEST_F(Touches, TakeTheLowestFreeIdIgnoreATrembleAndAreCancelledByTheBackground) {
    listen("a");
    press({10, 10}, 70);
    press({10, 10}, 80);
    lift(70);
    // Finger 70 has freed id 0, so finger 90 takes it while finger 80 keeps id 1.
    press({10, 10}, 90);
    // A move of 3 points from where the finger came down is ignored as a tremble; the 4 points of
    // the next one are reported.
    move({13, 10}, 90);
    move({14, 10}, 80);
    Engine::current().enterBackground();
    lift(80);
    EXPECT_THAT(heard, ElementsAre("a began 0", "a began 1", "a ended 0", "a began 0", "a moved 1", "a cancelled 0",
                                   "a cancelled 1"));
}

TEST_F(Touches, AMenuFollowsOneFingerAndLetsGoInMidPress) {
    int taps = 0;
    const auto item = std::make_shared<MenuItem>([&](MenuItem&) { ++taps; });
    item->setSize({100, 100});
    Node& holder = director().runningScene()->addChild(std::make_shared<Node>());
    Menu& menu = holder.addChild(Menu::create({item}));

    // Each of these must make the menu let go of its press. The first three undo themselves at
    // once, so that the next round starts from a working menu; the last leaves the holder hidden
    // and therefore has to stay last.
    const std::vector<std::function<void()>> interruptions{
        [&] { menu.pause(), menu.resume(); },
        [&] { menu.setEnabled(false), menu.setEnabled(true); },
        [&] { menu.setVisible(false), menu.setVisible(true); },
        [&] {
            move({300, 300});
        },
        [&] { holder.setVisible(false); },
    };
    for (const auto& interrupt : interruptions) {
        press({});
        EXPECT_TRUE(item->isSelected());
        // A second finger tapping the item during the press must neither activate it nor end the
        // first finger's hold.
        tap(Vec2(), 1);
        interrupt();
        lift();
        EXPECT_FALSE(item->isSelected());
    }
    EXPECT_EQ(taps, 0);

    holder.setVisible(true);
    tap(Vec2());
    EXPECT_EQ(taps, 1);
}

TEST_F(Touches, AMenuActivatesOnlyTheItemThatATouchBeganAndEndsOn) {
    Texts taps;
    const auto item = [&](const char* name, Vec2 at) {
        auto made = std::make_shared<MenuItem>([&taps, name](MenuItem&) { taps.emplace_back(name); });
        made->setSize({100, 100});
        made->setPosition(at);
        return made;
    };
    const Ref<MenuItem> first = item("first", {50, 50});
    const Ref<MenuItem> second = item("second", {250, 50});
    director().runningScene()->addChild(Menu::create({first, second}));

    press({50, 50});
    move({250, 50});
    // Leaving the first item clears its selection, and the second does not take it over, since the
    // touch did not begin there.
    EXPECT_FALSE(first->isSelected() || second->isSelected());
    lift();
    EXPECT_THAT(taps, IsEmpty()) << "slid from one item onto the other";

    press({50, 50});
    move({250, 50});
    move({60, 40});
    EXPECT_TRUE(first->isSelected());
    lift();
    EXPECT_THAT(taps, ElementsAre("first")) << "slid back onto the item it began on";
}

TEST_F(Touches, AScrollViewGlidesToItsEndAndKeepsShortContentAtTheTop) {
    ScrollView& view = director().runningScene()->addChild(std::make_shared<ScrollView>(Size{400, 400}));
    view.setContentHeight(1000);
    // The content's top is in view at 400 - 1000 = -600, and its bottom at 0.
    view.setOffset(-600);
    drag({50, 50}, {50, 350}, 5);
    // The drag itself brings the offset to about -300; the glide has to cover the rest and stop
    // exactly at 0.
    EXPECT_LT(view.offset(), -200);
    wait(2);
    EXPECT_EQ(view.offset(), 0);

    view.setContentHeight(100);
    drag({50, 350}, {50, 50});
    // Content shorter than the view stays at 400 - 100 = 300, whichever way it is dragged.
    EXPECT_EQ(view.offset(), 300);
}

TEST_F(Touches, MessageBoxesQueueUpOutliveTheSceneAndKeepTouchesFromIt) {
    MessageBox::show("first", "Title");
    MessageBox::show("second");
    // Both boxes were shown over the former scene and must still cover the new one, whose listener
    // hears nothing until they have been read.
    open(std::make_shared<Scene>());
    listen("scene");
    tap(Vec2{5, 5});
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(readMessages(), ElementsAre("first", "second"));
    tap(Vec2{5, 5});
    EXPECT_THAT(heard, Contains("scene ended 0"));
}

TEST(Host, TheLanguageComesFromTheLocale) {
    EXPECT_EQ(languageOfLocale("de_AT.UTF-8"), Language::German);
    EXPECT_EQ(languageOfLocale("ru"), Language::Russian);
    // The whole language code counts, not its first two letters: "frr" is not taken for "fr" and
    // falls back to English.
    EXPECT_EQ(languageOfLocale("frr_DE"), Language::English);
    EXPECT_EQ(languageOfLocale("C.UTF-8"), Language::English);
}

}  // namespace
}  // namespace nimbero::test
