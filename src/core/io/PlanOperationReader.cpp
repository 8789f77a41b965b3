/*
 * Parses the text of an operation list and turns its elements, in order, into CPlanOperation
 * values. ReadOperation finds the kind from "op" and then reads the members that kind needs, using
 * PathValue for the works it names. The first malformed operation throws CPlanJsonError, which
 * Read turns into the list's error. No plan is at hand here, so whether a named work exists stays
 * open until the operation runs.
 */
#include "io/PlanOperationReader.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/DateFormat.h"
#include "io/JsonParser.h"
#include "io/PlanJsonError.h"
#include "io/PlanJsonItems.h"

namespace tarnevo {

namespace {

using Json = CJsonMembers::Json;

struct CKindName {
    const char* name;
    EPlanOperationKind kind;
};

// Names are compared exactly, including case, and the order of the rows has no effect.
constexpr CKindName kKinds[] = {
    {"addWork", EPlanOperationKind::AddWork},
    {"modifyWork", EPlanOperationKind::ModifyWork},
    {"deleteWork", EPlanOperationKind::DeleteWork},
    {"addRelation", EPlanOperationKind::AddRelation},
    {"deleteRelation", EPlanOperationKind::DeleteRelation},
    {"undo", EPlanOperationKind::Undo},
    {"redo", EPlanOperationKind::Redo},
};

// A code "2", a path "2/1", or a list of codes ["2", "A/1"] for codes that hold "/".
CWorkPath PathValue(CJsonMembers& members, const std::string& member, const Json& value) {
    CWorkPath path;
    path.member = member;
    if (value.is_string()) {
        path.shown = value.get<std::string>();
        size_t from = 0;
        // Adds the codes that end at a slash; the line after the loop adds the rest. "2/1" gives
        // "2" and then "1", and "2" skips the loop. Empty parts are kept, so "2//1" gives three
        // codes with an empty one in the middle.
        for (size_t slash; (slash = path.shown.find('/', from)) != std::string::npos;
             from = slash + 1)
            path.codes.push_back(path.shown.substr(from, slash - from));
        path.codes.push_back(path.shown.substr(from));
        return path;
    }
    if (value.is_array() && !value.empty()) {
        for (const Json& code : value) {
            // Stopping early leaves fewer codes than elements, which the size check below detects:
            // ["2", 1] collects one code out of two and ends in Fail, as does an empty list.
            if (!code.is_string()) break;
            path.codes.push_back(code.get<std::string>());
        }
        if (path.codes.size() == value.size()) {
            path.shown = value.dump();
            return path;
        }
    }
    members.Fail(member, "应为工作代码、路径（如“2/1”）或代码列表（如[\"2\", \"A/1\"]）。");
}

CWorkPath RequiredPath(CJsonMembers& members, const std::string& member) {
    return PathValue(members, member, members.Require(member));
}

CPlanOperation ReadOperation(const Json& value, size_t i) {
    CPlanOperation op;
    op.subject = "第" + IntToText(static_cast<long long>(i + 1)) + "个操作";
    op.path = CJsonMembers::ElementPath("", i);
    if (!value.is_object()) throw CPlanJsonError(op.subject + "（" + op.path + "）：应为对象。");
    // The operation keeps its own copy because the parsed document is gone when Read returns,
    // while the runner still reads work members from it.
    op.object = value;
    CJsonMembers members(op.object, op.path);
    members.SetSubject(op.subject);
    op.name = members.RequiredText("op");
    const auto* kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                    [&](const CKindName& k) { return op.name == k.name; });
    // Must come before the dereference below; Fail throws, so an unknown name goes no further.
    if (kind == std::end(kKinds)) members.Fail("op", "未知的操作“" + op.name + "”。");
    op.kind = kind->kind;
    switch (op.kind) {
        // Adding and modifying return before RefuseUnknown, since their work members haven't been
        // read yet and would be refused. The runner makes that check once it has read them.
        case EPlanOperationKind::AddWork:
            if (const Json* network = members.Find("network"))
                op.network = PathValue(members, "network", *network);
            // The other members are a work's; they are read into the new work when it is made.
            return op;
        case EPlanOperationKind::ModifyWork: op.work = RequiredPath(members, "work"); return op;
        case EPlanOperationKind::DeleteWork: op.work = RequiredPath(members, "work"); break;
        case EPlanOperationKind::AddRelation:
        case EPlanOperationKind::DeleteRelation: {
            op.predecessor = RequiredPath(members, "pred");
            op.successor = RequiredPath(members, "succ");
            // A deletion names the relation by type and lag only where they are given.
            const bool adding = op.kind == EPlanOperationKind::AddRelation;
            // When adding, a missing type takes the default 0 (FS) and a missing lag a default
            // span, so both optionals are set. When deleting, an absent one stays empty and
            // matches any value.
            if (adding || members.Find("type"))
                op.relationType = ReadRelationType(members, "type", 0);
            if (adding || members.Find("lag")) op.lag = members.Span("lag", CSpan());
            break;
        }
        case EPlanOperationKind::Undo:
        case EPlanOperationKind::Redo: break;
    }
    members.RefuseUnknown();
    return op;
}

}  // namespace

CPlanOperationList CPlanOperationReader::Read(const std::string& text) const {
    CPlanOperationList list;
    try {
        const Json root = CJsonParser::Parse(text);
        if (!root.is_array()) throw CPlanJsonError("操作列表应为数组。");
        list.operations.reserve(root.size());
        for (size_t i = 0; i < root.size(); ++i)
            list.operations.push_back(ReadOperation(root[i], i));
    } catch (const CPlanJsonError& e) {
        // Drops the operations read before the bad one, so a list with an error can't be run in
        // part.
        list.operations.clear();
        list.error = e.what();
    }
    return list;
}

}  // namespace tarnevo
