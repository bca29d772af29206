// The resource directory, with a record of which family put which files there and from what stamp.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace roamly::bake {

class Shelf {
public:
    using Path = std::filesystem::path;

    explicit Shelf(Path directory);

    /// Whether the family is here in this form, with none of its files missing.
    bool holds(const std::string& family, const std::string& stamp) const;
    /// Replaces the family's files by those of a folder, as hard links where possible.
    void stock(const std::string& family, const std::string& stamp, const Path& folder);
    void removeAllBut(const std::set<std::string>& families);
    /// One complaint for each file that two families make.
    std::vector<std::string> clashes() const;

private:
    struct Record {
        std::string stamp;
        std::vector<std::string> files;
    };

    void remove(const std::string& family);
    void writeRecord(const std::string& family) const;

    Path directory_;
    Path recordDirectory_;
    std::map<std::string, Record> records_;
};

} // namespace roamly::bake
