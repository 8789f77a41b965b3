#pragma once

#include <string>

namespace tarnevo {

// Name and descriptive texts of a work.
class CArchive;

class CWorkInfo {
public:
    std::string name;
    std::string foreignName;
    std::string extraText;  // stored, never shown or edited
    std::string segmentNo;
    std::string elevation;
    std::string startAxis;
    std::string endAxis;
    std::string category;
    std::string plannedImage;

    bool operator==(const CWorkInfo&) const = default;

    // Written as version 2; a version-1 record holds only the first three texts.
    void Serialize(CArchive& ar);
};

}  // namespace tarnevo
