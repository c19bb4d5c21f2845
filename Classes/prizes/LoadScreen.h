#pragma once

#include "Classes/prizes/PrizeStore.h"
#include "engine/ui/ProgressBar.h"

namespace nimbero {

/// What the loading screen prepares.
enum class SceneEnum { Garage = 1 };

/// Gathers the stored prizes, one kind of car in each frame, behind a trophy that fills up, and opens the garage.
class LoadScreen : public ColorLayer {
public:
    /// The level in which the gift box was won, when the screen follows one.
    using Payload = std::optional<int>;

    LoadScreen() : ColorLayer(kBlack) {}
    ~LoadScreen() override;

    static Ref<LoadScreen> create(SceneEnum sceneType, Payload payload = std::nullopt, const Sprite* sprite = nullptr);
    bool init(SceneEnum kind, Payload level, const Sprite* sprite);
    void onEntered() override;

    void loadScene(SceneEnum kind, Payload level);
    void generateAtributesToLoad();
    /// Reads the next car's records.
    void generateElementBackGround();
    /// Reads a single record, for a caller that steps the screen itself.
    void generateElement();

private:
    void update(float seconds);
    void readRecord(const std::string& carKey, const Value& record);
    void handOver(bool cameFromPrize);

    Payload payload;
    SceneEnum sceneType{};
    Dictionary gatheredPrizes;
    float percentStep = 0;
    float percent = 0;
    bool bigSheetsLoaded = false;
    std::size_t recordsTotal = 0;
    std::size_t recordsRead = 0;
    std::vector<VariationStruct> items;
    std::string currentCarKey;
    std::size_t carIndex = 0;
    std::size_t recordIndex = 0;
    bool carBusy = false;
    ProgressBar* bar = nullptr;
};

}  // namespace nimbero
