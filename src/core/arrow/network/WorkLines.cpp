/*
 * Classifies relation lines and resolves works and their lines to each other, using a stored
 * position or pointer first and the work's code as check or fallback.
 */
#include "arrow/network/WorkLines.h"

#include "model/BaseProject.h"
#include "model/RelationType.h"

namespace tarnevo {

bool IsPlain(const CLine& line) {
    const CRelatLine* relation = AsRelatLine(&line);
    return relation && relation->type == RelationType::FS && relation->lag == CSpan();
}

CWorkLine* LineOf(const CWork& work) {
    const CBaseProject* network = work.project;
    if (!network || work.lineIndex < 0 ||
        static_cast<size_t>(work.lineIndex) >= network->lines.size())
        return nullptr;
    CWorkLine* line = AsWorkLine(network->lines[static_cast<size_t>(work.lineIndex)].get());
    return line && line->workCode == work.code ? line : nullptr;
}

CWork* WorkOf(const CWorkLine& line) {
    if (line.work) return line.work;
    return line.network ? line.network->FindWork(line.workCode) : nullptr;
}

CWork* PredecessorOf(const CRelatRec& record, const CBaseProject& network) {
    return record.predecessor ? record.predecessor : network.FindWork(record.predCode);
}

}  // namespace tarnevo
