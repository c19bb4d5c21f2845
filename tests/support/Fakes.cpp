/*
 * Stands in for the folder, disk and Java side that the game uses, so that a test can make them
 * fail and see what was asked of them. Writes, syncs, renames, removals and the reads of one
 * chosen folder share a step counter, which decides where a planned fault strikes. Faults chosen
 * by file name come before that counter and do not advance it.
 */
#include "tests/support/Fakes.h"

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

namespace nimbero::test {

namespace fs = std::filesystem;
using engine::Failure;
using engine::Status;

TempFolder::TempFolder() : path_(fs::temp_directory_path() / "nimbero-XXXXXX") {
    // `mkdtemp` fills in the X's in place and needs them at the very end, so the slash that `path`
    // relies on is added afterwards.
    if (!::mkdtemp(path_.data())) throw std::runtime_error("no temporary folder");
    path_ += '/';
}

TempFolder::~TempFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TempFolder::read(const std::string& name) const {
    std::ostringstream bytes;
    // A missing file gives an empty string, just as an empty file does; `has` tells them apart.
    bytes << std::ifstream(path(name), std::ios::binary).rdbuf();
    return bytes.str();
}

void TempFolder::write(const std::string& name, const std::string& bytes) const {
    fs::create_directories(fs::path(path(name)).parent_path());
    std::ofstream(path(name), std::ios::binary) << bytes;
}

TempFolder::Contents TempFolder::contents() const {
    Contents files;
    for (const fs::directory_entry& entry : fs::directory_iterator(path_)) {
        if (entry.is_regular_file()) files[entry.path().filename()] = read(entry.path().filename());
    }
    return files;
}

void TempFolder::replaceContents(const Contents& files) const {
    // `contents` returns a finished copy, so removing files does not disturb the loop. Subfolders
    // are left alone.
    for (const auto& [name, bytes] : contents()) fs::remove(path(name));
    for (const auto& [name, bytes] : files) write(name, bytes);
}

void FaultyDisk::plan(Fault fault, int step) {
    fault_ = fault;
    failAt_ = step;
    steps_ = 0;
}

bool FaultyDisk::fails() const {
    // Each call counts a step, so an operation must ask just once. Planned at step 3, FailOnce
    // fails the third step and lets the fourth through, while StopDead fails both. Step 0 never
    // matches, because the count is raised before it is compared.
    return ++steps_ == failAt_ || (fault_ == Fault::StopDead && hasFailed());
}

Status FaultyDisk::write(const std::string& path, std::string_view bytes) {
    if (!unwritableEnding_.empty() && path.ends_with(unwritableEnding_)) {
        unwritableEnding_.clear();
        return Failure{std::generic_category().message(ENOSPC)};
    }
    if (!fails()) return Disk::write(path, bytes);
    // Only the planned step leaves a torn file: of 9 bytes, 4 are written. Later writes under
    // StopDead leave nothing.
    if (steps_ == failAt_) std::ignore = Disk::write(path, bytes.substr(0, bytes.size() / 2));
    return Failure{"planned fault"};
}

// Nothing here outlives a real power cut, so a sync need only be able to fail.
Status FaultyDisk::sync(const std::string& /*path*/) {
    return fails() ? Status(Failure{"planned fault"}) : engine::kDone;
}

Status FaultyDisk::rename(const std::string& from, const std::string& to) {
    return fails() ? Failure{"planned fault"} : Disk::rename(from, to);
}

Status FaultyDisk::remove(const std::string& path) {
    return fails() ? Failure{"planned fault"} : Disk::remove(path);
}

bool FaultyDisk::isHidden(const std::string& path) const {
    return hidden_.contains(fs::path(path).filename().string());
}

bool FaultyDisk::exists(const std::string& path) const {
    return !isHidden(path) && Disk::exists(path);
}

void FaultyDisk::failNextReadOf(std::string ending, int reads) {
    const std::lock_guard lock(unreadableMutex_);
    unreadableEnding_ = std::move(ending);
    unreadableReads_ = reads;
}

engine::Result<std::string> FaultyDisk::read(const std::string& path) const {
    ++reads_;
    if (isHidden(path)) return Failure{std::generic_category().message(ENOENT)};
    // The lock lasts only as long as this `if`, so the real read below runs without it.
    if (const std::lock_guard lock(unreadableMutex_); unreadableReads_ > 0 && path.ends_with(unreadableEnding_)) {
        --unreadableReads_;
        return Failure{"Input/output error"};
    }
    // The folder is tested before `fails`, so that reads elsewhere do not use up steps.
    if (!readsCountedIn_.empty() && path.starts_with(readsCountedIn_) && fails()) return Failure{"planned fault"};
    return Disk::read(path);
}

std::optional<engine::JavaValue> RecordingJava::callStatic(const engine::JavaMethod& method,
                                                           const engine::JavaValue& argument) {
    if (passOn) return passOn->callStatic(method, argument);

    std::string call = method.name;
    if (call == "isNetworkAvailable") return online;
    if (const auto* text = std::get_if<std::string>(&argument)) call.append(" ").append(*text);
    if (const auto* number = std::get_if<int>(&argument)) call.append(" ").append(std::to_string(*number));
    if (const auto* numbers = std::get_if<std::vector<int>>(&argument)) {
        for (const int number : *numbers) call.append(" ").append(std::to_string(number));
    }
    calls.push_back(call);
    return std::nullopt;
}

std::vector<std::string> RecordingJava::callsOf(const std::string& method) const {
    std::vector<std::string> found = calls;
    // Matches the start of the whole recorded line, so "open" finds every method whose name begins
    // so.
    std::erase_if(found, [&](const std::string& call) { return !call.starts_with(method); });
    return found;
}

}  // namespace nimbero::test
