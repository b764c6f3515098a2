#pragma once

// The JSON file store: records saved under file names in the documents directory.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class JsonStore {
  public:
    explicit JsonStore(std::filesystem::path directory);

    // Writes the record whole: to a temporary file beside the target, flushed to disk,
    // then renamed over it, so the file is always the old record or the new one.
    // Returns false (and leaves the old file) when anything fails, or when the record is
    // too large for load to read back. Removes what earlier saves, killed half-way, left.
    bool save(const std::string& fileName, const nlohmann::json& record);
    // The parsed file, or nothing when it is missing, unreadable, too large, nested too
    // deeply or not JSON.
    std::optional<nlohmann::json> load(const std::string& fileName) const;

    const std::filesystem::path& directory() const { return directory_; }

    // Replaces the writing of bytes to an open file; tests use it to fail a save mid-way.
    using WriteHook = std::function<bool(int fd, const std::string& bytes)>;
    void setWriteHook(WriteHook hook) { writeHook_ = std::move(hook); }

    static constexpr size_t maxFileBytes = 1 << 20;
    // Records nest a few levels; copying or writing a much deeper one would exhaust the
    // stack, so load refuses it.
    static constexpr int maxDepth = 64;

  private:
    std::filesystem::path directory_;
    WriteHook writeHook_;
};

}  // namespace engine
