// The local update server. It publishes the files of a folder over HTTP, with the two lists of their digests that the
// game asks for: data/versionConfig.ini for those in data/config, and data/version.ini for all others.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace server {

class UpdateServer {
public:
    // Serves on threads of its own until it is destroyed. Port 0 takes any free one.
    // Throws std::runtime_error when it cannot listen.
    UpdateServer(const std::filesystem::path& folder, const std::string& address, uint16_t port = 0);
    ~UpdateServer();

    // What the game needs as its update URL.
    const std::string& Url() const { return url_; }

private:
    struct Service;

    std::unique_ptr<Service> service_;
    std::string url_;
};

}  // namespace server
