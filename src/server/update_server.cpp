#include "server/update_server.h"

#include <set>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "lib/files.h"
#include "lib/log.h"
#include "lib/md5.h"

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBasePath = "/download/test";
constexpr std::string_view kConfigurationFolder = "data/config/";
constexpr size_t kThreads = 2;
constexpr int kNotFound = 404;

enum class Kind { kResources, kConfiguration };

// Made for each request, so that a file dropped into the folder is published at once.
std::string ListOf(const fs::path& folder, Kind kind) {
    std::set<std::string> paths;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error)) paths.insert(entry->path().lexically_relative(folder));
    }

    std::string list;
    for (const std::string& path : paths) {
        if (path.starts_with(kConfigurationFolder) != (kind == Kind::kConfiguration)) continue;
        list += fmt::format("url={0}\npath={0}\nmd5={1}\n\n", path, VQLib::Md5OfFile(folder / path));
    }
    return list;
}

std::optional<std::string> ContentOf(const fs::path& folder, const std::string& path) {
    if (path == "data/version.ini") {
        // Digesting all the pictures takes a while, so a list that came with them is served as it is.
        const std::optional<std::string> baked = VQLib::ReadFile(folder / path);
        return baked ? *baked : ListOf(folder, Kind::kResources);
    }
    if (path == "data/versionConfig.ini") return ListOf(folder, Kind::kConfiguration);
    if (path == "logfwritefailed") {
        VQLib::LogProblem("update server: a client could not write a download");
        return "";
    }
    return VQLib::StaysInside(path) ? VQLib::ReadFile(folder / path) : std::nullopt;
}

}  // namespace

struct UpdateServer::Service {
    httplib::Server http;
    std::jthread listener;
};

UpdateServer::UpdateServer(const fs::path& folder, const std::string& address, uint16_t port)
    : service_(std::make_unique<Service>()) {
    httplib::Server& http = service_->http;
    http.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kThreads).release(); };
    // The library's own choice would let two servers share a port unnoticed.
    http.set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    // An idle connection would hold a thread, and with it the shutdown.
    http.set_keep_alive_max_count(1);
    http.set_payload_max_length(0);
    http.Get(".*", [folder](const httplib::Request& request, httplib::Response& response) {
        const std::string prefix = fmt::format("{}/", kBasePath);
        const auto content =
            request.path.starts_with(prefix) ? ContentOf(folder, request.path.substr(prefix.size())) : std::nullopt;
        if (content) {
            response.set_content(*content, "application/octet-stream");
        } else {
            response.status = kNotFound;
        }
    });

    const int bound = port == 0 ? http.bind_to_any_port(address) : http.bind_to_port(address, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("the update server cannot listen on {}:{}", address, port));
    url_ = fmt::format("http://{}:{}{}", address, bound, kBasePath);

    service_->listener = std::jthread([&http] { http.listen_after_bind(); });
    // The library overlooks a `stop` that comes before it runs.
    while (!http.is_running()) std::this_thread::yield();
}

UpdateServer::~UpdateServer() {
    service_->http.stop();
}

}  // namespace server
