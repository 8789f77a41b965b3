/*
 * Paints the column titles and turns section resizes into ColumnResized signals. Unless applying_
 * is on, a resize goes into pending_, where a later size for the same column replaces the earlier
 * one. Flush then reports what has gathered: at once without a mouse press, otherwise on release.
 */
#include "table/TableHeadView.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/PainterCanvas.h"
#include "table/WorkTableItemModel.h"
#include "table/WorkTableModel.h"

namespace tarnevo {

CTableHeadView::CTableHeadView(const CWorkTableModel& table, bool closesFixed, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), table_(table), closesFixed_(closesFixed) {
    setMinimumSectionSize(CColumn::kMinWidth);
    setHighlightSections(false);
    setSectionsClickable(true);
    connect(this, &QHeaderView::sectionResized, this,
            [this](int logical, int, int size) { Resized(logical, size); });
}

void CTableHeadView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    const CWorkTableSetting& setting = table_.Setting();
    painter->save();
    painter->fillRect(rect, CPainterCanvas::ToQColor(setting.headerBackgroundColour));
    painter->setPen(CPainterCanvas::ToQColor(setting.gridColour));
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->setFont(CPainterCanvas::ToQFont(setting.headerFont));
    painter->setPen(CPainterCanvas::ToQColor(setting.headerTextColour));
    const QRect inner = rect.adjusted(2, 0, -2, 0);
    painter->drawText(
        inner,
        static_cast<int>(CWorkTableItemModel::ToQtAlignment(setting.headerAlignment)) |
            Qt::TextSingleLine,
        QString::fromStdString(table_.HeaderText(logicalIndex)));
    // With no fixed columns the compared index is -1, so no line is drawn. The strip ends on the
    // section's last pixel: in a rect from 0 to 99 it fills 97 to 99, covering the grid line
    // painted earlier.
    if (closesFixed_ && logicalIndex == setting.FixedCount() - 1)
        painter->fillRect(QRect(rect.right() - 2, rect.top(), 3, rect.height()), Qt::black);
    painter->restore();
}

void CTableHeadView::mousePressEvent(QMouseEvent* event) {
    pressed_ = true;
    QHeaderView::mousePressEvent(event);
}

void CTableHeadView::mouseReleaseEvent(QMouseEvent* event) {
    // The base class goes first, while pressed_ is still set, so a resize it makes here joins the
    // same flush.
    QHeaderView::mouseReleaseEvent(event);
    pressed_ = false;
    Flush();
}

void CTableHeadView::Resized(int logicalIndex, int newSize) {
    if (applying_) return;
    pending_[logicalIndex] = newSize;
    if (!pressed_) Flush();
}

void CTableHeadView::Flush() {
    // The copy is walked and pending_ emptied first, so a slot that resizes a section again cannot
    // disturb the loop.
    const QMap<int, int> pending = pending_;
    pending_.clear();
    for (auto it = pending.begin(); it != pending.end(); ++it)
        emit ColumnResized(it.key(), it.value());
}

}  // namespace tarnevo
