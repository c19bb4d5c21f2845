#include "tests/support/Brands.h"

#include "Classes/brand/BrandKeyEnterLayer.h"

namespace nimbero::test {

BrandServer::BrandServer()
    : server_(brands_.path(), 0, [this](const Request& request) -> std::optional<Reply> {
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

void BrandServer::set(const std::string& member, const std::string& text) {
    const std::string file = std::string(kKey) + "/brand.json";
    std::string json = brands_.read(file);
    const std::string opening = '"' + member + "\": \"";
    const std::size_t start = json.find(opening) + opening.size();
    brands_.write(file, json.replace(start, json.find('"', start) - start, text));
}

void BrandServer::publishUpdate() {
    set("UpdateDate", "2");
    set("YourWish", "A new wish");
    const std::array pictures{photo(kPhotos[2]), photo(kPhotos[3]), photo(kPhotos[1])};
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        brands_.write(std::string(kKey) + "/" + kPhotos.at(i + 1), pictures.at(i));
    }
}

void BrandServer::misbehave(const std::string& marker, Reply reply) {
    const std::lock_guard lock(mutex_);
    fault_.emplace(marker, std::move(reply));
}

std::vector<BrandServer::Request> BrandServer::takeRequests() {
    const std::lock_guard lock(mutex_);
    return std::exchange(requests_, {});
}

void installBrand(Player& player) {
    player.open(BrandKeyEnterLayer::create());
    player.typeBrandKey(BrandServer::kKey);
    player.sendBrandKey();
    player.waitFor<StartScene>();
}

}  // namespace nimbero::test
