/*
 * Diverts message boxes and debug lines into two in-memory lists once recording is on, and
 * otherwise passes them to the platform's present functions. One lock guards the flag and both
 * lists, and readers get copies taken under it. Calls made before recordUserInterface are
 * presented and leave no entry.
 */
#include "platform/user_interface.h"

#include "platform/lock.h"

namespace fielddef::platform {

// What the platform does when nothing records.
void presentMessageBox(MessageBoxOwner owner, const char16_t* text, const char16_t* caption, std::uint32_t style);
void presentDebugOutput(const char16_t* text);

namespace {

struct Recorder {
    Lock lock;
    bool recording = false;
    std::vector<RecordedMessageBox> boxes;
    std::vector<std::u16string> debugLines;
};

Recorder& recorder()
{
    // Constructed on first use, so a call made during another file's static initialisation still
    // finds a working lock.
    static Recorder instance;
    return instance;
}

std::u16string copyOf(const char16_t* text) { return text ? std::u16string(text) : std::u16string(); }

} // namespace

void showMessageBox(MessageBoxOwner owner, const char16_t* text, const char16_t* caption, std::uint32_t style)
{
    Recorder& r = recorder();
    {
        LockGuard guard(r.lock);
        if (r.recording) {
            r.boxes.push_back({owner, copyOf(text), copyOf(caption), style});
            return;
        }
    }
    // Presented after the guard's scope ends: a box that waits for a person must not hold up other
    // threads' calls.
    presentMessageBox(owner, text, caption, style);
}

void sendDebugOutput(const char16_t* text)
{
    Recorder& r = recorder();
    {
        LockGuard guard(r.lock);
        if (r.recording) {
            r.debugLines.push_back(copyOf(text));
            return;
        }
    }
    presentDebugOutput(text);
}

void recordUserInterface()
{
    LockGuard guard(recorder().lock);
    // Entries already recorded stay until clearUserInterfaceRecord.
    recorder().recording = true;
}

std::vector<RecordedMessageBox> recordedMessageBoxes()
{
    LockGuard guard(recorder().lock);
    return recorder().boxes;
}

std::vector<std::u16string> recordedDebugOutput()
{
    LockGuard guard(recorder().lock);
    return recorder().debugLines;
}

void clearUserInterfaceRecord()
{
    LockGuard guard(recorder().lock);
    recorder().boxes.clear();
    recorder().debugLines.clear();
}

} // namespace fielddef::platform
