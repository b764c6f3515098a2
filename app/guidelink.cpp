#include "app/guidelink.h"

#include "engine/assets.h"
#include "engine/links.h"

// The empty path of a failed search becomes an empty string, which guideLinkFor can pass on as "no
// guide".
std::string bundledGuideLink(const std::vector<std::filesystem::path>& roots) {
    const std::filesystem::path index = engine::findAsset(guideIndex, roots);
    return index.empty() ? "" : engine::fileLink(index);
}

std::string guideLinkFor(const std::string& configured, const std::string& bundled) {
    return configured.empty() ? bundled : configured;
}
