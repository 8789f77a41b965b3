#pragma once

#include <string>

namespace tarnevo {

class CBaseProject;

// One user action. Operations run inside it change the model and say what the pipeline must
// do (CBaseProject::EndChange); when the outermost transaction ends the pipeline runs once —
// sort, calculation, display network and rows, modified flag, one view update — and the
// document records one undo step under the outermost transaction's name. A transaction
// opened inside another joins it. A transaction in which no operation changed anything ends
// without a trace.
class CChangeTransaction {
public:
    CChangeTransaction(CBaseProject& network, const std::string& name);
    ~CChangeTransaction();
    CChangeTransaction(const CChangeTransaction&) = delete;
    CChangeTransaction& operator=(const CChangeTransaction&) = delete;

private:
    CBaseProject& root_;
};

}  // namespace tarnevo
