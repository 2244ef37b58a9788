#pragma once

#include "ui/ElidedLabel.h"

class RosterSummary;

// The line under the roster list with the figures of the characters it
// shows, as much as fits; the tip holds it whole.
class SummaryLabel : public ElidedLabel
{
    Q_OBJECT

public:
    explicit SummaryLabel(QWidget *parent = nullptr);

    void showSummary(const RosterSummary &summary);
};
