// The requests to the update server and what is done with their answers, which arrive on the main thread.
#pragma once

#include <string>
#include <string_view>

#include "engine/object.h"

namespace VQObj {
class CLocalVersionIni;
}

// What became of a download. Only one that was saved has changed anything on disk.
enum class DownloadOutcome { kSaved, kWrongDigest, kCannotOpen, kShortWrite };

// Each request carries a tag: the path, below the writable folder, of the file that it asks for.
// The empty tag asks for a list whose every outdated file is then fetched at once.
class HttpUpdate : public engine::Tracked {
public:
    explicit HttpUpdate(VQObj::CLocalVersionIni& versions) : versions_(versions) {}

    // Fetches the list of resources, then the list of configuration files, then those of them that changed.
    bool DownLoadVersionIni(std::string_view base_url);
    void startUpdate(std::string_view base_url, std::string_view list_path);

    void downloadFile(std::string url, std::string tag);
    void downloadConfigFile(std::string url, std::string tag);

private:
    using Handler = void (HttpUpdate::*)(std::string_view body, const std::string& tag);

    void Request(std::string url, std::string tag, Handler handler);
    void onHttpRequestCompleted(std::string_view body, const std::string& tag);
    void onConfigHttpRequestComplete(std::string_view body, const std::string& tag);
    void DownloadOutdated(std::string_view list_text);
    void Report(DownloadOutcome outcome, std::string_view path);

    VQObj::CLocalVersionIni& versions_;
};
