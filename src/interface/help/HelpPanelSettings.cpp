#include "interface/help/HelpPanelSettings.h"

#include <sstream>

namespace purrlark {

void Transfer(Archive& archive, HelpCell& cell) {
    std::string names;
    for (const Sprite& layer : cell.layers) {
        names += (names.empty() ? "" : "+") + layer.Name();
    }
    archive.Value(names);

    cell.layers.clear();
    std::istringstream list(names == "." ? "" : names);
    for (std::string name; std::getline(list, name, '+');) {
        if (name.find('/') == std::string::npos) {
            name.insert(0, "pieces/");
        }
        if (!Sprite::Exists(name)) {
            archive.Fail("", "there is no picture named " + name);
        }
        cell.layers.emplace_back(name);
    }
}

} // namespace purrlark
