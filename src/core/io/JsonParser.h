#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace tarnevo {

// Turns the text of a plan JSON or an operation list into its value. Whatever stops it is a
// refusal (CPlanJsonError) naming the line and column: a syntax error, a number beyond the
// range of a double, or nesting deeper than any plan needs.
class CJsonParser {
public:
    using Json = nlohmann::ordered_json;

    // Far deeper than any plan (sub-projects nest 32 deep, three levels each), and shallow
    // enough for the copies and comparisons of a value, which recurse.
    static constexpr int kMaxDepth = 512;

    static Json Parse(const std::string& text);
};

}  // namespace tarnevo
