#pragma once

#include "Classes/frame/Prelude.h"

namespace nimbero {

class NetConnector;
class StartScene;

/// After a failed update of the brand's content: try again, or put the old content back. Both restart the game.
class UpdateBrandVersionDialog : public Layer {
public:
    explicit UpdateBrandVersionDialog(StartScene& parent) : parentLayer(parent) {}

    static Ref<UpdateBrandVersionDialog> create(StartScene& parent);
    bool init();
    void onExit() override;

    /// Retry.
    void approoveClick(MenuItem& sender);
    /// Restore.
    void closeClick(MenuItem& sender);
    void waitForDowload(float seconds);

    void createBackUp();
    void restoreBackUp();
    void deleteBackUp();

private:
    StartScene& parentLayer;
    Ref<NetConnector> connector;
    Label* body = nullptr;
    Menu* menu = nullptr;
};

}  // namespace nimbero
