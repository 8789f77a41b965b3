#include "TestDocument.h"

#include "model/Work.h"

namespace tarnevo::test {

void TestDocument::WorkInserted(CWork& work) { inserted.push_back(work.code); }

void TestDocument::WorkRemoving(CWork& work) { removed.push_back(work.code); }

}  // namespace tarnevo::test
