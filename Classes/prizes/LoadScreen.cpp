/*
 * Reads the stored prize records into one list while a bar fills, then opens the prize scene with
 * that list. init builds the pictures and schedules update; onEntered finds which cars have a file
 * and counts their records. Each update then reads one car, until as many records are read as were
 * counted, and handOver ends the updates. generateElement works on the same counters, one record
 * at a time.
 */
#include "Classes/prizes/LoadScreen.h"

#include "Classes/frame/Screen.h"
#include "Classes/prizes/CarParts.h"
#include "Classes/prizes/NewReceivedPrizeScene.h"

namespace nimbero {
namespace {

constexpr int kBackgroundTag = 1;
constexpr int kEmptyBarTag = 12;
constexpr int kBarTag = 13;
constexpr int kRaysTag = 14;

}  // namespace

LoadScreen::~LoadScreen() {
    logInfo("~LoadScreen()");
}

Ref<LoadScreen> LoadScreen::create(SceneEnum sceneType, Payload payload, const Sprite* sprite) {
    return initialised(std::make_shared<LoadScreen>(), sceneType, payload, sprite);
}

bool LoadScreen::init(SceneEnum kind, Payload level, const Sprite* /*sprite*/) {
    sceneType = kind;
    payload = level;
    // Other kinds get no bar and no updates, so generateAtributesToLoad, which uses the bar, must
    // not run for them. loadScene checks the kind for that reason.
    if (sceneType != SceneEnum::Garage) return true;

    addChild(centredPicture("hd/bg_loading_prizes.jpg"), 1, kBackgroundTag);
    addChild(centredPicture("hd/rays.png"), 2, kRaysTag);
    addChild(centredPicture("hd/prize_bar_0.png"), 12, kEmptyBarTag);
    bar = &addChild(std::make_shared<ProgressBar>("hd/prize_bar_1.png", ProgressBar::Fill::Upward), 13, kBarTag);
    bar->setPosition(visibleCentre());
    schedule(&LoadScreen::update);
    return true;
}

void LoadScreen::onEntered() {
    loadScene(sceneType, payload);
    ColorLayer::onEntered();
}

void LoadScreen::loadScene(SceneEnum kind, Payload /*level*/) {
    if (kind == SceneEnum::Garage) generateAtributesToLoad();
}

void LoadScreen::generateAtributesToLoad() {
    for (const std::string& carKey : carKeys()) {
        const std::string path = PrizeStore::pathOf(carKey);
        if (!files().exists(path)) continue;
        Dictionary prizes = files().readDictionary(path);
        recordsTotal += prizes.size();
        gatheredPrizes.set(carKey, std::move(prizes));
    }

    // With no prize file the next scene opens at once, and handOver cancels the update that would
    // otherwise hand over again. Files without records leave the step at 0, which avoids a
    // division by zero; update then finds 0 of 0 read and hands over.
    if (gatheredPrizes.empty()) {
        bar->setPercent(100);
        handOver(false);
    } else if (recordsTotal > 0) {
        // 40 records give a step of 2.5, added once for each record read.
        percentStep = 100 / static_cast<float>(recordsTotal);
    }
}

void LoadScreen::update(float /*seconds*/) {
    if (recordsRead == recordsTotal) return handOver(payload.has_value());
    if (!std::exchange(carBusy, true)) generateElementBackGround();
}

void LoadScreen::generateElementBackGround() {
    if (carIndex >= gatheredPrizes.size()) return;
    const auto& [carKey, prizes] = gatheredPrizes.begin()[carIndex++];
    // The prize scene drops each prize whose small frames are not loaded, so they are loaded here.
    loadPartSheets(carKey, PartSize::Small);
    for (const auto& [code, record] : prizes.dictionary()) readRecord(carKey, record);
    carBusy = false;
}

void LoadScreen::generateElement() {
    if (carIndex >= gatheredPrizes.size()) return;
    currentCarKey = gatheredPrizes.begin()[carIndex].key;
    const Dictionary& prizes = gatheredPrizes.dictionary(currentCarKey);

    if (!std::exchange(bigSheetsLoaded, true)) {
        loadPartSheets(currentCarKey, PartSize::Big);
        loadPartSheets(currentCarKey, PartSize::Small);
    }
    if (recordIndex < prizes.size()) readRecord(currentCarKey, prizes.begin()[recordIndex++].value);
    if (recordIndex < prizes.size()) return;
    // Cars with 2 and 1 records take three calls: the second moves on to the next car and the
    // third hands over.
    if (recordsRead == recordsTotal) return handOver(true);

    recordIndex = 0;
    ++carIndex;
    bigSheetsLoaded = false;
}

void LoadScreen::readRecord(const std::string& carKey, const Value& record) {
    items.push_back({parseInt64(record.dictionary().text("winDate")), carKey, record.dictionary()});
    ++recordsRead;
    percent += percentStep;
    bar->setPercent(percent);
}

void LoadScreen::handOver(bool cameFromPrize) {
    unschedule(&LoadScreen::update);
    // The list is moved out, so a second call would pass on an emptied one.
    showScreen(NewReceivedPrizeScene::create(std::move(items), payload.value_or(0), cameFromPrize));
}

}  // namespace nimbero
