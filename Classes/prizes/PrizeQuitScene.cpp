/*
 * Empties both caches, loads the preload list in the background and changes the screen when the
 * last picture is in. The destination depends on the button, the level and the stored gift count,
 * which is read here but not changed.
 */
#include "Classes/prizes/PrizeQuitScene.h"

#include "Classes/frame/Preload.h"
#include "Classes/frame/Screen.h"
#include "Classes/frame/Stored.h"
#include "Classes/levels/LevelScene.h"
#include "Classes/menus/StartScene.h"

namespace nimbero {
namespace {

constexpr int kPictureTag = 1;

}  // namespace

Ref<Scene> PrizeQuitScene::getScene(int level, int buttonTag) {
    return Scene::holding(initialised(std::make_shared<PrizeQuitScene>(level, buttonTag)));
}

bool PrizeQuitScene::init() {
    addChild(centredPicture(kTitlePicture), 1, kPictureTag);
    return true;
}

void PrizeQuitScene::onEntered() {
    textures().removeAll();
    spriteFrames().removeAll();
    spriteFrames().addSheet(kButtonSheet);

    // The total must stand before the first request, or early arrivals could not be compared with
    // it.
    requestedCount = static_cast<int>(preloadTextureNames().size());
    for (const std::string& name : preloadTextureNames()) {
        textures().loadAsync(name, whileAlive(*this, &PrizeQuitScene::loadingCallBack));
    }
    AdEnhancedScene::onEntered();
}

void PrizeQuitScene::loadingCallBack(const Ref<Texture>& /*texture*/) {
    if (++loadedCount != requestedCount) return;
    if (Ref<Scene> next = destination()) director().replaceScene(std::move(next));
}

Ref<Scene> PrizeQuitScene::destination() const {
    if (buttonTag == kExitTag) return StartScene::scene();
    if (buttonTag != kPlayTag || level < 1 || level > kLevelCount) return nullptr;
    const bool movesOn = stored::receivedPrizeCount.get() == kPrizesBeforeNextLevel;
    // After the last level comes level 1, since kLevelCount % kLevelCount + 1 is 1.
    return sceneOfLevel(movesOn ? level % kLevelCount + 1 : level);
}

}  // namespace nimbero
