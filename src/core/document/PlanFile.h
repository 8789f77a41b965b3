#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <string>

#include "base/EditState.h"
#include "document/Plan.h"
#include "model/archive/ClassRegistry.h"

namespace tarnevo {

// Shown once when a plan's arrow network had to be built again on reading.
inline constexpr const char* kNetworkRebuiltMessage =
    "文件中的双代号网络与工作和逻辑关系不一致，已按工作和逻辑关系重新生成。";

// What reading a plan gave: the project, or the reason it could not be read.
struct CPlanReadResult {
    std::unique_ptr<CPlan> project;  // null when the file could not be read
    EEditState editState = EEditState::Select;
    bool emptyFile = false;     // a 0-byte file: the caller starts a new plan instead
    std::string error;          // the user's message when `project` is null and not empty
    size_t replacedTexts = 0;   // texts whose bad GBK bytes were replaced on reading
    // The file's arrow network did not match its works and relations and was built again.
    bool networkRebuilt = false;
    // The file's project start was no date; the plan starts on its earliest work instead.
    bool startDateHeld = false;

    bool Ok() const { return project != nullptr; }
};

// Reads and writes whole plans in the archive format: document version, editing state, the
// main project record and the embedded-item count. Reading runs the steps after reading
// (wiring, sorting, rebuilding an arrow network that does not match the works); the document
// sets itself and refreshes the derived lists.
class CPlanFile {
public:
    static constexpr int32_t kDocumentVersion = 1;

    CPlanFile();

    // Throws CArchiveError when a text cannot be stored or the stream fails.
    void Write(std::ostream& out, CMainProject& project, EEditState editState) const;
    // Never throws; `length` is the number of bytes the stream holds.
    CPlanReadResult Read(std::istream& in, uint64_t length) const;

    // The project's bytes as a plan file would hold them (editing state 0), for undo.
    // Throws CArchiveError like Write.
    std::string Snapshot(CMainProject& project) const;
    // The same into `form`, whose room is used again: a buffer the size of the plan, written
    // on every action, would otherwise be fetched fresh from the system each time.
    void SnapshotInto(CMainProject& project, std::string& form) const;
    // Reads a snapshot back into a project just constructed; false if the bytes are not a plan.
    bool Restore(const std::string& snapshot, CMainProject& fresh) const;

    // Writes a temporary file beside `path`, flushes it to disk and renames it over `path`, so
    // a failure half-way never damages the existing file. False with `error` set on failure.
    bool Save(const std::string& path, CMainProject& project, EEditState editState,
              std::string& error) const;
    CPlanReadResult Load(const std::string& path) const;

private:
    // Write, into a string whose room is used again.
    void WriteInto(std::string& form, CMainProject& project, EEditState editState) const;
    // `ownForm`: the bytes are a snapshot this program took of a sound plan, so its arrow
    // networks are taken as they are. A file from elsewhere has them checked and rebuilt
    // where they are broken; a snapshot rebuilt would no longer be the plan it was.
    bool ReadInto(std::istream& in, uint64_t length, CMainProject& project,
                  CPlanReadResult& result, bool ownForm = false) const;

    CClassRegistry registry_;
};

}  // namespace tarnevo
