#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>

#include "base/DateTime.h"
#include "base/Span.h"
#include "io/JsonParser.h"

namespace tarnevo {

// Typed access to the members of one JSON object of a plan, with refusals that name the
// place: "工作“12”（works[3].plannedDuration）：应为数字。". Every member read or skipped is
// remembered, so that a misspelt member is refused instead of silently taking its default.
class CJsonMembers {
public:
    using Json = CJsonParser::Json;

    // Refuses anything but an object. `path` is the JSON path of the object ("works[3]").
    CJsonMembers(const Json& value, std::string path);

    // Names the object in messages from now on, e.g. "工作“12”".
    void SetSubject(std::string subject) { subject_ = std::move(subject); }
    const std::string& Path() const { return path_; }
    // "工作“12”（works[3]）", or the path alone while the object has no subject.
    std::string Place() const;
    std::string PlaceOf(const std::string& member) const;

    // The member, or null when it is absent.
    const Json* Find(const std::string& member);
    const Json& Require(const std::string& member);
    // Members that export writes and import recomputes.
    void Skip(const std::string& member) { known_.insert(member); }

    std::string Text(const std::string& member, const std::string& fallback);
    std::string RequiredText(const std::string& member);
    int32_t Int(const std::string& member, int32_t fallback, int32_t min, int32_t max);
    // A span in days; |days| no larger than the range of dates.
    CSpan Span(const std::string& member, CSpan fallback);
    // Whether Span takes `days`.
    static bool SpanFits(double days);
    // A date "YYYY-MM-DDTHH:MM:SS", exactly; null is the "no date" value.
    CDateTime Date(const std::string& member, CDateTime fallback);

    // Refuses the first member that nothing asked for.
    void RefuseUnknown() const;

    [[noreturn]] void Fail(const std::string& member, const std::string& problem) const;

    // "works[3]": the path of element `i` of the array at `path`.
    static std::string ElementPath(const std::string& path, size_t i);
    // "工作“12”（works[3].plannedDuration）", or `path` alone without a subject: how every
    // message of the form names its place.
    static std::string PlaceText(const std::string& subject, const std::string& path);

    // Checks without a CJsonMembers around them (array elements).
    static int32_t IntValue(const Json& value, int32_t min, int32_t max, const std::string& place);
    static CDateTime DateValue(const Json& value, const std::string& place);

private:
    const Json& object_;
    std::string path_;
    std::string subject_;
    std::unordered_set<std::string> known_;
};

}  // namespace tarnevo
