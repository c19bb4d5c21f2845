#pragma once

#include "Classes/frame/AdEnhancedScene.h"
#include "Classes/prizes/CarModelClass.h"
#include "Classes/prizes/PrizeStore.h"
#include "engine/ui/ProgressBar.h"

namespace nimbero {

/// The garage: every won car, four to a page, opening on the newest. A tap zooms a car and the next puts it back.
///
/// Three containers take turns at showing a page: one in view, and one waiting on either side.
class NewReceivedPrizeScene : public AdEnhancedScene<ColorLayer> {
public:
    using Items = std::vector<VariationStruct>;

    NewReceivedPrizeScene(Items items, int level, bool cameFromPrize);
    ~NewReceivedPrizeScene() override;

    /// The small sheets of the cars must be loaded. A record that cannot be drawn is logged and left out.
    static Ref<NewReceivedPrizeScene> create(Items items = {}, int level = 0, bool cameFromPrize = false);
    /// Oldest first. It is a selection sort, so equal dates do not always keep their order.
    static Items _mySelectSort(Items items);

    bool init();
    void onEntered() override;
    void onExit() override;
    void quitClick(MenuItem& sender);

    // Pages

    void drawCars();
    void changePage(MenuItem& sender);
    void setToNormalState(bool forward);
    void progressForward();
    void progressBackward();
    void removeTexturesForPage(int containerTag);
    void loadTexturesForCurrentPage(int /*containerTag*/) {}
    void loadCallBack(Node& /*sender*/) {}
    void allowTouch() { touchAllowed = true; }
    void disAllowTouch() { touchAllowed = false; }

    // Zoom

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void playScaleInAnimation(const Touch& touch);
    void playScaleOutAnimation(const Touch& touch);
    void loadImageForSelectedCar(CarModelClass& car);
    void removeImageForSelectedCar(CarModelClass& car);
    void setCarToParent();
    void playBeepSound();
    void setIsScaledTrue();
    void setIsScaledFalse() { isScaled = zoomActive = false; }
    void setMenuEnabled() { enableMenus(true); }
    void setMenuDisabled() {}

private:
    static constexpr int kNoTouch = -1;

    void addWaysOut();
    void addPageBar();
    void addArrows();
    void showProgress();
    void showArrows();
    void fillCar(CarModelClass& car, const VariationStruct& prize, int slot) const;
    void enableMenus(bool enabled);
    Sprite& containerInView() const { return *containers.at(currentContainerTag - 1); }

    Items items;
    int level;
    int carsCount = 0;
    int pagesCount = 0;
    float progressStep = 0;
    float progress = 0;
    int currentPage = 0;
    int currentContainerTag = 1;
    float centreX = 0;
    float leftX = 0;
    float rightX = 0;
    bool touchAllowed = true;
    bool zoomActive = false;
    bool pageForward = false;
    float pageShift = 0;
    bool isScaled = false;
    Vec2 savedCarPosition;
    float savedCarScale = 0;
    int selectedCarTag = 0;
    int trackedTouchId = kNoTouch;
    bool accelerometerEnabled = false;
    bool playHidden = false;
    bool cameFromPrize;

    // A car's tag grows with its page and would in time equal any of these nodes' tags, so they are never looked up.
    Ref<CarModelClass> zoomedCar;
    std::array<Sprite*, 3> containers{};
    Sprite* dimmer = nullptr;
    Menu* exitMenu = nullptr;
    Menu* arrowMenu = nullptr;
    Sprite* thumb = nullptr;
    ProgressBar* hiddenBar = nullptr;
};

}  // namespace nimbero
