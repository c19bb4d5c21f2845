#pragma once

#include "Classes/menus/CustomControlButton.h"
#include "Classes/menus/CustomMessageBoxLayer.h"

namespace nimbero {

/// Where a grown-up turns the plain game into a branded edition in three steps, or rolls a brand back.
class BrandKeyEnterLayer : public Layer, public CheckOwner {
public:
    static Ref<BrandKeyEnterLayer> create();
    bool init();

    void backMenuClick(MenuItem& sender);
    void btnStep1_TouchEvent(ControlButton& sender, ControlEvent event);
    void btnRollBack_TouchEvent(ControlButton& sender, ControlEvent event);
    void OkMenuClick(MenuItem& sender);
    void NoMenuClick(MenuItem& sender);

    /// Tests the key label's text, not the argument, and shows the message that goes with the result.
    bool enteredKeyIsValid(const std::string& unused);
    void enterKeyReturn(std::string key);
    void editBoxDraging(float seconds);
    /// Restarts the game, so that the new content shows everywhere.
    void changeScene();

    void pauseOn() override { setPaused(true); }
    void pauseOff() override { setPaused(false); }
    void doAction(int senderId) override;
    void skipAction(int senderId) override;

    // The wait overlay, which the content client drives.
    Node& overlay() const { return *waitOverlay; }
    Label& statusLabel() const { return *status; }
    Label& counterLabel() const { return *counter; }

private:
    void addSteps();
    Ref<Node> makeHeader() const;
    Ref<Node> makeStep1();
    Ref<Node> makeStep2();
    Ref<Node> makeStep3() const;
    Ref<Node> makeStatusLine() const;
    Ref<Node> makeRollBackButton();
    Label& addStepHeading(Node& panel, int step, int tag) const;
    void addKeyEntry(Sprite& panel);
    void addWaitOverlay();
    void openKeyboard();
    void setPaused(bool paused);

    CustomMessageBoxLayer* gate = nullptr;
    bool personalBrandChosen = true;
    bool secondStatus = false;
    bool keyEntered = false;
    std::string brandPageUrl;
    Label* keyLabel = nullptr;

    Menu* backMenu = nullptr;
    ScrollView* scrollView = nullptr;
    Node* waitOverlay = nullptr;
    Label* status = nullptr;
    Label* counter = nullptr;
};

}  // namespace nimbero
