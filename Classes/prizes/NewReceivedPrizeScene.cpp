/*
 * Shows the won cars on shelves, four to a page, and lets the player turn pages and zoom in on one
 * car. init filters and sorts the prizes, sets three containers side by side and opens on the last
 * page; drawCars fills the container in view. An arrow nudges the containers, setToNormalState
 * slides them and picks the new one in view, and drawCars then fills that one. A tap lifts a car
 * out of its container into the scene, and the next tap sends it back. touchAllowed, zoomActive
 * and the scene's running actions keep these steps from overlapping.
 */
#include "Classes/prizes/NewReceivedPrizeScene.h"

#include "Classes/frame/MusicPlistParser.h"
#include "Classes/frame/Screen.h"
#include "Classes/frame/Stored.h"
#include "Classes/menus/CMenuButton.h"
#include "Classes/prizes/PrizeQuitScene.h"

namespace nimbero {
namespace {

constexpr int kExitMenuTag = 4;
constexpr int kHiddenTrackTag = 5;
constexpr int kHiddenBarTag = 6;
constexpr int kDimmerTag = 7;
constexpr int kRightArrowTag = 111;
constexpr int kLeftArrowTag = 112;
constexpr int kBarFrameTag = 120;
constexpr int kTrackTag = 121;
constexpr int kThumbTag = 122;
constexpr int kArrowMenuTag = 501;
// The arrows' button tags.
constexpr int kNextPage = 0;
constexpr int kPreviousPage = 1;

constexpr int kMenuZ = 3;
constexpr int kCarZ = 3;
// The dimmer lies over the containers at z 1 and the menus at z 3, and the zoomed car at z 5 lies
// over the dimmer.
constexpr int kDimmerZ = 4;
constexpr int kZoomedCarZ = 5;

constexpr int kCarsPerPage = 4;
constexpr Vec2 kFootAnchor{0.5f, 0};
constexpr float kUpperShelfY = 38.5f;
constexpr float kLowerShelfY = -207.5f;
constexpr float kNarrowestThumb = 1.0f / 15;
constexpr float kPageNudge = 10;
constexpr float kSlideSeconds = 0.3f;

constexpr float kZoomSeconds = 0.7f;
constexpr float kZoomScale = 2;
constexpr std::uint8_t kDimmedOpacity = 180;

/// How far the two columns stand from the middle, and how large their cars are.
struct Shelving {
    float leftGap;
    float rightGap;
    float scale;
};

Shelving shelving() {
    return platform().target == TargetPlatform::CompactTablet ? Shelving{10, 20, 0.55f} : Shelving{80, 80, 1};
}

// Looks for the small frame of each part the car has, so the small sheets must be loaded before
// the scene is created. all_of stops at the first missing part, which gives at most one log line
// for a prize. A hood that is never shown must still have its frame.
bool canBeDrawn(const VariationStruct& prize) {
    return std::ranges::all_of(kAllParts, [&](Part part) {
        const std::string& frame = prize.prizeRecord.text(recordKeyOf(part));
        const bool found = !hasPart(prize.carKey, part) || spriteFrames().contains(smallFrameOf(frame));
        if (!found) {
            logError(format("Left a %s out of the garage: no %s \"%s\"", prize.carKey.c_str(), recordKeyOf(part),
                            frame.c_str()));
        }
        return found;
    });
}

}  // namespace

NewReceivedPrizeScene::NewReceivedPrizeScene(Items items, int level, bool cameFromPrize)
    : AdEnhancedScene(kBlack), items(std::move(items)), level(level), cameFromPrize(cameFromPrize) {}

NewReceivedPrizeScene::~NewReceivedPrizeScene() {
    logInfo("~NewReceivedPrizeScene()");
}

Ref<NewReceivedPrizeScene> NewReceivedPrizeScene::create(Items items, int level, bool cameFromPrize) {
    return initialised(std::make_shared<NewReceivedPrizeScene>(std::move(items), level, cameFromPrize));
}

// Selection sort, oldest win first: dates 30, 10, 20 become 10, 30, 20 and then 10, 20, 30. The
// swaps can change the order of prizes with equal dates. It works on its own copy, so the caller
// has to take the result.
NewReceivedPrizeScene::Items NewReceivedPrizeScene::_mySelectSort(Items items) {
    const auto older = [](const VariationStruct& a, const VariationStruct& b) { return a.winDate < b.winDate; };
    for (auto next = items.begin(); next != items.end(); ++next) {
        const auto oldest = std::min_element(next, items.end(), older);
        if (oldest != next) std::iter_swap(next, oldest);
    }
    return items;
}

bool NewReceivedPrizeScene::init() {
    addWaysOut();
    addChild(anchored(Sprite::fromFile("hd/BG_for_gift.jpg"), {}));
    dimmer = &addChild(anchored(Sprite::fromFile("hd/FG_for_gift.jpg"), {}), kDimmerZ, kDimmerTag);
    dimmer->setOpacity(0);

    centreX = width() / 2;
    rightX = centreX + width();
    leftX = centreX - width();
    // With a width of 1000 the containers stand at 500, 1500 and -500 and get the tags 1, 2 and 3.
    // setToNormalState tells them apart by these distances, so they must stay exactly one width
    // apart.
    for (int index = 0; const float x : {centreX, rightX, leftX}) {
        containers.at(index) = &addChild(placed(std::make_shared<Sprite>(), {x, height() / 2}), 1, index + 1);
        ++index;
    }

    // Prizes that cannot be drawn go before the count is taken, or the pages would have gaps and
    // the last page could be empty.
    std::erase_if(items, std::not_fn(canBeDrawn));
    items = _mySelectSort(std::move(items));
    carsCount = static_cast<int>(items.size());
    // Rounds up, so 9 cars make (9 + 3) / 4 = 3 pages, and no cars make none.
    pagesCount = (carsCount + kCarsPerPage - 1) / kCarsPerPage;
    progress = progressStep = pagesCount > 0 ? 100 / static_cast<float>(pagesCount) : 0;
    drawCars();

    // The list runs from oldest to newest, so the last page holds the latest wins. A single page
    // gets no bar and no arrows, which leaves thumb, hiddenBar and arrowMenu unset; the methods
    // that use them have to check.
    if (pagesCount > 1) {
        currentPage = pagesCount - 1;
        progress = progressStep * static_cast<float>(pagesCount);
        drawCars();
        addPageBar();
        addArrows();
    }
    return true;
}

void NewReceivedPrizeScene::addWaysOut() {
    const auto button = [this](int tag, ButtonEnum picture, bool rightCorner) {
        const Ref<CMenuButton> made =
            CMenuButton::getNewMenuButton(tag, picture, MusicPlistParser::getTrackName("menuBtn"),
                                          std::bind_front(&NewReceivedPrizeScene::quitClick, this), rightCorner);
        return tagged(made, tag);
    };
    const Ref<CMenuButton> play = button(PrizeQuitScene::kPlayTag, ButtonEnum::Play, false);
    // The play button is offered only when the screen follows a prize. It is still made and added
    // to the menu, just not visible.
    playHidden = !cameFromPrize;
    play->setVisible(!playHidden);
    exitMenu = &addChild(Menu::create({button(PrizeQuitScene::kExitTag, ButtonEnum::SecondExit, true), play}), kMenuZ,
                         kExitMenuTag);
}

void NewReceivedPrizeScene::addPageBar() {
    Sprite& frame = addChild(Sprite::fromFile("hd/bar_00.png"), 0, kBarFrameTag);
    frame.setPosition({centreX, frame.height()});
    Sprite& track = frame.addChild(placed(Sprite::fromFile("hd/bar_02.png"), frame.size().centre()), 0, kTrackTag);
    thumb = &track.addChild(anchored(Sprite::fromFile("hd/bar_01.png"), {}), 0, kThumbTag);
    // The thumb covers one page's share of its picture's width: 5 pages give 0.2. Beyond 15 pages
    // it stays at 1/15, so that it does not shrink to a sliver.
    thumb->setScaleX(std::max(1 / static_cast<float>(pagesCount), kNarrowestThumb));

    const auto bar = std::make_shared<ProgressBar>("hd/bar_1.png", ProgressBar::Fill::Rightward);
    hiddenBar = &addChild(hidden(anchored(placed(bar, {centreX, bar->height()}), kFootAnchor)), 3, kHiddenBarTag);
    addChild(hidden(anchored(placed(Sprite::fromFile("hd/bar_0.png"), bar->position()), kFootAnchor)), 2,
             kHiddenTrackTag);
    showProgress();
}

void NewReceivedPrizeScene::addArrows() {
    const Size size = Sprite::fromFrame("Left_0.png")->size();
    const auto arrow = [&](int direction, ButtonEnum picture, float x, int tag) {
        // An arrow carries two tags. The direction is its button tag, which changePage reads; the
        // tag set by tagged() is the node's, by which showArrows tells left from right.
        return tagged(CMenuButton::getNewMenuButton(direction, picture, MusicPlistParser::getTrackName("btn"),
                                                    std::bind_front(&NewReceivedPrizeScene::changePage, this),
                                                    Vec2{x, size.height / 1.7f}),
                      tag);
    };
    arrowMenu =
        &addChild(Menu::create({arrow(kPreviousPage, ButtonEnum::LeftArrow, size.width, kLeftArrowTag),
                                arrow(kNextPage, ButtonEnum::RightArrow, width() - size.width, kRightArrowTag)}),
                  kMenuZ, kArrowMenuTag);
    showArrows();
}

void NewReceivedPrizeScene::onEntered() {
    // The setting is remembered so that onExit switches the sensor off only if this scene switched
    // it on, even when the stored value has changed in between.
    accelerometerEnabled = stored::accelerometerOn.get();
    input().setTiltSensorOn(accelerometerEnabled);
    setTouchEnabled(true);
    textures().removeUnused();
    AdEnhancedScene::onEntered();
    NativeInterface::sendAnalytics("Nimbero. Received Prize Layer");
}

void NewReceivedPrizeScene::onExit() {
    if (accelerometerEnabled) input().setTiltSensorOn(false);
    // The zoomed car and the children let go of their pictures first, since the clean-up below
    // drops only what is no longer in use. Frames go before textures because a frame holds on to
    // its texture.
    zoomedCar.reset();
    removeAllChildren();
    spriteFrames().removeUnused();
    textures().removeUnused();
    AdEnhancedScene::onExit();
}

void NewReceivedPrizeScene::quitClick(MenuItem& sender) {
    // The sender's tag, kPlayTag or kExitTag, tells the quit scene which way out was chosen.
    director().replaceScene(PrizeQuitScene::getScene(level, sender.tag()));
}

// A container keeps its models for the next page that it shows, unless it has too few.
void NewReceivedPrizeScene::drawCars() {
    if (carsCount == 0) return;
    removeTexturesForPage(currentContainerTag);
    loadTexturesForCurrentPage(currentContainerTag);

    // With 9 cars the third page, currentPage 2, starts at item 8 and holds min(4, 1) = 1 car.
    const int first = kCarsPerPage * currentPage;
    const int onPage = std::min(kCarsPerPage, carsCount - first);
    Sprite& container = containerInView();
    // A container first filled from a short last page has fewer than four models. It is emptied
    // and built anew for a page of several cars; for a single car one model is enough, so whatever
    // is there stays.
    if (container.childCount() < kCarsPerPage && onPage > 1) container.removeAllChildren();
    for (int slot = container.childCount(); slot < onPage; ++slot) {
        // The tag comes from the page for which the model is made, such as 21 for the first slot
        // of the second page. A reused model keeps its old tag, so a tag does not tell which prize
        // is shown.
        container.addChild(std::make_shared<CarModelClass>(), kCarZ, 10 * (currentPage + 1) + slot + 1);
    }

    for (int slot = 0; const Ref<CarModelClass>& car : container.children<CarModelClass>()) {
        // Models beyond the page's cars are hidden and kept for a fuller page. The slot is the
        // place among the children and not the tag, and fillCar sets everything that depends on it
        // again.
        car->setVisible(slot < onPage);
        if (slot < onPage) fillCar(*car, items[first + slot], slot);
        ++slot;
    }
}

void NewReceivedPrizeScene::fillCar(CarModelClass& car, const VariationStruct& prize, int slot) const {
    const auto [leftGap, rightGap, scale] = shelving();
    // The order matters: the draw reads the names that setParts stores, and it shows the hood
    // again, so hiding comes after it. The width used below is that of the body just drawn.
    car.setParts(prize.carKey, prize.prizeRecord);
    car.drawSmallCar();
    car.hideUnshownHood();
    car.setScale(scale);
    car.setAnchor(kFootAnchor);

    // Cars are placed by their inner edge, so the gap to the middle is the same for narrow and
    // wide ones. With gaps of 80, scale 1 and a width of 300, slot 0 stands at x -230 on the upper
    // shelf and slot 3 at x 230 on the lower one.
    const float halfWidth = car.width() * scale / 2;
    car.setPosition(
        {slot % 2 == 0 ? -leftGap - halfWidth : rightGap + halfWidth, slot < 2 ? kUpperShelfY : kLowerShelfY});
}

// The tag names the container to spare; the cars in the other two lose their big textures. Pages
// are drawn from the small set, so nothing on a shelf needs these. Wheels are left out because all
// cars share their sheet.
void NewReceivedPrizeScene::removeTexturesForPage(int containerTag) {
    for (const Sprite* container : containers) {
        if (container->tag() == containerTag) continue;
        for (const Ref<CarModelClass>& car : container->children<CarModelClass>()) {
            for (const Part part : {Part::Body, Part::Door, Part::Hood}) {
                textures().remove(sheetOf(car->carName, part, PartSize::Big) + ".png");
            }
        }
    }
}

void NewReceivedPrizeScene::changePage(MenuItem& sender) {
    const auto* arrow = dynamic_cast<CMenuButton*>(&sender);
    // A zoomed car blocks page turns, so it can later go back to the container it came from.
    // touchAllowed stays false from one turn until its slide has ended.
    if (!arrow || zoomActive || !touchAllowed) return;
    pageForward = arrow->getMenuButtonTag() == kNextPage;
    if (currentPage == (pageForward ? pagesCount - 1 : 0)) return;

    pageShift = pageForward ? -kPageNudge : kPageNudge;
    // The nudge is what tells setToNormalState which container goes where, so it must come first.
    for (Sprite* container : containers) container->setPosition(container->position() + Vec2{pageShift, 0});
    touchAllowed = false;
    setToNormalState(pageForward);
    // setToNormalState has already moved currentPage and currentContainerTag on, so this fills the
    // container that is sliding in.
    drawCars();
}

// The containers have been nudged the way they are to go. Each slides on to the next place along, but the one that
// has been nudged past the last place jumps round to the other end.
void NewReceivedPrizeScene::setToNormalState(bool forward) {
    if (pagesCount == 0 || hasActions()) return;

    const float outX = forward ? leftX : rightX;
    const float waitingX = forward ? rightX : leftX;
    for (Sprite* container : containers) {
        const auto [x, y] = container->position();
        // Width 1000, going forward: after the nudge of -10 the containers stand at 490, 1490 and
        // -510, so ahead is 10, -990 and 1010. The first slides out to -500, the second slides to
        // 500 and becomes current, and the third jumps to 1500 to wait there. Without the nudge
        // the values would be 0, -1000 and 1000, and no branch would match.
        const float ahead = forward ? centreX - x : x - centreX;
        if (ahead > 0 && ahead < width() / 2) {
            container->run(moveTo(kSlideSeconds, {outX, y}));
        } else if (ahead < 0 && ahead > -width()) {
            container->run(moveTo(kSlideSeconds, {centreX, y}));
            currentContainerTag = container->tag();
            currentPage += forward ? 1 : -1;
        } else if (ahead > width()) {
            container->setPosition({waitingX, y});
        }
    }

    showArrows();
    // The sequence runs on the scene itself, so hasActions() holds for the whole slide and
    // onTouchBegan refuses touches. The bar moves on and touches are allowed again only when the
    // containers have arrived.
    run(sequence(delay(kSlideSeconds), call([this, forward] { forward ? progressForward() : progressBackward(); }),
                 call([this] { allowTouch(); })));
}

void NewReceivedPrizeScene::showArrows() {
    if (!arrowMenu) return;
    for (const Ref<Node>& arrow : arrowMenu->children()) {
        arrow->setVisible(currentPage != (arrow->tag() == kLeftArrowTag ? 0 : pagesCount - 1));
    }
}

void NewReceivedPrizeScene::progressForward() {
    progress += progressStep;
    showProgress();
}

void NewReceivedPrizeScene::progressBackward() {
    progress -= progressStep;
    showProgress();
}

void NewReceivedPrizeScene::showProgress() {
    if (!thumb) return;
    // progress counts the current page as well, so one step is taken off to get the thumb's left
    // end. With 5 pages the first gives (20 - 20) / 100 = 0 and the last (100 - 20) / 100 = 0.8 of
    // the picture's width.
    thumb->setPosition({(progress - progressStep) / 100 * thumb->width(), -1});
    hiddenBar->setPercent(progress);
}

bool NewReceivedPrizeScene::onTouchBegan(const Touch& touch) {
    // Only one finger is followed at a time. Touches are also refused during a slide or a zoom.
    if (hasActions() || !touchAllowed || trackedTouchId != kNoTouch) return false;
    trackedTouchId = touch.id;
    return true;
}

void NewReceivedPrizeScene::onTouchMoved(const Touch& touch) {
    pageShift = touch.delta().x;
}

void NewReceivedPrizeScene::onTouchEnded(const Touch& touch) {
    trackedTouchId = kNoTouch;
    if (!touchAllowed) return;  // Another finger has started a page turn meanwhile.
    isScaled ? playScaleOutAnimation(touch) : playScaleInAnimation(touch);
}

void NewReceivedPrizeScene::onTouchCancelled(const Touch& /*touch*/) {
    trackedTouchId = kNoTouch;
}

void NewReceivedPrizeScene::playScaleInAnimation(const Touch& touch) {
    const auto cars = containerInView().children<CarModelClass>();
    // Hidden spare models still have a position in the container, so visibility is checked as well
    // as the touch.
    const auto hit =
        std::ranges::find_if(cars, [&](const auto& car) { return car->isVisible() && car->covers(touch.location); });
    if (hit == cars.end()) return;

    zoomedCar = *hit;
    zoomActive = true;
    touchAllowed = false;
    // The position is kept in world coordinates because the car changes parents. Position, scale
    // and tag are read before the car is moved, and the way back restores all three.
    savedCarPosition = containerInView().toWorld(zoomedCar->position());
    savedCarScale = zoomedCar->scale();
    selectedCarTag = zoomedCar->tag();

    CarModelClass& car = addChild(placed(zoomedCar, savedCarPosition), kZoomedCarZ);
    car.run(scaleTo(kZoomSeconds, kZoomScale));
    car.run(moveTo(kZoomSeconds, {centreX, (height() - car.height()) / 2}));
    enableMenus(false);
    // The big pictures replace the small ones only once the car has grown. Big parts are twice the
    // size of small ones, so a big car at scale 1 matches the small car at kZoomScale and the
    // exchange keeps its size.
    run(sequence(delay(kZoomSeconds), call([this, &car] {
                     loadImageForSelectedCar(car);
                     car.rotateWheels();
                     playBeepSound();
                     allowTouch();
                     setIsScaledTrue();
                 })));
    dimmer->run(fadeTo(kZoomSeconds, kDimmedOpacity));
}

void NewReceivedPrizeScene::loadImageForSelectedCar(CarModelClass& car) {
    // The frames must be loaded before the draw looks them up. Only the chosen car's big sheets
    // are loaded, not those of the whole page.
    loadPartSheets(car.carName, PartSize::Big);
    car.drawBigCar();
    car.hideUnshownHood();
    car.setAnchor(kFootAnchor);
    car.setScale(1);
}

void NewReceivedPrizeScene::playBeepSound() {
    playEffect("beep");
}

void NewReceivedPrizeScene::setIsScaledTrue() {
    playBeepSound();
    isScaled = zoomActive = true;
}

void NewReceivedPrizeScene::playScaleOutAnimation(const Touch& /*touch*/) {
    if (!zoomedCar) return;
    touchAllowed = false;
    zoomedCar->stopActions();
    // Back to the small set at double scale first, so the car starts to shrink from the size it
    // has on the screen.
    removeImageForSelectedCar(*zoomedCar);
    zoomedCar->run(scaleTo(kZoomSeconds, savedCarScale));
    zoomedCar->run(moveTo(kZoomSeconds, savedCarPosition));
    // This sequence runs on the car and not on the scene, so the scene's hasActions() does not see
    // it. Only touchAllowed keeps a new touch out until the car is back.
    zoomedCar->run(sequence(delay(kZoomSeconds), call([this] {
                                setCarToParent();
                                allowTouch();
                                setIsScaledFalse();
                                setMenuEnabled();
                            })));
    dimmer->run(fadeTo(kZoomSeconds, 0));
}

void NewReceivedPrizeScene::removeImageForSelectedCar(CarModelClass& car) {
    // The small set is drawn before the big sheets are removed, so the car no longer shows any of
    // their frames.
    car.drawSmallCar();
    car.hideUnshownHood();
    car.setAnchor(kFootAnchor);
    car.setScale(kZoomScale);
    // Without its frames a big texture really goes when a page turn drops it.
    for (const Part part : kAllParts) spriteFrames().removeSheet(sheetOf(car.carName, part, PartSize::Big));
}

void NewReceivedPrizeScene::setCarToParent() {
    if (!zoomedCar) return;
    Sprite& container = containerInView();
    // Page turns are blocked during a zoom, so the container in view is still the one the car
    // left. The saved world position is turned back into the container's own coordinates.
    // zoomedCar is emptied on the way, which makes a later call do nothing.
    container.addChild(placed(std::exchange(zoomedCar, nullptr), container.fromWorld(savedCarPosition)), kCarZ,
                       std::exchange(selectedCarTag, 0));
}

void NewReceivedPrizeScene::enableMenus(bool enabled) {
    exitMenu->setEnabled(enabled);
    // The arrow menu exists only when there is more than one page.
    if (arrowMenu) arrowMenu->setEnabled(enabled);
}

}  // namespace nimbero
