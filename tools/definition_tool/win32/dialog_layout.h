#pragma once
// The dialog resizes and maximises: the grid takes the room, the controls
// under it go down with the bottom edge, those beside it go with the right
// edge, and it never gets smaller than the resource script draws it.
#include <windows.h>

#include <vector>

namespace fielddef::tool {

class DialogLayout {
public:
    // Takes the dialog's controls where the resource script put them.
    void attach(HWND dialog);
    // The answer to WM_SIZE.
    void resized() const;
    // The answer to WM_GETMINMAXINFO.
    void limit(MINMAXINFO& info) const;

private:
    enum class Anchor : unsigned char {
        Grow,        // the grid: both edges
        Below,       // goes down, takes the width
        BelowFixed,  // goes down, keeps its width
        BelowRight,  // goes down and right
        Right,       // goes right
    };
    struct Placed {
        int id;
        Anchor anchor;
        RECT rect; // in the client area of the size drawn
    };

    HWND dialog_ = nullptr;
    SIZE client_{};  // the client area as drawn
    SIZE minimum_{}; // the window as drawn
    std::vector<Placed> controls_;
};

} // namespace fielddef::tool
