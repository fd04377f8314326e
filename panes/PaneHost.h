// The main window as the two panes see it: each pane registers itself there
// at the end of its creation. The main window implements this; a pane finds
// it as its parent frame.
#pragma once

class CFileView;
class COutputWnd;

class IPaneHost {
public:
    virtual void SetFileView(CFileView* fileView) = 0;
    virtual void SetOutputWnd(COutputWnd* outputWnd) = 0;

protected:
    ~IPaneHost() = default;
};
