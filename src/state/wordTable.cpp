#include "state/wordTable.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace roamly::state {
namespace {

/// Hears the parser's events, and stops it at the first that a table of words cannot have.
class WordListener final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit WordListener(const std::function<void(std::string_view)>& onWord) : onWord_(onWord) {}

    bool start_object(std::size_t) override { return !std::exchange(isInTable_, true); }
    bool end_object() override { return true; }
    bool key(string_t& word) override
    {
        word_ = word;
        return true;
    }
    bool boolean(bool isWord) override
    {
        if (isInTable_ && isWord)
            onWord_(word_);
        return isInTable_;
    }

    bool null() override { return false; }
    bool number_integer(number_integer_t) override { return false; }
    bool number_unsigned(number_unsigned_t) override { return false; }
    bool number_float(number_float_t, const string_t&) override { return false; }
    bool string(string_t&) override { return false; }
    bool binary(binary_t&) override { return false; }
    bool start_array(std::size_t) override { return false; }
    bool end_array() override { return false; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override
    {
        return false;
    }

private:
    const std::function<void(std::string_view)>& onWord_;
    std::string word_;
    bool isInTable_ = false;
};

} // namespace

bool readWordTable(std::string_view text, const std::function<void(std::string_view)>& onWord)
{
    WordListener listener(onWord);
    return nlohmann::json::sax_parse(text, &listener);
}

} // namespace roamly::state
