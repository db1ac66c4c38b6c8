/*
 * Checks that an error record owns a copy of its text, that a failed allocation yields null, and
 * that releasing the head frees every record linked through next.
 */
#include "messages/error_info.h"

#include "foundation/status.h"
#include "platform/memory.h"

#include <gtest/gtest.h>

#include <string>

using namespace fielddef;

TEST(ErrorInfo, HoldsAPrivateCopyOfItsText)
{
    char16_t message[] = u"Could not open the file.";
    ErrorInfoPtr record(makeErrorInfo(DbStatusErrorInfo, message));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->next, nullptr);
    EXPECT_EQ(record->status, DbStatusErrorInfo);
    ASSERT_NE(record->text, nullptr);
    EXPECT_NE(record->text, message);
    // Changing the source afterwards shows that the record does not point into it.
    message[0] = u'X';
    EXPECT_EQ(std::u16string(record->text), u"Could not open the file.");
}

TEST(ErrorInfo, NullTextStaysNull)
{
    ErrorInfoPtr record(makeErrorInfo(DbStatusErrorInfo, nullptr));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->text, nullptr);
}

TEST(ErrorInfo, FailedAllocationsGiveNoRecordAndLeakNothing)
{
    // With 0 the first allocation fails; with 1 the first succeeds and the second fails, so the
    // block already obtained must be freed again.
    for (long successes : {0L, 1L}) {
        const long before = platform::outstandingBlocks();
        platform::failAllocationsAfter(successes);
        EXPECT_EQ(makeErrorInfo(DbStatusErrorInfo, u"text"), nullptr) << "after " << successes;
        platform::clearAllocationFailure();
        EXPECT_EQ(platform::outstandingBlocks(), before) << "after " << successes;
    }
}

TEST(ErrorInfo, ReleaseFreesTheWholeChain)
{
    ErrorInfo* head = makeErrorInfo(DbStatusErrorInfo, u"first");
    ASSERT_NE(head, nullptr);
    head->next = makeErrorInfo(DbStatusErrorInfo, u"second");
    ASSERT_NE(head->next, nullptr);
    // The last record has no text, so release also meets a null text within a chain.
    head->next->next = makeErrorInfo(DbStatusErrorInfo, nullptr);
    releaseErrorInfo(head); // the leak check of the test main sees anything left
    releaseErrorInfo(nullptr);
}
