/*
 * Insertions and removals are logged as copies of the work's code, which stay readable after the
 * work is gone; both questions are passed to CWorkDialogs with the scripted ui.
 */
#include "TestDocument.h"

#include "document/WorkDialogs.h"
#include "model/Work.h"

namespace tarnevo::test {

void TestDocument::WorkInserted(CWork& work) { inserted.push_back(work.code); }

void TestDocument::WorkRemoving(CWork& work) { removed.push_back(work.code); }

bool TestDocument::AskWork(CWork& work, bool adding) {
    return CWorkDialogs::AskWork(ui, work, adding);
}

bool TestDocument::ConfirmDeleteWorks(const std::vector<CWork*>& offered) {
    return CWorkDialogs::ConfirmDeleteWorks(ui, offered);
}

}  // namespace tarnevo::test
