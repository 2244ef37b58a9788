#pragma once

#include <QTabWidget>

// The main window's tab control. Renaming a tab changes the width of the
// tab bar only; QTabWidget answers that by repainting every control of the
// page shown, which on the main window costs more than the change that
// renamed the tab (selecting a character, opening a roster). This one then
// moves the tab bar alone, and lays out and repaints whole only when the
// pages' place changes too.
class TabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit TabWidget(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;

private:
    // A screen reader reaching the tabs by Tab hears which page is shown.
    void nameAfterCurrentTab();
    // Gives the tab bar its new place when that is all that changes; false
    // when the pages move too.
    bool placeTabBarAlone();
};
