/*
 * Keeps two tables in the engine context: builders of object trees under template paths, and the
 * root folders searched for asset files. Instantiating looks up a builder and runs it under the
 * given parent, while reading text resolves a relative name to an existing file and then loads it
 * with a size limit. Builders must be registered and roots set before they are needed, because
 * each lookup sees just what the tables hold at that moment.
 */
#include "engine/assets.h"

#include "engine/file_read.h"

#include <fstream>
#include <map>
#include <sstream>
#include <sys/stat.h>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine_context.h"

namespace eng {
namespace {
std::map<std::string, TemplateBuilder>& Templates() {
    return Context().assets.templates;
}
std::vector<std::string>& RootList() {
    return Context().assets.roots;
}
bool IsFile(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
// Asset paths are relative names; refuse anything that could climb out of the roots.
bool SafeAssetPath(const std::string& path) {
    if (path.empty() || path[0] == '/') return false;
    // Two dots in a row are refused anywhere, so "a..b" fails as well as "../a".
    return path.find("..") == std::string::npos;
}
} // namespace

Template::operator bool() const {
    return Assets::HasTemplate(path);
}

GameObject* Template::Instantiate(Transform* parent) const {
    return Assets::Instantiate(path, parent);
}

void Assets::RegisterTemplate(const std::string& path, TemplateBuilder builder) {
    Templates()[path] = std::move(builder);
}

bool Assets::HasTemplate(const std::string& path) {
    return Templates().count(path) > 0;
}

Template Assets::LoadTemplate(const std::string& path) {
    if (!HasTemplate(path)) {
        Log::Error("assets", "no template at \"" + path + "\"");
        return {};
    }
    // The result carries the path, not the builder, so Instantiate looks it up again and uses
    // whatever is registered by then.
    return {path};
}

GameObject* Assets::Instantiate(const std::string& path, Transform* parent) {
    auto it = Templates().find(path);
    if (it == Templates().end()) {
        Log::Error("assets", "cannot copy missing template \"" + path + "\"");
        return nullptr;
    }
    auto builder = it->second; // a builder may register templates
    ConstructionScope scope;   // Awake runs once the whole tree exists
    return builder(parent);
}

const std::vector<std::string>& Assets::Roots() {
    return RootList();
}
void Assets::SetRoots(std::vector<std::string> roots) {
    RootList() = std::move(roots);
}

std::string Assets::Resolve(const std::string& path, const std::vector<std::string>& extensions) {
    if (!SafeAssetPath(path)) return "";
    // Roots outrank extensions: with roots A and B and extensions .wav and .ogg, A/x.ogg is chosen
    // before B/x.wav.
    for (const std::string& root : RootList())
        for (const std::string& ext : extensions) {
            std::string full = root + "/" + path + ext;
            if (IsFile(full)) return full;
        }
    return "";
}

bool Assets::ReadText(const std::string& path, const std::vector<std::string>& extensions, std::string& out) {
    std::string file = Resolve(path, extensions);
    // A refused path and a file that is not found both arrive here as an empty string.
    if (file.empty()) {
        Log::Error("assets", "missing asset \"" + path + "\"");
        return false;
    }
    std::string error;
    if (!ReadRegularFile(file, kTextFileMaxBytes, out, error)) {
        Log::Error("assets", "cannot read " + file + ": it " + error);
        return false;
    }
    return true;
}

} // namespace eng
