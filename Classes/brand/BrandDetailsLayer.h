#pragma once

#include "Classes/menus/CustomMessageBoxLayer.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"

namespace nimbero {

/// The screen that opened the overlay. Only the main menu is paused by it.
enum class SceneName { MainMenu = 0 };

/// The brand's logo, texts, photos and web site, in a scroll view over the main menu.
class BrandDetailsLayer : public ColorLayer, public CheckOwner {
public:
    BrandDetailsLayer(CheckOwner& parent, SceneName name);

    static Ref<BrandDetailsLayer> getSLayer(CheckOwner& parent, SceneName name);
    /// An outline `size` wide around a sprite, placed to lie behind it.
    static Ref<Canvas> createStroke(Sprite& sprite, int size, Color colour, std::uint8_t opacity);

    bool init();
    void onEntered() override;

    void pauseOn() override { setInputEnabled(false); }
    void pauseOff() override { setInputEnabled(true); }
    void pauseOnParent();
    void pauseOffParent();
    void hideLayer();
    void showLayer();

    void menuCallBack(MenuItem& sender);
    void goTowebSite(ControlButton& sender, ControlEvent event);
    void doAction(int senderId) override;
    void skipAction(int senderId) override;
    void restoreClick(ControlButton& sender, ControlEvent event);
    void removeOldFiles();

private:
    void addContent(const Dictionary& content);
    /// Puts an item on top of the stack, centred, with room below and above it.
    void stack(const Ref<Node>& item, float below, float above);
    Ref<Label> paragraph(const std::string& words, float fontSize, Color colour) const;
    Ref<Node> makeWebsiteButton();
    Ref<Node> makeLogoPlate(const Ref<Sprite>& logo, const std::string& name) const;
    void setInputEnabled(bool enabled);

    CustomMessageBoxLayer* gate = nullptr;
    std::string website;
    ScrollView* scrollView = nullptr;
    Sprite* background = nullptr;
    SceneName sceneName;
    CheckOwner& parentLayer;
    Menu* backMenu = nullptr;
};

}  // namespace nimbero
