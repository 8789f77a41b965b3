/*
 * Renders an arrow network as plain text, so that a test can compare networks with one string
 * comparison. One text is sorted at each level and so does not depend on list order, another keeps
 * the lists as they stand, and a third joins the checker's faults. The remaining functions look up
 * the nodes of a named work and pick out the relation lines. Nothing here changes the network, and
 * the returned pointers belong to it.
 */
#include "ArrowTestSupport.h"

#include <algorithm>
#include <sstream>

#include "arrow/network/NetworkCheck.h"
#include "arrow/network/WorkLines.h"

namespace tarnevo::test {

namespace {

// Names a node by its works instead of its index, so that renumbering does not change the text.
// The ends are sorted: with A ending and B starting here the result is "{>A B> }", as '>' sorts
// before letters. Relation lines are left out, so a node touched by those alone gives "{}".
std::string NodeText(const CNode* node) {
    if (!node) return "(none)";
    std::vector<std::string> ends;
    for (const CLine* line : node->outLines)
        if (const CWorkLine* w = AsWorkLine(line)) ends.push_back(w->workCode + ">");
    for (const CLine* line : node->inLines)
        if (const CWorkLine* w = AsWorkLine(line)) ends.push_back(">" + w->workCode);
    std::sort(ends.begin(), ends.end());
    std::string text = "{";
    for (const auto& e : ends) text += e + " ";
    return text + "}";
}

}  // namespace

std::vector<std::string> RecordTexts(const CRelatLine& line) {
    std::vector<std::string> texts;
    for (const auto& r : line.records) texts.push_back(r->predCode + ">" + r->succCode);
    return texts;
}

std::string NetworkShape(const CBaseProject& net) {
    std::vector<std::string> parts;
    for (const auto& node : net.nodes) parts.push_back("node " + NodeText(node.get()));
    for (const CRelatLine* line : RelationLines(net)) {
        std::vector<std::string> records = RecordTexts(*line);
        std::sort(records.begin(), records.end());
        std::ostringstream out;
        out << "line " << NodeText(line->fromNode) << " -> " << NodeText(line->toNode) << " t"
            << line->type << " lag" << line->lag.days << " [";
        for (const auto& r : records) out << r << " ";
        out << "]";
        parts.push_back(out.str());
    }
    // Equal parts, such as several "{}" nodes, are kept when sorting, so their number still
    // counts.
    std::sort(parts.begin(), parts.end());
    std::string text;
    for (const auto& p : parts) text += p + "\n";
    return text;
}

std::string NetworkLists(const CBaseProject& net) {
    std::ostringstream out;
    for (const auto& node : net.nodes) {
        out << "N" << node->index << (node->deleted ? "d" : "") << " row" << node->row << " in[";
        for (const CLine* l : node->inLines) out << l->id << " ";
        out << "] out[";
        for (const CLine* l : node->outLines) out << l->id << " ";
        out << "]\n";
    }
    for (const auto& line : net.lines) {
        out << "L" << line->id << (line->removed ? "r" : "") << " " << line->fromIndex << ">"
            << line->toIndex << " row" << line->row;
        if (const CWorkLine* w = AsWorkLine(line.get())) out << " work " << w->workCode;
        if (const CRelatLine* r = AsRelatLine(line.get())) {
            out << " t" << r->type << " lag" << r->lag.days << " [";
            for (const auto& t : RecordTexts(*r)) out << t << " ";
            out << "]";
        }
        out << "\n";
    }
    return out.str();
}

std::string NetworkFaults(const CBaseProject& net) {
    std::string text;
    for (const auto& fault : CNetworkCheck::Check(net, true)) text += fault + "\n";
    return text;
}

const CNode* StartNode(const CBaseProject& net, const std::string& code) {
    // An unknown code, or a work without a line, gives null.
    const CWork* work = net.FindWork(code);
    const CWorkLine* line = work ? LineOf(*work) : nullptr;
    return line ? line->fromNode : nullptr;
}

const CNode* EndNode(const CBaseProject& net, const std::string& code) {
    const CWork* work = net.FindWork(code);
    const CWorkLine* line = work ? LineOf(*work) : nullptr;
    return line ? line->toNode : nullptr;
}

std::vector<const CRelatLine*> RelationLines(const CBaseProject& net) {
    std::vector<const CRelatLine*> found;
    for (const auto& line : net.lines)
        if (const CRelatLine* r = AsRelatLine(line.get())) found.push_back(r);
    return found;
}

}  // namespace tarnevo::test
