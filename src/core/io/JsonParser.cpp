#include "io/JsonParser.h"

#include "base/DateFormat.h"
#include "io/PlanJsonError.h"

namespace tarnevo {

namespace {

using Json = CJsonParser::Json;

// "第3行第14列" of a byte (counted from 1).
std::string LineAndColumn(const std::string& text, size_t byte) {
    size_t line = 1;
    size_t column = 1;
    for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return "第" + IntToText(static_cast<long long>(line)) + "行第" +
           IntToText(static_cast<long long>(column)) + "列";
}

// The byte (from 1) of the bracket that opens level `depth`. Only asked for text the parser
// read up to there, so strings and escapes are well formed.
size_t OpeningOfLevel(const std::string& text, int depth) {
    int level = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++level == depth) return i + 1;
        } else if (c == ']' || c == '}') {
            --level;
        }
    }
    return text.size();
}

// The library's value builder, keeping where and why the parser stopped instead of throwing
// (a number beyond the range of a double throws from inside the library otherwise), and
// stopping at the depth limit. The parser calls these members by name, not virtually.
class CPlacedValueBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    explicit CPlacedValueBuilder(Json& result) : json_sax_dom_parser(result, false) {}

    bool start_object(size_t size) { return Deeper() && json_sax_dom_parser::start_object(size); }
    bool start_array(size_t size) { return Deeper() && json_sax_dom_parser::start_array(size); }
    bool end_object() {
        --depth_;
        return json_sax_dom_parser::end_object();
    }
    bool end_array() {
        --depth_;
        return json_sax_dom_parser::end_array();
    }

    template <class Exception>
    bool parse_error(size_t position, const std::string& token, const Exception& error) {
        overflow_ = error.id == kNumberOverflow;
        // Past a number the position is its end; its first character is the place to show.
        failedAt_ = overflow_ && token.size() < position ? position - token.size() + 1 : position;
        return false;
    }

    std::string Message(const std::string& text) const {
        if (tooDeep_)
            return "JSON 嵌套超过" + IntToText(CJsonParser::kMaxDepth) + "层（" +
                   LineAndColumn(text, OpeningOfLevel(text, CJsonParser::kMaxDepth + 1)) + "）。";
        return std::string(overflow_ ? "JSON 数值超出范围" : "JSON 语法错误") + "（" +
               LineAndColumn(text, failedAt_) + "）。";
    }

private:
    static constexpr int kNumberOverflow = 406;

    bool Deeper() {
        tooDeep_ = ++depth_ > CJsonParser::kMaxDepth;
        return !tooDeep_;
    }

    int depth_ = 0;
    bool tooDeep_ = false;
    bool overflow_ = false;
    size_t failedAt_ = 0;
};

}  // namespace

Json CJsonParser::Parse(const std::string& text) {
    Json value;
    CPlacedValueBuilder builder(value);
    if (!Json::sax_parse(text, &builder)) throw CPlanJsonError(builder.Message(text));
    return value;
}

}  // namespace tarnevo
