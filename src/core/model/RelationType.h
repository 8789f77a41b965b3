#pragma once

#include <cstdint>

namespace tarnevo {

// Relation type codes as stored; the order is fixed by the file format, not by the dialogs.
namespace RelationType {
inline constexpr int32_t FS = 0;
inline constexpr int32_t FF = 1;
inline constexpr int32_t SF = 2;
inline constexpr int32_t SS = 3;
}  // namespace RelationType

// Work type codes as stored.
namespace WorkType {
inline constexpr int32_t Normal = 0;
inline constexpr int32_t Auxiliary = 1;
inline constexpr int32_t Milestone = 2;
}  // namespace WorkType

}  // namespace tarnevo
