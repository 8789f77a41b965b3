#pragma once

#include <string>

namespace tarnevo {

// The model's refusal texts, shown exactly as they are.
inline constexpr const char* kLoopMessage = "形成了回路！";
inline constexpr const char* kRelationExistsMessage = "两工作之间的关系已经存在！";
inline constexpr const char* kChildSuccessorTypeMessage =
    "作为子工程的工作与其它工作之间不能有SS，SF类型的紧后关系！";
inline constexpr const char* kChildPredecessorTypeMessage =
    "作为子工程的工作与其它工作之间不能有SF，FF类型的紧前关系！";

// Names of the user actions, as their undo steps show them ("撤消 增加关系").
inline constexpr const char* kAddWorkName = "增加工作";
inline constexpr const char* kModifyWorkName = "修改工作";
inline constexpr const char* kDeleteWorkName = "删除工作";
inline constexpr const char* kAddRelationName = "增加关系";
inline constexpr const char* kDeleteRelationName = "删除关系";

inline std::string IllegalRelationMessage(const std::string& predecessorCode,
                                          const std::string& successorCode) {
    return "新加入的" + predecessorCode + "与" + successorCode + "之间的关系不合法！";
}

}  // namespace tarnevo
