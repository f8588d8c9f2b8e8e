/*
 * Keeps two shelves of files, resources and configuration, and moves an entry from pending to
 * current once a file with the listed digest is on disk. A list from the server fills pending, and
 * the comparison with the local record strikes out what is already there. Resources then wait
 * until they are asked for, while configuration files are fetched one at a time from the front of
 * the map. The record is rewritten after current changes, so the next run starts from what was
 * saved.
 */
#include "update/local_version_ini.h"

#include <unistd.h>

#include "core/game_app.h"
#include "lib/files.h"
#include "lib/letter_case.h"
#include "lib/log.h"
#include "lib/md5.h"

namespace VQObj {
namespace {

constexpr int kMaxAttempts = 3;

using enum DownloadOutcome;

// Separates a place that cannot be written from a write that broke off, since the callers treat
// the two differently. The folder must exist already, because access fails on a missing one.
bool CanCreate(const std::filesystem::path& file) {
    std::error_code ignored;
    return access(file.parent_path().c_str(), W_OK) == 0 && !std::filesystem::is_directory(file, ignored);
}

DownloadOutcome Write(const std::filesystem::path& file, std::string_view content) {
    if (!CanCreate(file)) return kCannotOpen;
    return VQLib::WriteFileAtomically(file, content) ? kSaved : kShortWrite;
}

// The update goes on without a record that cannot be kept.
void WriteRecord(const std::filesystem::path& record, const VersionList& list) {
    const DownloadOutcome outcome = Write(record, WriteVersionList(list));
    if (outcome == kCannotOpen) VQLib::LogProblem("con not open localversionini file, check have writeable");
    if (outcome == kShortWrite) VQLib::LogProblem("WriteLoacalInitFile write file wrong!!");
}

void RemoveOutdated(const std::filesystem::path& file) {
    VQLib::Log("Remove local out date file!!");
    if (unlink(file.c_str()) != 0) VQLib::Log("can not remove  file, check have writeable");
}

}  // namespace

CLocalVersionIni& CLocalVersionIni::GetLocalVersionIni() {
    return g_pGame->GetLocalVersionIni();
}

// Both record paths are built from folder_, which therefore has to stay declared before the
// shelves: members are initialised in the order of their declaration.
CLocalVersionIni::CLocalVersionIni(std::filesystem::path writable_folder)
    : folder_(std::move(writable_folder)),
      resources_{folder_ / "lolcalVersion.ini"},
      configuration_{folder_ / "versionConfig.ini"} {
    for (Shelf* shelf : {&resources_, &configuration_}) {
        shelf->current = ParseVersionList(VQLib::ReadFile(shelf->record).value_or(""));
    }
}

// Compare goes first and takes the recorded files out of pending, so the second step looks only at
// those that the record does not vouch for.
void CLocalVersionIni::GetUpdateList(std::string_view list_text) {
    Compare(resources_, list_text);
    CheckUnrecordedResources();
}

void CLocalVersionIni::GetUpdateConfig(std::string_view list_text) {
    Compare(configuration_, list_text);
    failed_attempts_ = 0;
    DownLoadConfigFirstFile();
}

void CLocalVersionIni::SendHttpDowlonFile(std::string_view path) {
    // The path is tested before emplace, so a refused one never enters the set and does not count
    // as being on its way.
    if (!IsUpdatable(path) || !in_flight_.emplace(path).second) return;
    downloader_.downloadFile(UrlOf(path), std::string(path));
}

DownloadOutcome CLocalVersionIni::DownLoadFileFinish(const std::string& path, std::string_view content) {
    if (!resources_.pending.contains(path)) {
        // There is no digest to check, perhaps because the list has yet to arrive. It stays in flight until then.
        VQLib::Log("download not in versionini file finish!!++{}", path);
        return IsUpdatable(path) ? Write(folder_ / path, content) : kCannotOpen;
    }
    const DownloadOutcome outcome = Store(resources_, path, content);
    // After kCannotOpen the path stays in flight, so screens do not fetch it again only to fail at
    // the same folder. A wrong digest or a short write frees it for another try.
    if (outcome != kCannotOpen) in_flight_.erase(path);
    return outcome;
}

void CLocalVersionIni::DownLoadConfigFirstFile() {
    if (configuration_.pending.empty()) return;
    const std::string& path = configuration_.pending.begin()->first;
    downloader_.downloadConfigFile(UrlOf(path), path);
}

DownloadOutcome CLocalVersionIni::DownLoadConfigFinish(const std::string& path, std::string_view content) {
    // A new list may have replaced pending since the request. Store looks the entry up with at(),
    // which would throw for a path that is gone.
    if (!configuration_.pending.contains(path)) return kCannotOpen;

    const DownloadOutcome outcome = Store(configuration_, path, content);
    if (outcome == kSaved) {
        failed_attempts_ = 0;
    } else if (++failed_attempts_ == kMaxAttempts) {
        // The count runs 1, 2, 3, and the third unsaved answer in a row drops the file, so that it
        // no longer holds up those behind it. A later list can make it pending again.
        VQLib::LogProblem("update: giving up on {}, which does not arrive whole", path);
        configuration_.pending.erase(path);
        failed_attempts_ = 0;
    }
    return outcome;
}

// Suppose current holds a with digest 1 and b with digest 2, and the list has a with 1, b with 3
// and c with 4. If its file exists, a stays current and leaves pending; b is deleted and stays
// pending, as does c. A file that the list does not name keeps its record.
void CLocalVersionIni::Compare(Shelf& shelf, std::string_view list_text) {
    shelf.pending = ParseVersionList(list_text);
    std::erase_if(shelf.current, [&](const auto& local) {
        const auto listed = shelf.pending.find(local.first);
        if (listed == shelf.pending.end()) return false;

        const std::filesystem::path file = folder_ / local.first;
        if (listed->second.md5 != local.second.md5) {
            RemoveOutdated(file);
            return true;
        }
        // A file that was deleted by hand has to come again.
        if (access(file.c_str(), F_OK) != 0) return true;
        shelf.pending.erase(listed);
        return false;
    });
    WriteRecord(shelf.record, shelf.current);
}

// A picture that arrived before the list was saved unchecked. Nothing asks for a file that is there, so a wrong or
// outdated one would be shown for ever.
void CLocalVersionIni::CheckUnrecordedResources() {
    const size_t adopted = std::erase_if(resources_.pending, [this](const auto& entry) {
        const auto& [path, listed] = entry;
        const std::string digest = VQLib::Md5OfFile(folder_ / path);
        if (digest.empty()) return false;

        // A file that arrived before its list was left in flight. It is judged now, so the path is
        // freed, and a wrong one can be asked for again.
        in_flight_.erase(path);
        const bool current = VQLib::EqualsIgnoringCase(digest, listed.md5);
        if (current) {
            resources_.current[path] = listed;
        } else {
            RemoveOutdated(folder_ / path);
        }
        return current;
    });
    if (adopted > 0) WriteRecord(resources_.record, resources_.current);
}

DownloadOutcome CLocalVersionIni::Store(Shelf& shelf, const std::string& path, std::string_view content) {
    const FileVersion listed = shelf.pending.at(path);
    // The digest is taken from the bytes in memory, so a wrong download leaves the file on disk as
    // it was.
    if (!VQLib::EqualsIgnoringCase(VQLib::Md5Of(content), listed.md5)) return kWrongDigest;

    const DownloadOutcome outcome = Write(folder_ / path, content);
    if (outcome == kSaved) {
        shelf.current[path] = listed;
        shelf.pending.erase(path);
        WriteRecord(shelf.record, shelf.current);
    }
    return outcome;
}

}  // namespace VQObj
