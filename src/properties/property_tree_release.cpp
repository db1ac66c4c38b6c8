#include "properties/property_tree_release.h"

#include "properties/named_value_record.h"
#include "properties/property_tree_shape.h"
#include "properties/property_value.h"

#include <array>
#include <cstddef>
#include <memory_resource>
#include <new>
#include <unordered_set>
#include <vector>

namespace fielddef {
namespace {

enum class RecordKind : unsigned char { Collection, Property, Value };

struct Reached {
    RecordKind kind;
    void* record;
    int nesting; // collections and values on the path down to it, itself included
};

// The records of a tree in the order they were reached, each once. Every
// link from a record to another is cut as the record is looked into, so
// that each one's own release frees only its own texts and arrays.
class TreeRelease {
public:
    // Reaches everything the limits allow; throws std::bad_alloc when the
    // notes of the walk cannot be made, leaving the rest alone.
    void collect(PropertyCollection* root)
    {
        reach(RecordKind::Collection, root, 1);
        for (; cut_ < reached_.size(); ++cut_)
            cutLinks(reached_[cut_]);
    }

    // Frees the records whose links were all cut.
    void freeCut() noexcept
    {
        for (std::size_t i = 0; i < cut_; ++i) {
            const Reached& r = reached_[i];
            switch (r.kind) {
            case RecordKind::Collection:
                freeRecord(static_cast<PropertyCollection*>(r.record));
                break;
            case RecordKind::Property:
                freeRecord(static_cast<PropertyInfo*>(r.record));
                break;
            case RecordKind::Value:
                freeRecord(static_cast<PropertyValue*>(r.record));
                break;
            }
        }
    }

private:
    // Takes the record behind `link` out of it, and notes it to be freed
    // unless it was met before or lies beyond the limits.
    template <class Record>
    void take(Record*& link, RecordKind kind, int nesting)
    {
        Record* record = link;
        link = nullptr;
        reach(kind, record, nesting);
    }

    void reach(RecordKind kind, void* record, int nesting)
    {
        if (!record || nesting > maximumNesting || reached_.size() >= maximumUnfoldedRecords)
            return;
        if (met_.insert(record).second)
            reached_.push_back({kind, record, nesting});
    }

    void cutLinks(const Reached& r)
    {
        switch (r.kind) {
        case RecordKind::Collection: {
            auto* collection = static_cast<PropertyCollection*>(r.record);
            if (!collection->entries)
                return;
            // Its properties stand at its own level: what they hold is one deeper.
            for (std::uint32_t i = 0; i < collection->count; ++i)
                take(collection->entries[i], RecordKind::Property, r.nesting);
            return;
        }
        case RecordKind::Property: {
            auto* property = static_cast<PropertyInfo*>(r.record);
            take(property->subProperties, RecordKind::Collection, r.nesting + 1);
            take(property->value, RecordKind::Value, r.nesting + 1);
            return;
        }
        case RecordKind::Value:
            cutValueLinks(*static_cast<PropertyValue*>(r.record), r.nesting + 1);
            return;
        }
    }

    void cutValueLinks(PropertyValue& value, int nesting)
    {
        if (!value.payload)
            return;
        const bool known = value.kind >= ValueKind::Single && value.kind <= ValueKind::NamedValue;
        // A payload already met belongs to another value, which frees it.
        if (known && !met_.insert(value.payload).second) {
            value.payload = nullptr;
            value.kind = ValueKind::Empty;
            return;
        }
        switch (value.kind) {
        case ValueKind::Range: {
            auto& range = *static_cast<ValueRange*>(value.payload);
            take(range.first, RecordKind::Value, nesting);
            take(range.second, RecordKind::Value, nesting);
            return;
        }
        case ValueKind::List: {
            auto& list = *static_cast<ValueList*>(value.payload);
            if (!list.entries)
                return;
            for (std::uint32_t i = 0; i < list.count; ++i)
                take(list.entries[i], RecordKind::Value, nesting);
            return;
        }
        case ValueKind::NamedValue:
            take(static_cast<NamedValueRecord*>(value.payload)->nestedValue, RecordKind::Value, nesting);
            return;
        default:
            return; // holds no further record
        }
    }

    // The notes of a dialog's few records fit on the stack; a larger tree takes heap.
    std::array<std::byte, 4096> space_;
    std::pmr::monotonic_buffer_resource notes_{space_.data(), space_.size()};
    std::pmr::unordered_set<const void*> met_{&notes_};
    std::pmr::vector<Reached> reached_{&notes_};
    std::size_t cut_ = 0;
};

} // namespace

void releasePropertyTree(PropertyCollection* root) noexcept
{
    TreeRelease release;
    try {
        release.collect(root);
    } catch (const std::bad_alloc&) {
        // What was not reached yet is left alone.
    }
    release.freeCut();
}

} // namespace fielddef
