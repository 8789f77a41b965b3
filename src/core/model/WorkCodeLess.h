#pragma once

#include <string>

namespace tarnevo {

// Order of a network's work map, and so of works that do not depend on each other: codes of
// digits only come first, compared as numbers ("2" before "10"); all other codes follow in
// byte order. Numbers equal in value ("7", "007") are told apart by their text, so the order
// stays strict and the same after saving and loading.
class CWorkCodeLess {
public:
    bool operator()(const std::string& a, const std::string& b) const;

    static bool IsNumber(const std::string& code);
};

}  // namespace tarnevo
