#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <ostream>

#include "Classes/frame/Stored.h"
#include "engine/scene/Particles.h"
#include "tests/support/Player.h"

namespace engine {

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

}  // namespace engine

namespace nimbero::test {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Texts = std::vector<std::string>;

/// Slack for a time that is measured in whole frames.
inline constexpr float kTwoFrames = 2.1f * Engine::kStepSeconds;

MATCHER_P2(IsAt, x, y, "") {
    return std::abs(arg.x - x) < 0.1 && std::abs(arg.y - y) < 0.1;
}

/// No node of the running scene is scaled by an infinite or undefined factor.
inline bool everyScaleIsFinite() {
    return std::ranges::all_of(Game::all<Node>(), [](const Node* node) { return std::isfinite(node->scale()); });
}

/// A test fails on any logged error that it has not taken with `takeErrors`. With NIMBERO_PICTURES set to a folder,
/// each test saves its last frame there.
class GameTest : public testing::Test, public Player {
protected:
    void TearDown() override {
        if (const char* folder = std::getenv("NIMBERO_PICTURES"); folder && isRunning()) {
            std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
            std::ranges::replace(name, '/', '-');
            savePicture(format("%s/%s.png", folder, name.c_str()));
        }
        quit();
        EXPECT_THAT(takeErrors(), IsEmpty());
    }
};

/// Starts on the main menu, with nothing recorded yet.
class BootedTest : public GameTest {
protected:
    void SetUp() override {
        boot();
        forgetHistory();
    }
};

}  // namespace nimbero::test
