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

inline std::string IllegalRelationMessage(const std::string& predecessorCode,
                                          const std::string& successorCode) {
    return "新加入的" + predecessorCode + "与" + successorCode + "之间的关系不合法！";
}

}  // namespace tarnevo
