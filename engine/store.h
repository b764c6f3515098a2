#pragma once

// The JSON file store: records saved under file names in the documents directory.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// What reading a file found. A file that is there but cannot be read is never taken for
// one that is not there: the caller decides what to do with it.
struct StoredFile {
    enum class Status {
        Absent,      // no such file (a link to nothing counts as none)
        Record,      // read and parsed: record holds it
        Unparsable,  // read, but too large, nested too deeply or not JSON
        Unopenable,  // there, but it cannot be opened or read (permission, a directory, ...)
    };
    Status status = Status::Absent;
    nlohmann::json record;
    std::string reason;  // why it is unparsable or unopenable, in a few words
};

class JsonStore {
  public:
    explicit JsonStore(std::filesystem::path directory);

    // Writes the record whole: to a temporary file beside the target, flushed to disk,
    // then renamed over it, so the file is always the old record or the new one. A file
    // that is a symbolic link is written at the link's target, and an existing file keeps
    // its mode. Returns false (and leaves the old file) when anything fails, when saving
    // is off, or when the record is too large for load to read back.
    bool save(const std::string& fileName, const nlohmann::json& record);
    StoredFile read(const std::string& fileName) const;
    // The parsed file, or nothing when read finds no record.
    std::optional<nlohmann::json> load(const std::string& fileName) const;
    // Copies the file as it is, byte for byte and with its mode, to fileName followed by
    // asideSuffix, replacing an earlier copy. Returns the copy's path, or nothing with the
    // reason in error.
    std::optional<std::filesystem::path> keepAside(const std::string& fileName,
                                                   std::string& error) const;
    // Removes the temporary files of saves of fileName that never reached their rename
    // (the process was killed while writing them). Only a copy of the game that holds
    // the folder may do this: another copy's save in progress looks just the same.
    void removeLeftovers(const std::string& fileName) const;

    // Why a save of fileName could not go into the directory, in the system's words (it
    // tries to make a temporary file there); empty when it could.
    std::string writeProblem(const std::string& fileName) const;

    // While off, save and keepAside write nothing and report failure.
    void setSaving(bool on) { saving_ = on; }
    bool saving() const { return saving_; }

    const std::filesystem::path& directory() const { return directory_; }

    // Replaces the writing of bytes to an open file; tests use it to fail a save mid-way.
    using WriteHook = std::function<bool(int fd, const std::string& bytes)>;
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
