/*
 * Stores classification codes with their permitted values and builds the two that a new plan
 * starts with. A code writes its list of values between its version and its name, and each value
 * serializes itself; the order of the archive calls is the file format.
 */
#include "table/Code.h"

#include <initializer_list>
#include <utility>

#include "model/archive/Archive.h"
#include "model/archive/StoredList.h"

namespace tarnevo {

CCodeValue::CCodeValue(std::string value, int32_t sortOrder, std::string description)
    : value(std::move(value)), sortOrder(sortOrder), description(std::move(description)) {}

void CCodeValue::Serialize(CArchive& ar) {
    // Files may hold any number in the version word; the fields that follow are the same.
    int32_t stored = version;
    // A local copy goes through the archive, so whatever number a file holds never reaches
    // `version`.
    ar.Int32(stored);
    ar.Int32(sortOrder);
    ar.Text(value);
    ar.Text(description);
}

CCode::CCode(std::string name, std::string description)
    : name(std::move(name)), description(std::move(description)) {}

void CCode::Serialize(CArchive& ar) {
    ar.Version(version, {1}, "CCode");
    StoredList(ar, values, "CCode");
    ar.Text(name);
    ar.Text(description);
}

namespace {

// Numbers start at 1 and become the sort order, so the second text listed gets 2. The name and
// each value also serve as their own descriptions.
std::unique_ptr<CCode> NumberedCode(const char* name, std::initializer_list<const char*> values) {
    auto code = std::make_unique<CCode>(name, name);
    int32_t number = 0;
    for (const char* v : values) {
        code->values.push_back(std::make_unique<CCodeValue>(v, ++number, v));
    }
    return code;
}

}  // namespace

// Fields refer to a code by its position in the project's list, so the order here matters.
std::vector<std::unique_ptr<CCode>> DefaultCodes() {
    std::vector<std::unique_ptr<CCode>> codes;
    codes.push_back(NumberedCode(
        "班组", {"木工班组", "泥工班组", "钢筋工班组", "水电工班组", "杂工班组", "砼工班组",
                 "特种工班组", "架子工班组", "抹灰工班组", "油漆工班组", "防水工班组"}));
    codes.push_back(
        NumberedCode("分部工程", {"基础工程", "砖石工程", "砼及钢筋砼结构工程", "门窗工程",
                                  "安装工程", "楼地面工程", "屋面工程", "装饰工程", "其它工程"}));
    return codes;
}

}  // namespace tarnevo
