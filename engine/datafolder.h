#pragma once

// The folder that holds the saved records, taken by one copy of the game at a time: an
// advisory lock on the folder itself, held for as long as this object lives and let go
// by the system when the process ends, however it ends. No file is made for it.

#include <filesystem>
#include <string>

namespace engine {

class DataFolder {
  public:
    // Makes the folder (and the folders above it) when missing, then takes it.
    explicit DataFolder(std::filesystem::path path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Another copy of the game holds the folder: this one must not write there.
    bool inUse() const { return inUse_; }
    // This copy holds the folder. False also where the file system has no locks.
    bool held() const { return fd_ >= 0 && !inUse_; }
    // Why the folder could not be made or opened, in the system's words; empty when it is
    // there.
    const std::string& problem() const { return problem_; }

  private:
    std::filesystem::path path_;
    int fd_ = -1;
    bool inUse_ = false;
    std::string problem_;
};

}  // namespace engine
