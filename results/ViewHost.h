// The main window as the view sees it: the view registers itself there
// while it is created, so the window can reach the result grid.
#pragma once

class CQuillarnView;

class IViewHost {
public:
    virtual void SetView(CQuillarnView* view) = 0;

protected:
    ~IViewHost() = default;
};
