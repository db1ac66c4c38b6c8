#pragma once
// One ODBC handle of one kind, freed with the object. Not copyable: the
// driver manager owns what the handle stands for.
#include "odbc_api.h"

#include <utility>

namespace fielddef::odbc {

template <SQLSMALLINT Kind>
class OdbcHandle {
public:
    OdbcHandle() = default;
    explicit OdbcHandle(SQLHANDLE handle) noexcept : handle_(handle) {}
    ~OdbcHandle()
    {
        if (handle_ != SQL_NULL_HANDLE)
            SQLFreeHandle(Kind, handle_);
    }
    OdbcHandle(OdbcHandle&& other) noexcept : handle_(std::exchange(other.handle_, SQL_NULL_HANDLE)) {}
    OdbcHandle& operator=(OdbcHandle&& other) noexcept
    {
        std::swap(handle_, other.handle_);
        return *this;
    }
    OdbcHandle(const OdbcHandle&) = delete;
    OdbcHandle& operator=(const OdbcHandle&) = delete;

    [[nodiscard]] SQLHANDLE get() const noexcept { return handle_; }

private:
    SQLHANDLE handle_ = SQL_NULL_HANDLE;
};

} // namespace fielddef::odbc
