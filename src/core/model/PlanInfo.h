#pragma once

#include <cstdint>
#include <string>

#include "base/DateTime.h"
#include "base/Span.h"
#include "base/TimeUnit.h"

namespace tarnevo {

// Project information of a network; only the main project's is edited by the user.
class CArchive;

class CPlanInfo {
public:
    int32_t version = 1;
    ETimeUnit timeUnit = ETimeUnit::Day;
    int32_t codeStep = 1;  // step of generated work codes; not stored
    int32_t reservedInt1 = 0;
    int32_t reservedInt2 = 0;
    int32_t reservedInt3 = 0;
    std::string projectName;
    std::string reservedText3;
    // A new plan starts "today": the new-project defaults set both dates from the clock they
    // are given, so nothing here reads the wall clock.
    CDateTime startDate;
    CDateTime finishDate;
    CSpan duration;
    std::string reservedText1;
    std::string contractor;
    std::string designer;
    std::string owner;
    std::string supervisor;
    std::string reservedText2;
    std::string briefInfo = "Velkor软件制作！";
    std::string reservedText4;

    void Serialize(CArchive& ar);
};

}  // namespace tarnevo
