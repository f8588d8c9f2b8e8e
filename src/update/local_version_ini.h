// Knows which downloaded files are current, which are still to come and which are on their way. Pictures are fetched
// when a screen asks for one; configuration files right after start, and they take effect at the next one.
// Main thread only.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "update/http_update.h"
#include "update/version_list.h"

namespace VQObj {

class CLocalVersionIni {
public:
    // The running game's instance.
    static CLocalVersionIni& GetLocalVersionIni();

    explicit CLocalVersionIni(std::filesystem::path writable_folder);

    HttpUpdate& Downloader() { return downloader_; }
    const std::filesystem::path& WritableFolder() const { return folder_; }
    void SetUrl(std::string_view base_url) { base_url_ = base_url; }
    std::string UrlOf(std::string_view path) const { return JoinPath(base_url_, path); }

    // Each takes a list from the server, and deletes the local files that it shows to be outdated.
    void GetUpdateList(std::string_view list_text);
    void GetUpdateConfig(std::string_view list_text);
    // Makes a resource pending, to be checked against this version when it arrives.
    void Expect(const std::string& path, const FileVersion& version) { resources_.pending[path] = version; }

    // Asks for a resource, unless it is already on its way.
    void SendHttpDowlonFile(std::string_view path);
    bool IsLodingFile(std::string_view path) const { return in_flight_.contains(path); }
    static bool IsShouldDownLoaFile() { return true; }
    DownloadOutcome DownLoadFileFinish(const std::string& path, std::string_view content);
    void DownLoadFileFail(const std::string& path) { in_flight_.erase(path); }

    void DownLoadConfigFirstFile();
    DownloadOutcome DownLoadConfigFinish(const std::string& path, std::string_view content);

private:
    // The files of one of the server's two lists.
    struct Shelf {
        std::filesystem::path record;  // Where `current` is kept between runs.
        VersionList current;
        VersionList pending;
    };

    void Compare(Shelf& shelf, std::string_view list_text);
    void CheckUnrecordedResources();
    DownloadOutcome Store(Shelf& shelf, const std::string& path, std::string_view content);

    std::filesystem::path folder_;
    std::string base_url_;
    Shelf resources_;
    Shelf configuration_;
    std::set<std::string, std::less<>> in_flight_;
    int failed_attempts_ = 0;  // Of the first pending configuration file.
    HttpUpdate downloader_{*this};
};

}  // namespace VQObj
