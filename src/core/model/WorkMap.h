#pragma once

#include <map>
#include <memory>
#include <memory_resource>
#include <string>

#include "model/WorkCodeLess.h"

namespace tarnevo {

class CWork;

// Holds the pool the work map's entries come from; a base so that it is built before the map.
class CWorkMapPool {
protected:
    std::pmr::unsynchronized_pool_resource pool_;
};

// A network's works by code. Saving and most passes over the network walk the whole map: with
// its entries spread over the heap among the works' own records, every step of such a walk
// was a cache miss, so the entries come from a pool of their own and lie close together.
class CWorkMap : private CWorkMapPool,
                 public std::pmr::map<std::string, std::unique_ptr<CWork>, CWorkCodeLess> {
public:
    CWorkMap() : std::pmr::map<std::string, std::unique_ptr<CWork>, CWorkCodeLess>(&pool_) {}
    CWorkMap(const CWorkMap&) = delete;
    CWorkMap& operator=(const CWorkMap&) = delete;
};

}  // namespace tarnevo
