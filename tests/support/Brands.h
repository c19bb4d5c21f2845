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
    static constexpr std::array kPhotos{"logo.png", "picnic.jpg", "painting.jpg", "sandpit.jpg"};

    BrandServer();
    ~BrandServer();

    /// Changes one member of the brand-version reply.
    void set(const std::string& member, const std::string& text);
    /// A newer version, with another wish and with the three photos' pictures changed round.
    void publishUpdate();
    std::string photo(const std::string& name) const { return brands_.read(std::string(kKey) + "/" + name); }

    /// Answers so to every request whose endpoint or body holds `marker`.
    void misbehave(const std::string& marker, Reply reply = {500, ""});
    void behave() { misbehave("nothing holds this"); }
    std::vector<Request> takeRequests();

private:
    TempFolder brands_;
    std::mutex mutex_;
    std::vector<Request> requests_;
    std::optional<std::pair<std::string, Reply>> fault_;
    tools::ContentServer server_;
};

/// Installs the server's brand by typing its key, and waits for the main menu.
void installBrand(Player& player);

}  // namespace nimbero::test
