// Strings that share a block live in different threads: copies taken,
// changed and released anywhere leave the shared text and its count intact.
#include "foundation/wstring.h"
#include "support/threads.h"
#include "support/wstring_text.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

using fielddef::WString;
using fielddef::testing::textOf;

namespace {

constexpr int threadCount = 16;
constexpr int rounds = 2000;

// Strings one thread made and another releases.
class Mailbox {
public:
    void post(WString text)
    {
        const std::lock_guard<std::mutex> guard(mutex_);
        letters_.push_back(std::move(text));
    }
    // The oldest letter, or an empty string when there is none.
    WString take()
    {
        const std::lock_guard<std::mutex> guard(mutex_);
        if (letters_.empty())
            return WString();
        WString letter = std::move(letters_.front());
        letters_.erase(letters_.begin());
        return letter;
    }

private:
    std::mutex mutex_;
    std::vector<WString> letters_;
};

} // namespace

TEST(WStringThreads, SharedBlocksSurviveCopiesInEveryThread)
{
    const std::u16string text = u"C:\\Reports\\Orders.ttx";
    WString original(text.c_str());
    const char16_t* const block = original.Chars();
    Mailbox mailbox;
    std::atomic<int> wrong = 0;
    fielddef::testing::runTogether(threadCount, [&](int) {
        for (int round = 0; round < rounds; ++round) {
            WString copy = original;
            WString second = copy;
            if (copy.Chars() != block || second.Chars() != block)
                ++wrong; // a copy must share, not duplicate
            second.Append(u"!"); // detaches this one only
            WString empty;
            empty = WString(u"");
            WString blank(u"  ");
            blank.Trim();
            if (textOf(second) != text + u"!" || textOf(copy) != text || !empty.IsEmpty() || !blank.IsEmpty())
                ++wrong;
            mailbox.post(copy); // released by whichever thread takes it
            const WString letter = mailbox.take();
            if (textOf(letter) != text && !letter.IsEmpty())
                ++wrong;
        }
    });
    EXPECT_EQ(wrong.load(), 0);
    while (!mailbox.take().IsEmpty()) {
    }

    // Every other reference is gone: the block is private again, so writing
    // to it needs no copy.
    EXPECT_EQ(original.MutableChars(), block);
    EXPECT_EQ(textOf(original), text);
}
