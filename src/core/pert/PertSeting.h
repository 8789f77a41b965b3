#pragma once

#include <cstdint>

namespace tarnevo {

class CArchive;

// The precedence diagram's settings, held in the plan settings record without a class tag.
class CPertSeting {
public:
    static constexpr int32_t kVersion = 1;
    enum ELineStyle : int32_t { Direct = 0, Shared = 1, Separate = 2 };

    int32_t version = kVersion;
    int32_t lineStyle = Direct;
    int32_t lagShown = 1;        // stored as one byte
    int32_t templateIndex = 5;   // in the main project's box templates
    int32_t rowSpacing = 30;     // 30..200
    int32_t columnSpacing = 30;  // 30..200

    void Serialize(CArchive& ar);
};

}  // namespace tarnevo
