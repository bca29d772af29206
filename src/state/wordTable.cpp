#include "state/wordTable.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace roamly::state {
namespace {

/// Walks a table of words by hand: the general parser took a sixth of the first frame of a
/// dictionary puzzle. A key that is more than plain printable ASCII goes to the general parser,
/// so that any text is read as JSON reads it.
class WordTableReader {
public:
    explicit WordTableReader(std::string_view text) : text_(text) {}

    bool read(const std::function<void(std::string_view)>& onWord)
    {
        // As JSON is read, a mark of UTF-8 at the start is passed over.
        skipWord("\xEF\xBB\xBF");
        if (!skipPast('{'))
            return false;
        if (!skipPast('}')) {
            do {
                if (!readMember(onWord))
                    return false;
            } while (skipPast(','));
            if (!skipPast('}'))
                return false;
        }
        skipSpace();
        return at_ == text_.size();
    }

private:
    bool readMember(const std::function<void(std::string_view)>& onWord)
    {
        skipSpace();
        const std::optional<std::string_view> word = readKey();
        if (!word || !skipPast(':'))
            return false;
        skipSpace();
        if (skipWord("true")) {
            onWord(*word);
            return true;
        }
        return skipWord("false");
    }

    std::optional<std::string_view> readKey()
    {
        if (at_ == text_.size() || text_[at_] != '"')
            return std::nullopt;
        const std::size_t start = ++at_;
        while (at_ < text_.size() && text_[at_] != '"') {
            if (!isPlain(text_[at_]))
                return readEscapedKey(start - 1);
            ++at_;
        }
        if (at_ == text_.size())
            return std::nullopt;
        return text_.substr(start, at_++ - start);
    }

    /// Hands the general parser the string that starts at `quote`, up to the first quote that no
    /// backslash escapes.
    std::optional<std::string_view> readEscapedKey(std::size_t quote)
    {
        at_ = quote + 1;
        while (at_ < text_.size() && text_[at_] != '"')
            at_ += text_[at_] == '\\' ? 2 : 1;
        if (at_ >= text_.size())
            return std::nullopt;
        ++at_;
        const auto key = nlohmann::json::parse(text_.substr(quote, at_ - quote), nullptr, false);
        if (!key.is_string())
            return std::nullopt;
        escapedKey_ = key.get<std::string>();
        return escapedKey_;
    }

    static bool isPlain(char letter) { return letter >= ' ' && letter <= '~' && letter != '\\'; }

    void skipSpace()
    {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' ||
                                      text_[at_] == '\r' || text_[at_] == '\t'))
            ++at_;
    }

    /// Moves past `mark` and the space before it, if it comes next.
    bool skipPast(char mark)
    {
        skipSpace();
        if (at_ == text_.size() || text_[at_] != mark)
            return false;
        ++at_;
        return true;
    }

    bool skipWord(std::string_view word)
    {
        if (!text_.substr(at_).starts_with(word))
            return false;
        at_ += word.size();
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::string escapedKey_;
};

} // namespace

bool readWordTable(std::string_view text, const std::function<void(std::string_view)>& onWord)
{
    return WordTableReader(text).read(onWord);
}

} // namespace roamly::state
