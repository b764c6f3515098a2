#pragma once

// The folder that holds the saved records, taken by one copy of the game at a time: an
// advisory lock on the folder itself, held for as long as this object lives and let go
// by the system when the process ends, however it ends. No file is made for it.

#include <sys/types.h>

#include <filesystem>

#include "engine/result.h"

namespace engine {

class DataFolder {
  public:
    explicit DataFolder(std::filesystem::path path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    // Makes the folder (and the folders above it) when missing, then takes it. Fails when
    // it cannot be made or opened, or when another copy of the game holds it (inUse()).
    Status take();
    // Makes sure the folder taken is still the one at path (the same device and inode):
    // one removed or replaced since is made and taken again. Fails as take does.
    Status follow();

    const std::filesystem::path& path() const { return path_; }
    // Another copy of the game holds the folder: this one must not write there.
    bool inUse() const { return inUse_; }
    // This copy holds the folder. False also where the file system has no locks.
    bool held() const { return fd_ >= 0 && locked_; }

  private:
    void let();

    std::filesystem::path path_;
    int fd_ = -1;
    bool locked_ = false;
    bool inUse_ = false;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

}  // namespace engine
