/*
 * Copies and compares works member by member, with relation entries handled through the list
 * helpers because they are held by unique pointers. A new member of CWork must be added by hand to
 * CopyFrom and SameContent.
 */
#include "model/Work.h"

namespace tarnevo {

CWork::~CWork() = default;

void CWork::CopyFrom(const CWork& source) {
    if (&source == this) return;
    version = source.version;
    info = source.info;
    project = source.project;
    workType = source.workType;
    critical = source.critical;
    code = source.code;
    codeValues = source.codeValues;
    timeInfo = source.timeInfo;
    splits = source.splits;
    remarks = source.remarks;
    // Assigning the new lists destroys this work's former entries, so no pointer to them may be
    // kept across the call.
    predecessors = CopyEntries(source.predecessors);
    successors = CopyEntries(source.successors);
    resources = source.resources;
    quantityRate = source.quantityRate;
    completedQuantity = source.completedQuantity;
    quantityUnit = source.quantityUnit;
    quantity = source.quantity;
    lineIndex = source.lineIndex;
    reservedB = source.reservedB;
    calendarCode = source.calendarCode;
}

std::unique_ptr<CWork> CWork::CloneWork() const {
    auto copy = std::make_unique<CWork>();
    copy->CopyFrom(*this);
    return copy;
}

// `version` and `project` are not compared, though CopyFrom copies them. Relation entries match in
// any order, while splits, code values and remarks must also stand in the same order.
bool CWork::SameContent(const CWork& other) const {
    return code == other.code && calendarCode == other.calendarCode &&
           critical == other.critical && reservedB == other.reservedB &&
           lineIndex == other.lineIndex && quantity == other.quantity &&
           completedQuantity == other.completedQuantity && quantityUnit == other.quantityUnit &&
           quantityRate == other.quantityRate && workType == other.workType &&
           info == other.info && timeInfo == other.timeInfo &&
           SameEntries(predecessors, other.predecessors) &&
           SameEntries(successors, other.successors) && splits == other.splits &&
           codeValues == other.codeValues && remarks == other.remarks &&
           resources == other.resources;
}

}  // namespace tarnevo
