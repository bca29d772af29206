// One instruction of a prop or a scene, such as "box 0 0 34 134 pair", read word by word.
#pragma once

#include "bake/kit/shape.h"
#include "bake/oven/contentFile.h"

namespace roamly::bake::postcards {

class Statement {
public:
    /// The statements of `text`, which are separated by semicolons. `line` must outlive them.
    static std::vector<Statement> split(std::string_view text, const ContentLine& line);

    Statement(std::string_view text, const ContentLine& line);

    bool atEnd() const { return next_ == words_.size(); }
    bool atNumber() const;
    /// Takes the next word only if it is this one.
    bool accept(std::string_view word);

    std::string word();
    double number();
    double numberOr(double fallback) { return atNumber() ? number() : fallback; }
    Point point();
    /// Complains about words that nothing has read.
    void finish() const;

    /// Takes the next word and returns what `table` holds for it.
    template <class Table>
    const auto& choose(const Table& table)
    {
        const std::string name = word();
        const auto found = table.find(name);
        if (found == table.end())
            fail("unknown word '" + name + "'");
        return found->second;
    }

    [[noreturn]] void fail(const std::string& complaint) const { line_->fail(complaint); }

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
    const ContentLine* line_;
};

} // namespace roamly::bake::postcards
