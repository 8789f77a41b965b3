#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/archive/Archive.h"

namespace tarnevo {

// An owned object list whose elements the program walks (columns, terms, rows, assignments):
// a null reference in it would leave a hole that every later user trips over, so the file is
// refused instead.
template <typename T>
void StoredList(CArchive& ar, std::vector<std::unique_ptr<T>>& list, const char* record) {
    ar.ObjectList(list);
    if (!ar.IsLoading()) return;
    for (const auto& item : list) {
        if (!item) ar.Fail(std::string("记录“") + record + "”的列表含有空的对象。");
    }
}

}  // namespace tarnevo
