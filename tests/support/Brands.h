#pragma once

#include <mutex>

#include "tests/support/Player.h"
#include "tools/ContentServer.h"

namespace nimbero::test {

/// The stand-in content server with a copy of the sample brand, which the game is pointed at while it lives.
class BrandServer {
public:
    using Request = tools::ContentServer::Request;
    using Reply = tools::ContentServer::Reply;

    static constexpr const char* kKey = "14SUNNY";
    static constexpr const char* kOtherKey = "14ACORN";
    static constexpr std::array kPhotos{"logo.png", "picnic.jpg", "painting.jpg", "sandpit.jpg"};

    BrandServer();
    ~BrandServer();

    /// Changes one member of the brand-version reply.
    void set(const std::string& member, const std::string& text, const std::string& key = kKey);
    /// A newer version, with another wish and with the three photos' pictures changed round.
    void publishUpdate(const std::string& key = kKey);
    /// A second customer: the sample brand under another key, with a wish of its own and its photos changed round
    /// the other way, so that none of its child photos equals the first brand's of the same name.
    void addOtherBrand();
    std::string photo(const std::string& name, const std::string& key = kKey) const {
        return brands_.read(key + "/" + name);
    }

    /// Answers so to every request whose endpoint or body holds `marker`.
    void misbehave(const std::string& marker, Reply reply = {500, ""});
    void behave() { misbehave("nothing holds this"); }
    std::vector<Request> takeRequests();

private:
    /// Gives the three photos after the logo the pictures of the photos at these places.
    void changePhotosRound(const std::string& key, std::array<std::size_t, 3> takenFrom);

    TempFolder brands_;
    std::mutex mutex_;
    std::vector<Request> requests_;
    std::optional<std::pair<std::string, Reply>> fault_;
    tools::ContentServer server_;
};

/// Installs the server's brand by typing its key, and waits for the main menu.
void installBrand(Player& player, const std::string& key = BrandServer::kKey);
/// Rolls the brand back and installs a version of it with only the logo and picnic.jpg; from then on, the server lists
/// painting.jpg and sandpit.jpg too.
void reinstallBrandThatLaterAddsPhotos(Player& player, BrandServer& server);
/// Rolls the brand back from the brand-key screen, past the grown-up check, and waits for the main menu.
void rollBackBrand(Player& player);

}  // namespace nimbero::test
