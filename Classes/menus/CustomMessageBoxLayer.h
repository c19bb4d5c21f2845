#pragma once

#include "Classes/frame/Prelude.h"

namespace nimbero {

/// A screen that guards something with the grown-up check.
class CheckOwner {
public:
    /// Freezes the screen's input while the check is up; `pauseOff` gives it back. Both may be repeated.
    virtual void pauseOn() = 0;
    virtual void pauseOff() = 0;
    /// After a right answer. The owner resumes itself, hides the check and does what was guarded.
    virtual void doAction(int senderId) = 0;
    /// After a wrong answer or a close. The owner resumes itself and hides the check.
    virtual void skipAction(int senderId) = 0;

protected:
    ~CheckOwner() = default;
};

enum class OwnerKind {
    BrandRollBack = 4,
    MoreGames = 6,
    BrandDetails = 8,
    BrandKey = 9,
    Settings = 11,
    MoreGamesStrip = 12,
    MainMenu = 15,
};

/// The grown-up check: a sum that a small child cannot solve. Each showing has exactly one outcome.
class CustomMessageBoxLayer : public Layer {
public:
    static constexpr int kZ = 500;

    CustomMessageBoxLayer(CheckOwner& owner, OwnerKind kind, int senderId, std::string text);

    /// For guarded buttons: the owner keeps it hidden and shows it with `ask`.
    static Ref<CustomMessageBoxLayer> createCustomMessageBoxLayerGoAway(CheckOwner& owner, OwnerKind ownerKind);
    /// Made for one showing; it pauses and resumes its owner itself.
    static Ref<CustomMessageBoxLayer> createCustomMessageBoxLayer(CheckOwner& owner, std::string text,
                                                                  OwnerKind ownerKind);

    /// Gives a screen its hidden check for guarded buttons.
    template <class Screen>
    static CustomMessageBoxLayer& addTo(Screen& owner, OwnerKind ownerKind, int z = kZ, int tag = kNoTag) {
        CustomMessageBoxLayer& check = owner.addChild(createCustomMessageBoxLayerGoAway(owner, ownerKind), z, tag);
        check.setVisible(false);
        return check;
    }

    /// Builds the dialog anew, with a new question.
    bool init();
    void setSenderId(int id) { senderId = id; }
    /// Shows a new question on behalf of one of the owner's buttons.
    void ask(int guardedId);

    void setVisible(bool visible) override;
    void onEntered() override;
    void onExit() override;

    void pauseOnParent();
    void pauseOffParent();
    void generateEquation();
    void numClick(MenuItem& key);
    void approoveClick();
    void backClick();

private:
    bool isTextVariant() const { return senderId < 0; }
    Font figureFont() const;
    void addQuestion(Vec2 panelCentre);
    Ref<MenuItem> makeKey(int figure, Vec2 panelCentre);

    int senderId;
    int expectedSum = 0;
    std::string questionText;
    CheckOwner& ownerLayer;
    std::string messageText;
    OwnerKind ownerKind;
    std::string typedAnswer;
};

}  // namespace nimbero
