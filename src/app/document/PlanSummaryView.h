#pragma once

#include <QWidget>

class QLabel;

namespace tarnevo {

class CTarnevoDoc;

// A plain read-only summary of a plan (project information, number of works, finish): what a
// document window shows until the diagram views exist.
class PlanSummaryView : public QWidget {
    Q_OBJECT

public:
    PlanSummaryView(CTarnevoDoc& doc, QWidget* parent = nullptr);
    ~PlanSummaryView() override;

    // Redraws from the model.
    void Refresh();
    QString Text() const;

private:
    CTarnevoDoc& doc_;
    QLabel* text_;
    int observer_;
};

}  // namespace tarnevo
