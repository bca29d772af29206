/*
 * Collects the jobs and inputs of a family, and writes the files that the jobs make. Adding a job
 * only stores a function, so nothing is read or made until the job runs.
 */
#include "bake/oven/jobs.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace roamly::bake {

void Output::write(const std::string& name, std::string_view bytes) const
{
    const std::filesystem::path path = directory_ + "/" + name;
    std::filesystem::create_directories(path.parent_path());
    // The "x" makes opening fail if the file exists, so of two jobs with the same name only one
    // can succeed.
    std::FILE* file = std::fopen(path.c_str(), "wbx");
    if (!file)
        throw std::runtime_error(name + (exists(path) ? " is made twice" : " cannot be created"));
    const bool complete = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Buffered bytes may fail only on closing. fclose() stands first so that it runs even after a
    // short write.
    if (std::fclose(file) != 0 || !complete)
        throw std::runtime_error(name + " cannot be written");
}

void Jobs::add(std::string label, std::function<void(const Output&)> run)
{
    jobs_.push_back({std::move(label), std::move(run)});
}

void Jobs::addFile(std::string name, std::function<std::string()> make)
{
    // `name` is copied here, as the next line moves it into the label.
    auto run = [name, make = std::move(make)](const Output& output) { output.write(name, make()); };
    add(std::move(name), std::move(run));
}

void Jobs::addCopy(std::string name, const std::string& path)
{
    addFile(std::move(name), [path] { return readFile(path); });
}

std::string Jobs::content(const std::string& name)
{
    // Recorded as an input and returned as a copy.
    return inputs_.emplace_back(contentDirectory_ + "/" + name);
}

std::string readFile(const std::string& path)
{
    const std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error(path + " cannot be read");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

} // namespace roamly::bake
