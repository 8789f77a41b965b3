#pragma once

#include <QHeaderView>
#include <QMap>

namespace tarnevo {

class CWorkTableModel;

// The header pane of the work table: the column titles in the header font, text colour,
// alignment and background of the table setting, with a thick line closing the last fixed
// column. A border drag is reported once, when the mouse is released (or at once when the
// size is set without the mouse), so the plan is changed and redrawn once per drag.
class CTableHeadView : public QHeaderView {
    Q_OBJECT

public:
    // `closesFixed`: this header shows the fixed columns and draws the closing line.
    CTableHeadView(const CWorkTableModel& table, bool closesFixed, QWidget* parent = nullptr);

    // Sizes set while this is on are the table's own, not the user's.
    void SetApplying(bool applying) { applying_ = applying; }

signals:
    void ColumnResized(int position, int width);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Resized(int logicalIndex, int newSize);
    void Flush();

    const CWorkTableModel& table_;
    bool closesFixed_;
    bool applying_ = false;
    bool pressed_ = false;
    QMap<int, int> pending_;
};

}  // namespace tarnevo
