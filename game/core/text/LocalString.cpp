/*
 * Loads texts from XML files into one map and looks them up by key. Each file is laid over what is
 * already there, so a later file or a download replaces texts with the same key and leaves the
 * rest.
 */
#include "game/core/text/LocalString.h"

#include "engine/base/Log.h"
#include "engine/base/Xml.h"
#include "engine/storage/Files.h"

namespace velmora {
namespace {

// In reading order. Only the first is ever downloaded.
constexpr const char* kFiles[] = {"LocalString.xml",   "EquipName.xml",   "StageName.xml", "ItemName.xml",
                                  "PlayerName.xml",    "MonsterName.xml", "Story.xml",     "NewerString.xml",
                                  "BuyItemString.xml", "Intro.xml"};

} // namespace

void LocalString::parse(bool shipped) {
    if (shipped)
        for (const char* file : kFiles) _parseFile(file);
    else if (Files::shared().existsWritable(kFiles[0]))
        _parseFile(std::filesystem::absolute(Files::shared().writablePath(kFiles[0])));
}

void LocalString::_parseFile(const std::string& path) {
    // An unreadable file is parsed as an empty text; without a root element the texts already
    // loaded stay as they are.
    const XmlDocument document = XmlDocument::parse(Files::shared().read(path).value_or(""));
    if (!document.error.empty()) log::warning("texts [{}] are missing or damaged: {}", path, document.error);
    if (!document.root) return;
    for (const XmlElement& entry : document.root->children)
        if (entry.name == "s") mTexts[entry.attribute("id")] = entry.attribute("v");
}

std::string LocalString::getLocalizationString(std::string_view id) const {
    if (const auto found = mTexts.find(id); found != mTexts.end()) return found->second;
    // Nothing is stored for the key, so each further lookup reports it again.
    onMissing(id);
    return std::string(id);
}

} // namespace velmora
