// Every handler of a server's reply, and what then reads the stored result, with any bytes for a reply.

#include "Classes/content/BrandBackup.h"
#include "Classes/content/BrandContent.h"
#include "Classes/content/BrandSpriteController.h"
#include "Classes/content/NetConnector.h"
#include "Classes/frame/Stored.h"
#include "tests/support/Game.h"

using namespace nimbero;

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    // One game serves all inputs, because starting it for each would be slow. Whatever an input
    // leaves behind must therefore be cleared below, or a finding would depend on the inputs
    // before it.
    static test::Game game;
    if (!game.isRunning()) {
        ::setenv("NIMBERO_CONTENT_SERVER", "none://", 1);
        game.startEngine();
    }
    // No reply may change this file; its content is compared at the end.
    const test::TempFolder::Contents prizes{{"motoCar_prizeDictionary.plist", "mine"}};
    game.data.replaceContents(prizes);
    stored::updateTime.set("1");

    // The same bytes serve as the body and, up to 40 of them, as the tag, so the input steers
    // both.
    const HttpResponse reply{{.tag = std::string(bytes, std::min<std::size_t>(size, 40))}, true, {bytes, size}};
    const auto connector = std::make_shared<NetConnector>();
    connector->silent = true;
    connector->onUpdateHttpRequestCompleted(http(), &reply);
    connector->onHttpRequestCompleted(http(), &reply);
    connector->onFileHttpRequestCompleted(http(), &reply);
    connector->onCustomAdDownload(http(), &reply);
    connector->onCustomAdSourceDownload(http(), &reply);
    // Requests that the handlers began must not be answered during a later input.
    http().abandonAll();

    // Stored content without a brand key counts as a failure, so a handler has to refuse it before
    // storing.
    if (BrandContent::exists() && BrandContent::brandKeyOf(BrandContent::load()).empty()) std::abort();
    BrandSpriteController::getBrandFileName("", SpriteTypeEnum::ChildPhoto);
    BrandBackup::create();
    BrandBackup::restore();
    NetConnector::restoreToDefault();
    if (game.data.read(prizes.begin()->first) != "mine") std::abort();

    director().overlay().removeAllChildren();
    game.forgetHistory();
    game.takeErrors();
    return 0;
}
