#pragma once

// The JSON file store: records saved under file names in the documents directory.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/result.h"

namespace engine {

// What a file that could be read holds: its record, or why its bytes are none (too large,
// nested too deeply, not JSON).
using Parsed = Result<nlohmann::json>;

class JsonStore {
  public:
    explicit JsonStore(std::filesystem::path directory);

    // Writes the record whole: to a temporary file beside the target, flushed to disk,
    // then renamed over it, so the file is always the old record or the new one. A file
    // that is a symbolic link is written at the link's target, and an existing file keeps
    // its mode; a directory that was removed is made again. Fails (and leaves the old
    // file) when anything fails, when saving is off, or when the record is too large for
    // read to take back.
    Status save(const std::string& fileName, const nlohmann::json& record);
    // The file's record; nothing when there is no such file (a link to nothing counts as
    // none); a failure when it is there but cannot be opened or read (permission, a
    // directory, ...). A file that is there is never taken for one that is not.
    Result<std::optional<Parsed>> read(const std::string& fileName) const;
    // The parsed file; nothing when read finds no record.
    std::optional<nlohmann::json> load(const std::string& fileName) const;
    // Puts the file as it is aside as fileName followed by asideSuffix, replacing an
    // earlier one, and returns where: a copy byte for byte and with its mode, or, for a
    // file too large to be a record, the file itself renamed (copying it could fill the
    // disk). The caller writes a new file in its place either way.
    Result<std::filesystem::path> keepAside(const std::string& fileName) const;
    // Removes the temporary files of saves of fileName that never reached their rename
    // (the process was killed while writing them). Only a copy of the game that holds
    // the folder may do this: another copy's save in progress looks just the same.
    void removeLeftovers(const std::string& fileName) const;

    // While off, save and keepAside write nothing and report failure.
    void setSaving(bool on) { saving_ = on; }
    bool saving() const { return saving_; }

    const std::filesystem::path& directory() const { return directory_; }

    // Replaces the writing of bytes to an open file; tests use it to fail a save mid-way.
    using WriteHook = std::function<Status(int fd, const std::string& bytes)>;
    void setWriteHook(WriteHook hook) { writeHook_ = std::move(hook); }

    static constexpr size_t maxFileBytes = 1 << 20;
    // Records nest a few levels; copying or writing a much deeper one would exhaust the
    // stack, so load refuses it.
    static constexpr int maxDepth = 64;
    static constexpr const char* asideSuffix = ".unreadable";

  private:
    std::filesystem::path directory_;
    WriteHook writeHook_;
    bool saving_ = true;
};

}  // namespace engine
