#include "spectrum_json.h"

#include "utf8.h"

#include <stdexcept>

namespace fielddef::testing {
namespace {

class JsonReader {
public:
    explicit JsonReader(std::string_view json) : json_(json) {}

    std::vector<JsonRecord> records()
    {
        std::vector<JsonRecord> records;
        if (peek() == '{') {
            records.push_back(object());
        } else {
            expect('[');
            while (peek() != ']') {
                if (!records.empty())
                    expect(',');
                records.push_back(object());
            }
            expect(']');
        }
        if (peek() != '\0')
            fail("text after the records");
        return records;
    }

private:
    [[noreturn]] void fail(const std::string& what) const
    {
        throw std::runtime_error("JSON at byte " + std::to_string(at_) + ": " + what);
    }

    char peek()
    {
        while (at_ < json_.size() && (json_[at_] == ' ' || json_[at_] == '\t' || json_[at_] == '\n' || json_[at_] == '\r'))
            ++at_;
        return at_ < json_.size() ? json_[at_] : '\0';
    }

    void expect(char c)
    {
        if (peek() != c)
            fail(std::string("expected '") + c + "'");
        ++at_;
    }

    JsonRecord object()
    {
        JsonRecord record;
        expect('{');
        while (peek() != '}') {
            if (!record.empty())
                expect(',');
            std::u16string key = string();
            expect(':');
            record.emplace_back(std::move(key), string());
        }
        expect('}');
        return record;
    }

    std::u16string string()
    {
        expect('"');
        std::u16string text;
        std::size_t plain = at_; // the start of bytes not yet decoded
        const auto decodePlain = [&] { text += toolkit::fromUtf8(json_.substr(plain, at_ - plain)); };
        while (at_ < json_.size() && json_[at_] != '"') {
            if (json_[at_] != '\\') {
                ++at_;
                continue;
            }
            decodePlain();
            if (++at_ >= json_.size())
                fail("an escape at the end");
            text += escaped(json_[at_++]);
            plain = at_;
        }
        if (at_ >= json_.size())
            fail("an unclosed string");
        decodePlain();
        ++at_;
        return text;
    }

    char16_t escaped(char c)
    {
        switch (c) {
        case '"': return u'"';
        case '\\': return u'\\';
        case '/': return u'/';
        case 'b': return u'\b';
        case 'f': return u'\f';
        case 'n': return u'\n';
        case 'r': return u'\r';
        case 't': return u'\t';
        case 'u': {
            if (at_ + 4 > json_.size())
                fail("a short \\u escape");
            const std::string digits(json_.substr(at_, 4));
            at_ += 4;
            return char16_t(std::stoul(digits, nullptr, 16));
        }
        default: fail(std::string("the escape \\") + c);
        }
    }

    std::string_view json_;
    std::size_t at_ = 0;
};

} // namespace

std::vector<JsonRecord> readJsonRecords(std::string_view json) { return JsonReader(json).records(); }

} // namespace fielddef::testing
