/*
 * Shows a plan's main data as an HTML table in one label. The view registers with the document as
 * an observer, and each notification rebuilds the whole table from the project. The registration
 * must end with the widget, because the callback holds a plain pointer to it.
 */
#include "document/PlanSummaryView.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "base/DateFormat.h"
#include "base/TimeUnit.h"
#include "document/TarnevoDoc.h"

namespace tarnevo {

namespace {

QString Row(const char* label, const std::string& value) {
    // Plan text is escaped so that characters such as < show as typed in the rich text label.
    // Passing both arguments in one call keeps a "%1" inside a value from being taken for a
    // placeholder.
    return QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
        .arg(QString::fromUtf8(label), QString::fromStdString(value).toHtmlEscaped());
}

}  // namespace

PlanSummaryView::PlanSummaryView(CTarnevoDoc& doc, QWidget* parent)
    : QWidget(parent), doc_(doc), text_(new QLabel(this)) {
    text_->setObjectName(QStringLiteral("summary"));
    text_->setTextFormat(Qt::RichText);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    observer_ = doc_.AddObserver([this] { Refresh(); });
    Refresh();
}

PlanSummaryView::~PlanSummaryView() { doc_.RemoveObserver(observer_); }

void PlanSummaryView::Refresh() {
    const CMainProject& p = doc_.Project();
    const CPlanInfo& info = p.planInfo;
    const ETimeUnit unit = info.timeUnit;
    // Plans counted in any unit other than days also show the hour.
    const std::string pattern = unit == ETimeUnit::Day ? "%Y-%m-%d" : "%Y-%m-%d-%H";
    int critical = 0;
    // Any non-zero flag counts as one critical work.
    for (const CWork* w : p.displayWorks) critical += w->critical != 0;
    QString html = QStringLiteral("<table cellspacing='6'>");
    html += Row("项目名称", info.projectName);
    html += Row("施工单位", info.contractor);
    html += Row("业主单位", info.owner);
    html += Row("监理单位", info.supervisor);
    html += Row("设计单位", info.designer);
    html += Row("开始时间", FormatDate(info.startDate, pattern));
    html += Row("完成时间", FormatDate(FinishForDisplay(info.finishDate, unit), pattern));
    // The duration uses the stored finish date, not the one adjusted for display above.
    html += Row("总工期", IntToText(WholeUnits(info.finishDate - info.startDate, unit)) +
                              UnitText(unit));
    html += Row("工作数", IntToText(static_cast<long long>(p.displayWorks.size())));
    html += Row("关键工作数", IntToText(critical));
    html += Row("简要工程信息", info.briefInfo);
    html += QStringLiteral("</table>");
    text_->setText(html);
}

// Returns the table with its markup, not plain text.
QString PlanSummaryView::Text() const { return text_->text(); }

}  // namespace tarnevo
