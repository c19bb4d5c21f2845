/*
 * Serves a temporary copy of the sample brand and walks a player through installing it and rolling
 * it back. Edits are made in the copied files, leaving the sample untouched. The server's handler
 * notes each request first and then either gives the planned fault or leaves the answer to the
 * server.
 */
#include "tests/support/Brands.h"

#include "Classes/brand/BrandKeyEnterLayer.h"

namespace nimbero::test {

BrandServer::BrandServer()
    : server_(brands_.path(), 0, [this](const Request& request) -> std::optional<Reply> {
          // The handler shares these members with calls from the test, hence the lock. They are
          // declared before `server_`, so they exist before it starts and outlive it.
          const std::lock_guard lock(mutex_);
          requests_.push_back(request);
          const bool faulty = fault_ && (request.endpoint + request.body).find(fault_->first) != std::string::npos;
          return faulty ? std::optional(fault_->second) : std::nullopt;
      }) {
    std::filesystem::copy(NIMBERO_BRANDS, brands_.path(), std::filesystem::copy_options::recursive);
    ::setenv("NIMBERO_CONTENT_SERVER", server_.address().c_str(), 1);
    ::setenv("no_proxy", "127.0.0.1", 1);
}

BrandServer::~BrandServer() {
    ::unsetenv("NIMBERO_CONTENT_SERVER");
}

void BrandServer::set(const std::string& member, const std::string& text, const std::string& key) {
    const std::string file = key + "/brand.json";
    std::string json = brands_.read(file);
    const std::string opening = '"' + member + "\": \"";
    // The member must already be there as a quoted string with one space after the colon. For
    // UpdateDate the opening is 15 characters long, and the value runs from there to the next
    // quote.
    const std::size_t start = json.find(opening) + opening.size();
    brands_.write(file, json.replace(start, json.find('"', start) - start, text));
}

void BrandServer::publishUpdate(const std::string& key) {
    set("UpdateDate", "2", key);
    set("YourWish", "A new wish", key);
    changePhotosRound(key, {2, 3, 1});
}

void BrandServer::addOtherBrand() {
    // Copied from the sample, not from the served folder, so earlier changes to the first brand do
    // not carry over.
    std::filesystem::copy(std::string(NIMBERO_BRANDS) + "/" + kKey, brands_.path(kOtherKey));
    set("ResponseBrandKey", kOtherKey, kOtherKey);
    set("UpdateDate", "1", kOtherKey);
    set("YourWish", "Acorn wishes", kOtherKey);
    changePhotosRound(kOtherKey, {3, 1, 2});
}

void BrandServer::changePhotosRound(const std::string& key, std::array<std::size_t, 3> takenFrom) {
    // All three pictures are read before one is written, since the names overlap. With {2, 3, 1},
    // picnic.jpg takes painting.jpg's picture and sandpit.jpg takes picnic.jpg's, which by then
    // would be overwritten.
    const std::array pictures{photo(kPhotos.at(takenFrom[0]), key), photo(kPhotos.at(takenFrom[1]), key),
                              photo(kPhotos.at(takenFrom[2]), key)};
    for (std::size_t i = 0; i < pictures.size(); ++i) brands_.write(key + "/" + kPhotos.at(i + 1), pictures.at(i));
}

void BrandServer::misbehave(const std::string& marker, Reply reply) {
    const std::lock_guard lock(mutex_);
    fault_.emplace(marker, std::move(reply));
}

std::vector<BrandServer::Request> BrandServer::takeRequests() {
    const std::lock_guard lock(mutex_);
    return std::exchange(requests_, {});
}

void installBrand(Player& player, const std::string& key) {
    player.open(BrandKeyEnterLayer::create());
    player.typeBrandKey(key);
    player.sendBrandKey();
    player.waitFor<StartScene>();
}

void reinstallBrandThatLaterAddsPhotos(Player& player, BrandServer& server) {
    rollBackBrand(player);
    server.set("PhotosData", "{Name:logo.png,Type:logo}@{Name:picnic.jpg,Type:child}@");
    installBrand(player);
    server.set("PhotosData",
               "{Name:logo.png,Type:logo}@{Name:picnic.jpg,Type:child}@{Name:painting.jpg,Type:child}@"
               "{Name:sandpit.jpg,Type:child}@");
}

void rollBackBrand(Player& player) {
    player.open(BrandKeyEnterLayer::create());
    player.drag({100, 50}, {100, 600});
    player.wait(2);
    player.tap(Player::at(player.screen<ScrollView>().content(), {21}));
    player.answerCheck();
    player.waitFor<StartScene>();
}

}  // namespace nimbero::test
