/*
 * Opens a plan with its messages collected: a failed Open moves them into `error`, a successful
 * one leaves them for the caller to report.
 */
#include "io/CommandDocument.h"

namespace tarnevo {

CCommandDocument::CCommandDocument(const CDateTime& today)
    : clock_(today), doc_(messages_.GetUi(), clock_) {}

bool CCommandDocument::Open(const std::string& path, std::string& error) {
    messages_.Clear();
    if (doc_.OnOpenDocument(path, nullptr)) return true;
    error = messages_.Messages().empty() ? "无法读取文件“" + path + "”。" : messages_.Joined(" / ");
    messages_.Clear();
    return false;
}

}  // namespace tarnevo
