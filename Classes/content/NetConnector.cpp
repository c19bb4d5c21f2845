#include "Classes/content/NetConnector.h"

#include "Classes/brand/BrandKeyEnterLayer.h"
#include "Classes/content/BrandBackup.h"
#include "Classes/content/BrandContent.h"
#include "Classes/content/ServerReplies.h"
#include "Classes/frame/BuildSettings.h"
#include "Classes/frame/NativeInterface.h"
#include "Classes/frame/Screen.h"
#include "Classes/frame/Stored.h"
#include "Classes/frame/Texts.h"
#include "engine/platform/ImageFile.h"
#include "engine/ui/MessageBox.h"

namespace nimbero {
namespace {

constexpr std::chrono::seconds kConnectTimeout{90};
constexpr const char* kPlatformName = "Android";
constexpr const char* kRequestTag = "POST Request";
constexpr float kReadingSeconds = 0.8f;

std::string serverAddress() {
    const char* chosen = std::getenv("NIMBERO_CONTENT_SERVER");
    const std::string address = chosen && *chosen != '\0' ? chosen : build::kContentServer;
    return address.ends_with('/') ? address : address + "/";
}

bool arrived(const HttpResponse* response) {
    return response && response->succeeded;
}

/// A reply that the game could not show whole is no photo: the page with which a network signs its guests in, or a
/// picture whose end a server or a network cut off.
bool isPicture(const std::string& name, std::string_view bytes) {
    const Result<Image> picture = decodeImage(bytes);
    if (!picture) {
        logFileError("store", name, "not a picture: " + picture.reason());
        return false;
    }
    if (!endsWhole(bytes)) {
        logFileError("store", name, "not a picture: its end is missing");
        return false;
    }
    return true;
}

/// Leaves the last status on show for a moment.
void restartSoon(BrandKeyEnterLayer& screen) {
    screen.run(sequence(delay(kReadingSeconds), call([&screen] { screen.changeScene(); })));
}

/// Removes every file of the stored brand, its backup set included, and gives whether none is left. The content goes
/// first, so that a set that is left half removed can no longer be put back.
bool removeBrandFiles() {
    return BrandBackup::removeStrayCopies() && BrandContent::remove() && BrandBackup::remove();
}

/// Until nothing of the brand is left, the settings stay as they are, so that the key screen offers the roll-back
/// again.
bool forgetBrand() {
    if (!removeBrandFiles()) return false;
    stored::keyEntered.set(false);
    stored::photoKey.set("");
    stored::photoExpiry.set("");
    return true;
}

}  // namespace

NetConnector::NetConnector() : baseUrl(serverAddress() + "Rest/") {
    http().limits.connect = kConnectTimeout;
}

NetConnector::~NetConnector() {
    http().shutDown();
}

void NetConnector::post(const char* endpoint, std::string body, std::string tag, Handler handler) {
    http().send(
        {baseUrl + endpoint, {"Content-Type: application/json; charset=utf-8"}, std::move(body), std::move(tag)},
        std::bind_front(handler, shared_from_this()));
}

Ref<BrandKeyEnterLayer> NetConnector::screen() const {
    Ref<BrandKeyEnterLayer> layer = keyLayer.lock();
    return !silent && layer && layer->isActive() ? layer : nullptr;
}

void NetConnector::checkUpdate(const std::string& updateTime, const std::string& brandKey) {
    if (!NativeInterface::isNetworkAvailable()) {
        updateCheckFinished = true;
        return;
    }
    post("CheckForUpdate", format("{'UpdateDate': '%s', 'BrandKey': '%s'}", updateTime.c_str(), brandKey.c_str()),
         kRequestTag, &NetConnector::onUpdateHttpRequestCompleted);
}

void NetConnector::onUpdateHttpRequestCompleted(HttpClient& /*client*/, const HttpResponse* response) {
    updateAvailable = false;
    updateCheckFinished = true;
    if (!arrived(response) || response->body.size() < 2) return;

    const std::string serverTime = response->body.substr(1, response->body.size() - 2);
    if (parseDouble(serverTime) > parseDouble(stored::updateTime.get())) {
        stored::updateTime.set(serverTime);
        stored::updateBrandContent.store(true);
    }
    // The time of an update is stored before it is fetched; until it has arrived whole, this mark says so.
    updateAvailable = stored::updateBrandContent.get();
}

void NetConnector::sendPost(const std::string& /*text1*/, const std::string& /*text2*/, const std::string& brandKey,
                            const Ref<BrandKeyEnterLayer>& screen) {
    keyLayer = screen;
    updatedBrandKey.clear();  // A typed key brings whichever brand is its own.
    if (NativeInterface::isNetworkAvailable()) {
        requestBrandVersion(brandKey);
    } else {
        fail();
    }
}

void NetConnector::downLoadUpdate() {
    silent = requestSucceeded = true;
    requestFinished = false;
    if (!NativeInterface::isNetworkAvailable()) {
        MessageBox::show(localized(text::kNoNetwork));
        fail();
        return;
    }

    updatedBrandKey = BrandContent::brandKeyOf(BrandContent::load());
    if (updatedBrandKey.empty()) {
        fail();
        return;
    }
    NativeInterface::getImei();
    requestBrandVersion(updatedBrandKey);
}

void NetConnector::requestBrandVersion(const std::string& brandKey) {
    post("GetBrandVersion",
         format("{'IMEI': '%s', 'TypeOS': '%s', 'BrandKey': '%s'}", stored::deviceId.get().c_str(), kPlatformName,
                brandKey.c_str()),
         kRequestTag, &NetConnector::onHttpRequestCompleted);
}

void NetConnector::fail() {
    requestSucceeded = false;
    requestFinished = true;
    if (const auto layer = screen()) {
        layer->pauseOff();
        layer->statusLabel().stopActions();
        layer->overlay().setVisible(false);
        MessageBox::show(localized(text::kKeyRefused));
    }
}

void NetConnector::onHttpRequestCompleted(HttpClient& /*client*/, const HttpResponse* response) {
    std::optional<Dictionary> content = arrived(response) ? parseBrandVersion(response->body) : std::nullopt;
    // An update is of the stored brand alone: another's version would stand beside its photos and its set.
    if (content && !updatedBrandKey.empty() && BrandContent::brandKeyOf(*content) != updatedBrandKey) {
        logError(format("The update of brand %s came as brand %s", updatedBrandKey.c_str(),
                        BrandContent::brandKeyOf(*content).c_str()));
        content.reset();
    }
    // A brand installed by key starts afresh: nothing of earlier content may be left, nor any set made for it be put
    // back over it.
    if (!content || (!silent && !removeBrandFiles()) || (silent && !BrandBackup::makeWayFor(*content))) {
        fail();
        return;
    }

    // Until all of it has arrived, the next start fetches it again; the key screen offers the way back meanwhile.
    stored::updateBrandContent.set(true);
    if (!silent) {
        stored::keyEntered.set(true);
        stored::restoredUpdateTime.set("");  // Another brand's versions, or the same brand's afresh.
    }
    stored::updateTime.store(content->text("UpdateDate"));
    if (!files().writeDictionary(BrandContent::path(), *content)) {
        // A key's content that could not be stored leaves the plain edition, and the key to type again.
        if (!silent) {
            stored::keyEntered.set(false);
            stored::updateBrandContent.store(false);
        }
        fail();
        return;
    }

    photoCount = static_cast<int>(content->dictionary("Photos").size());
    if (photoCount > 0) {
        startPhotos(std::move(*content));
    } else {
        finishWithoutPhotos();
    }
}

void NetConnector::finishWithoutPhotos() {
    requestSucceeded = requestFinished = true;
    if (!silent) finishKeyInstall();
    if (const auto layer = screen()) {
        layer->pauseOff();
        stopBlinking(layer->statusLabel());
        layer->statusLabel().setText(localized(text::kDone));
        restartSoon(*layer);
    }
}

void NetConnector::startPhotos(Dictionary content) {
    brandInfo = std::move(content);
    photoIndex = photoErrors = 0;
    if (const auto layer = screen()) {
        Label& status = layer->statusLabel();
        status.setPosition({status.position().x, visibleSize().height / 4});
        status.setText(localized(text::kLoading) + " " + localized(text::kPhotos) + "...");
        layer->counterLabel().setText(format(" %d/%d", photoIndex, photoCount));
    }
    downloadPhoto();
}

void NetConnector::downloadPhoto() {
    if (brandInfo.empty()) return;
    while (photoIndex < photoCount) {
        const Dictionary& photo = brandInfo.dictionary("Photos").begin()[photoIndex++].value.dictionary();
        const std::string& name = photo.text("Name");
        if (name.empty() || !photo.contains("Type")) {
            ++photoErrors;
            continue;
        }
        NativeInterface::getImei();
        post("GetBrandPhotos",
             format("{'BrandKey': '%s', 'TypeOS': '%s', 'IMEI': '%s', 'FileName': '%s', 'FileType': '%s', "
                    "'UpdateDate': ''}",
                    BrandContent::brandKeyOf(brandInfo).c_str(), kPlatformName, stored::deviceId.get().c_str(),
                    name.c_str(), photo.text("Type").c_str()),
             name, &NetConnector::onFileHttpRequestCompleted);
        return;
    }
    finishPhotos(false);
}

void NetConnector::onFileHttpRequestCompleted(HttpClient& /*client*/, const HttpResponse* response) {
    const std::string& name = response->request.tag;
    const bool photoArrived = arrived(response) && isPicture(name, response->body);
    if (!photoArrived || !BrandContent::writeFile(name, response->body)) {
        if (photoArrived) MessageBox::show(localized(text::kCannotSave) + " " + name, localized(text::kError));
        ++photoErrors;
        // A photo that did not arrive whole is missing; no older file of its name stands in for it.
        BrandContent::removeFile(name);
    }
    if (photoIndex >= photoCount) {
        finishPhotos(photoArrived);
        return;
    }

    if (const auto layer = screen(); layer && photoArrived) {
        layer->counterLabel().setText(
            format("%s: %d/%d", localized(text::kLoading).c_str(), photoIndex + 1, photoCount));
    }
    downloadPhoto();
}

void NetConnector::finishPhotos(bool lastArrived) {
    requestSucceeded = photoErrors == 0;
    requestFinished = true;
    const bool failedBefore = !lastArrived && std::exchange(photosEndedWithError, true);
    if (silent || failedBefore) return;

    finishKeyInstall();
    const auto layer = screen();
    if (!layer) return;

    const std::string status = localized(requestSucceeded ? text::kDone : text::kPhotosFailed);
    stopBlinking(layer->statusLabel());
    layer->statusLabel().setText(status);
    if (requestSucceeded) {
        layer->changeScene();
    } else {
        layer->counterLabel().setText(format("%s %d!", status.c_str(), photoErrors));
        restartSoon(*layer);
    }
}

// A key install that ends, with or without all its photos, is no update to fetch at the next start; only one that is
// cut short is. (An update clears its mark once its backup set has gone.)
void NetConnector::finishKeyInstall() {
    stored::updateBrandContent.set(false);
    stored::keyEntered.store(true);
}

void NetConnector::restoreToDefault() {
    if (!forgetBrand()) return;
    stored::personalBrandChosen.set(true);
    stored::updateBrandContent.store(false);
}

void NetConnector::removeOldFiles() {
    if (!forgetBrand()) return;
    stored::personalBrandChosen.set(false);
    stored::corporateBrandChosen.store(false);
}

void NetConnector::onCustomAdDownload(HttpClient& /*client*/, const HttpResponse* response) {
    const std::string listPath = files().writablePath(kCustomAdList);
    if (!arrived(response) || response->body.empty()) stored::showLoadedCustomAd.store(false);

    const std::optional<CustomAds> ads = arrived(response) ? parseCustomAds(response->body) : std::nullopt;
    if (arrived(response) && !ads) files().remove(listPath);

    const bool listed = ads && !ads->current.empty() && files().writeDictionary(listPath, ads->current);
    if (!listed || ads->picturePlaces.empty()) {
        customAdReady = true;
        return;
    }
    adSourceCount = static_cast<int>(ads->picturePlaces.size());
    adSourcesDone = 0;
    for (const std::string& place : ads->picturePlaces) loadCustomAdSource(serverAddress() + place);
}

void NetConnector::onCustomAdSourceDownload(HttpClient& /*client*/, const HttpResponse* response) {
    if (arrived(response)) BrandContent::writeFile(response->request.tag, response->body);
    if (arrived(response) || adSourcesDone != adSourceCount) ++adSourcesDone;
    if (adSourcesDone == adSourceCount) customAdReady = true;
}

}  // namespace nimbero
