// What a family hands to the oven: the work it wants done and the content it is made from.
// Families are asked on every build, so listing must be quick and the real work left to the jobs.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace roamly::bake {

/// Where a job puts its files. Safe to use from several jobs at once.
class Output {
public:
    explicit Output(std::string directory) : directory_(std::move(directory)) {}

    /// `name` is a resource name such as "audio/click.wav". Throws if it was written before.
    void write(const std::string& name, std::string_view bytes) const;

private:
    std::string directory_;
};

class Jobs {
public:
    struct Job {
        std::string label;
        std::function<void(const Output&)> run;
    };

    explicit Jobs(std::string contentDirectory) : contentDirectory_(std::move(contentDirectory)) {}

    /// Work that writes any number of files. It runs later and beside other jobs, so it captures
    /// by value, and reports failure by throwing.
    void add(std::string label, std::function<void(const Output&)> run);
    /// Work that makes one file.
    void addFile(std::string name, std::function<std::string()> make);
    /// Ships a file as it is.
    void addCopy(std::string name, const std::string& path);

    /// The full path of a file or folder of content/; the family is baked again when it changes.
    std::string content(const std::string& name);

    const std::vector<Job>& list() const { return jobs_; }
    const std::vector<std::string>& inputs() const { return inputs_; }

private:
    std::string contentDirectory_;
    std::vector<Job> jobs_;
    std::vector<std::string> inputs_;
};

/// The bytes of a file. Throws if it cannot be read.
std::string readFile(const std::string& path);

} // namespace roamly::bake
