#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "tools/bake/Picture.h"

namespace bake {

// An SVG file of parts and pictures, together with the files that it includes.
// docs/formats.md describes it. Every function throws BakeError on a faulty sheet.
class Sheet {
public:
    explicit Sheet(const std::filesystem::path& file);

    // One for each `<svg data-file>`, in the sheet's order.
    std::vector<Picture> pictures() const;

    // A picture that the sheet does not list: `markup` is one `<svg width height>` element, which
    // may use the sheet's parts and styles.
    Picture compose(const std::string& name, const std::string& markup) const;

    bool hasPart(const std::string& id) const { return parts_.contains(id); }
    // The sheet's own root element, for sources that keep more than pictures in it.
    pugi::xml_node root() const { return documents_.front().document_element(); }
    // The sheet, then all that it includes.
    const std::vector<std::filesystem::path>& files() const { return files_; }

private:
    void load(const std::filesystem::path& file);
    void adoptParts(pugi::xml_node root, const std::filesystem::path& file);
    Picture cut(const std::string& name, pugi::xml_node element) const;
    Picture borrow(const std::string& borrower, pugi::xml_node image) const;
    static std::optional<Picture> findPicture(const std::string& name,
                                              const std::filesystem::path& assets);
    void appendUsedParts(const std::string& name, pugi::xml_node document) const;

    std::vector<std::filesystem::path> files_;
    std::list<pugi::xml_document> documents_;
    std::vector<pugi::xml_node> styles_;  // the weakest first
    std::map<std::string, pugi::xml_node> parts_;
};

}  // namespace bake
