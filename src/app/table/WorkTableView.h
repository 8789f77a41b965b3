#pragma once

#include <QWidget>

#include "table/FlatWorkRows.h"
#include "table/WorkTableCommands.h"
#include "table/WorkTableModel.h"

class QMenu;
class QTableView;

namespace tarnevo {

class CTableHeadView;
class CTarnevoDoc;
class CWorkTableItemModel;

// The work table of a plan: Qt's table views over the core table, the fixed leading columns
// in a view of their own that does not scroll sideways, the rest beside it; both share the
// model, the selection and the vertical scrolling. It watches the document and reads the plan
// again on every refresh; every change goes through the table commands.
class CWorkTableView : public QWidget {
    Q_OBJECT

public:
    // The document outlives the view.
    explicit CWorkTableView(CTarnevoDoc& doc, QWidget* parent = nullptr);
    ~CWorkTableView() override;

    const CWorkTableModel& Table() const { return table_; }
    // The commands, with the seam of the work dialog (`openWorkDialog`).
    CWorkTableCommands& Commands() { return commands_; }
    CWorkTableItemModel* ItemModel() const { return model_; }
    QTableView* FixedView() const { return fixed_; }
    QTableView* ScrollingView() const { return body_; }
    CTableHeadView* FixedHeader() const { return fixedHead_; }
    CTableHeadView* ScrollingHeader() const { return bodyHead_; }

    // Reads the plan again: rows, columns, widths, fonts, the fixed split.
    void Refresh();
    // The double click on a row, by the document's editing state.
    void ActivateRow(int row);
    // "查找": asks for a code and makes its row current.
    void FindWork();
    void SelectRow(int row);
    // The table's context menu ("工作表设置", "分组...", "过滤...", "重新分组", "重新过滤").
    QMenu* CreateContextMenu(QWidget* parent);

private:
    void ApplySetting();
    void ColumnMoved(int oldVisual, int newVisual);
    void ShowContextMenu(QTableView* view, const QPoint& pos);

    CTarnevoDoc& doc_;
    CFlatWorkRows rows_;
    CWorkTableModel table_;
    CWorkTableCommands commands_;
    CWorkTableItemModel* model_ = nullptr;
    QTableView* fixed_ = nullptr;
    QTableView* body_ = nullptr;
    CTableHeadView* fixedHead_ = nullptr;
    CTableHeadView* bodyHead_ = nullptr;
    int observer_ = 0;
};

}  // namespace tarnevo
