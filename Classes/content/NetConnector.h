#pragma once

#include "Classes/frame/Prelude.h"

namespace nimbero {

class BrandKeyEnterLayer;

/// The client of the content server. A silent connector reports through its flags, which its owner polls; any other
/// also drives the brand-key screen's wait overlay. Each request keeps it alive until the reply has been handled.
class NetConnector : public std::enable_shared_from_this<NetConnector> {
public:
    static constexpr float kPollSeconds = 0.5f;
    static constexpr const char* kCustomAdList = "CustomAdSettings.plist";

    NetConnector();
    NetConnector(const NetConnector&) = delete;
    NetConnector& operator=(const NetConnector&) = delete;
    ~NetConnector();

    /// Asks for the time of the server's version, and stores it if it is newer.
    void checkUpdate(const std::string& updateTime, const std::string& brandKey);
    /// Downloads the brand of a typed key. The first two texts are not read.
    void sendPost(const std::string& text1, const std::string& text2, const std::string& brandKey,
                  const Ref<BrandKeyEnterLayer>& screen);
    /// Downloads the stored brand again, silently.
    void downLoadUpdate();
    /// Requests the next photo; they are fetched one at a time.
    void downloadPhoto();

    void onUpdateHttpRequestCompleted(HttpClient& client, const HttpResponse* response);
    void onHttpRequestCompleted(HttpClient& client, const HttpResponse* response);
    void onFileHttpRequestCompleted(HttpClient& client, const HttpResponse* response);

    /// Back to the plain edition, leaving nothing of the brand behind, its backup set included.
    static void restoreToDefault();
    static void removeOldFiles();

    // The two starters of the custom advertisements send nothing; they only report the work as ended.
    void downloadCustomAd() { customAdReady = true; }
    void loadCustomAdSource(const std::string& /*url*/) { customAdReady = true; }
    void onCustomAdDownload(HttpClient& client, const HttpResponse* response);
    void onCustomAdSourceDownload(HttpClient& client, const HttpResponse* response);

    bool silent = false;
    bool requestFinished = false;
    bool requestSucceeded = false;  ///< The content file and every photo were written whole.
    bool updateCheckFinished = false;
    bool updateAvailable = false;
    bool customAdReady = false;

private:
    using Handler = void (NetConnector::*)(HttpClient&, const HttpResponse*);

    void post(const char* endpoint, std::string body, std::string tag, Handler handler);
    void requestBrandVersion(const std::string& brandKey);
    /// Null in silent mode, and once the screen has gone.
    Ref<BrandKeyEnterLayer> screen() const;
    void fail();
    void startPhotos(Dictionary content);
    void finishWithoutPhotos();
    void finishPhotos(bool lastArrived);
    static void finishKeyInstall();

    int photoCount = 0;
    int photoIndex = 0;
    int photoErrors = 0;
    Dictionary brandInfo;
    std::string updatedBrandKey;  ///< The stored brand's, while an update of it is fetched.
    std::weak_ptr<BrandKeyEnterLayer> keyLayer;
    bool photosEndedWithError = false;
    int adSourceCount = 0;
    int adSourcesDone = 0;
    std::string baseUrl;
};

}  // namespace nimbero
