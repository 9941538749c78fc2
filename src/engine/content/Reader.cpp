/*
 * Checks the values of a content tree and stores them in C++ variables, noting each mistake with
 * its path in the decoder's error list instead of throwing. A `Reader` is a view of one node: it
 * points to the node and the context, which must both outlive it, and holds only its path.
 * `ReadFields` walks a class's tables, `ReadField` passes each written value to its codec, and the
 * codec calls back into the `Read` overloads here.
 */
#include "engine/content/Reader.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/content/Decoder.h"

namespace engine {
namespace {

// Nothing in a game needs more, and below it sums and products neither overflow nor become infinite.
constexpr int kLargestNumber = 1'000'000;

// Succeeds only if the whole text is a number, so "12px" fails, as does "1.5" for an int.
// `from_chars` accepts "inf" and "nan" for floats, hence the test for finite values. `value` is
// untouched on failure. `base` is passed for integers only, since the float overloads take a
// format there.
template <class Number, class... Base>
bool Parse(std::string_view text, Number& value, Base... base) {
    Number parsed{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed, base...);
    if (error != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(static_cast<double>(parsed))) {
        return false;
    }
    value = parsed;
    return true;
}

template <class Number>
bool ReadNumber(const Reader& reader, std::string_view text, std::string_view kind, Number& value) {
    Number parsed{};
    if (!Parse(text, parsed)) {
        reader.Expected(kind);
        return false;
    }
    // NaN would slip through both comparisons, but `Parse` has already refused it.
    if (parsed < -kLargestNumber || parsed > kLargestNumber) {
        reader.Expected(fmt::format("a number between -{0} and {0}", kLargestNumber));
        return false;
    }
    value = parsed;
    return true;
}

template <class Number>
bool ReadNumbers(const Reader& reader, std::span<Number> values) {
    if (!reader.isList() || reader.size() != values.size()) {
        reader.Expected(fmt::format("a list of {} numbers", values.size()));
        return false;
    }
    bool allRead = true;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // `&=` does not short-circuit, so every wrong element is reported, not just the first.
        // Elements that were read stay written even when the result is false.
        allRead &= reader[i].Read(values[i]);
    }
    return allRead;
}

// Tests a value against the limits its field declares. `namesScene` belongs on `std::string`
// fields only, because the value is cast to one. With `aboveMin` the minimum itself is refused:
// for a minimum of 0, 0 fails and 0.1 passes.
void CheckBounds(const Reader& reader, const Field& field, const void* value) {
    if (field.notEmpty && field.codec->empty && field.codec->empty(value)) {
        reader.Fail("must not be empty");
        return;
    }
    if (field.namesScene && !reader.HasAsset("scenes/" + *static_cast<const std::string*>(value))) {
        reader.Fail(fmt::format("expected the name of a scene, found no scenes/{}.yaml",
                                *static_cast<const std::string*>(value)));
    }
    if (!field.codec->number) {
        return;
    }
    // Compared as floats, so that a field written as 0.1 meets a bound written as 0.1.
    const auto number = static_cast<float>(field.codec->number(value));
    // Whole numbers lose nothing here, as a float holds every integer up to the largest number
    // that can be read.
    const auto min = static_cast<float>(field.min);
    if (number < min || (field.aboveMin && number == min)) {
        reader.Fail(fmt::format("expected {} {:g}, found {:g}", field.aboveMin ? "more than" : "at least",
                                min, number));
    } else if (number > static_cast<float>(field.max)) {
        reader.Fail(fmt::format("expected at most {:g}, found {:g}", field.max, number));
    }
}

}  // namespace

Reader::Reader(const Node& node, const ReadContext& context, std::string path)
    : _node(&node), _context(&context), _path(std::move(path)) {}

bool Reader::isScalar() const {
    return _node->kind == Node::Kind::Scalar;
}

bool Reader::isList() const {
    return _node->kind == Node::Kind::List;
}

bool Reader::isMap() const {
    return _node->kind == Node::Kind::Map;
}

bool Reader::isNull() const {
    return _node->kind == Node::Kind::Null;
}

std::size_t Reader::size() const {
    return _node->items.size();
}

// Extends the path by kind: entry `speed` of a map at `body` is `body.speed`, and the second item
// of a list there is `body[1]`. An index past the end throws `std::out_of_range`.
Reader Reader::operator[](std::size_t index) const {
    const Node& item = _node->items.at(index);
    return isMap() ? Child(item, key(index)) : Reader(item, *_context, fmt::format("{}[{}]", _path, index));
}

const std::string& Reader::key(std::size_t index) const {
    return _node->keys.at(index);
}

Reader Reader::Child(const Node& node, std::string_view key) const {
    return {node, *_context, fmt::format("{}.{}", _path, key)};
}

void Reader::Fail(std::string_view message) const {
    _context->decoder.errors().Add(*_node, _path, message);
}

void Reader::Expected(std::string_view what) const {
    Fail(fmt::format("expected {}, found {}", what, _node->Describe()));
}

bool Reader::Expect(bool holds, std::string_view what) const {
    if (!holds) {
        Expected(what);
    }
    return holds;
}

bool Reader::ExpectList() const {
    return Expect(isList(), "a list");
}

bool Reader::ExpectMap() const {
    return Expect(isMap(), "a map");
}

// Lists, maps and nulls have an empty `text`, so they fail here without a test of their kind.
bool Reader::Read(bool& value) const {
    if (!Expect(_node->text == "true" || _node->text == "false", "true or false")) {
        return false;
    }
    value = _node->text == "true";
    return true;
}

bool Reader::Read(int& value) const {
    return ReadNumber(*this, _node->text, "a whole number", value);
}

bool Reader::Read(float& value) const {
    return ReadNumber(*this, _node->text, "a finite number", value);
}

bool Reader::Read(std::string& value) const {
    value = _node->text;
    return Expect(isScalar(), "a text");
}

bool Reader::Read(std::span<float> values) const {
    return ReadNumbers(*this, values);
}

bool Reader::Read(std::span<int> values) const {
    return ReadNumbers(*this, values);
}

bool Reader::HasAsset(const std::string& name) const {
    return _context->decoder.sources.Exists(name);
}

bool Reader::ReadChoice(std::span<const std::string_view> names, std::size_t& index) const {
    const auto found = std::ranges::find(names, _node->text);
    if (found == names.end()) {
        Expected(fmt::format("one of {}", fmt::join(names, ", ")));
        return false;
    }
    index = found - names.begin();
    return true;
}

// `name` keeps the text as written, without the extension: "steps" with ".wav" looks for
// `steps.wav` but stores "steps".
bool Reader::ReadFileName(std::string& name, std::string_view extension) const {
    if (!Read(name)) {
        return false;
    }
    const std::string file = name + std::string(extension);
    const bool exists = _context->decoder.sources.FileExists(file);
    if (!exists) {
        Fail(fmt::format("expected a file, found no {}", file));
    }
    return exists;
}

void Reader::ReadFields(const ClassInfo& info, void* instance) const {
    // With the shorthand `amount`, a bare `3` is read as `{amount: 3}`. The nested call sees a
    // map, so this happens once at most. Null is not wrapped and fails below as no map.
    if (!isMap() && !isNull() && info.shorthand) {
        Node map = _node->EmptyMap();
        map.keys.emplace_back(info.shorthand);
        map.items.push_back(*_node);
        Reader(map, *_context, _path).ReadFields(info, instance);
        return;
    }
    if (!ExpectMap()) {
        return;
    }
    std::vector<std::string_view> known;
    info.ForEachTable(instance, [&](const ClassInfo& table, void* part) {
        for (const Field& field : table.fields) {
            if (field.role == Field::Role::Data) {
                known.emplace_back(field.name);
                ReadField(field, field.In(part));
            }
        }
        if (!table.checks.empty()) {
            // Checks wait because they may look at objects that are not loaded yet.
            _context->decoder.CheckLater(*_node, _path, table, part);
        }
    });
    // Unknown keys can be told only now, when the tables of the base classes have added their
    // fields to `known` too.
    for (std::size_t i = 0; i < size(); ++i) {
        if (std::ranges::find(known, key(i)) == known.end()) {
            (*this)[i].Fail(known.empty()
                                ? "unknown key; there are none here"
                                : fmt::format("unknown key; expected one of {}", fmt::join(known, ", ")));
        }
    }
}

// An optional field that is absent or null keeps its value and skips the limits. Otherwise an
// absent field is an error if required, or is left to the codec, and its default must still meet
// the limits.
void Reader::ReadField(const Field& field, void* value) const {
    const std::size_t errorsBefore = _context->decoder.errors().lines.size();
    const Node* written = _node->Find(field.name);
    // An absent field borrows the node of its map, so that errors about it have a file and line.
    const Reader reader = Child(written ? *written : *_node, field.name);
    if (field.optional && (!written || reader.isNull())) {
        return;
    }
    if (written) {
        field.codec->read(reader, value);
    } else if (field.required) {
        reader.Fail("is missing");
    } else if (field.codec->readAbsent) {
        // Gets the reader of the map, not of the field, because `MissReference` and `MissFields`
        // add the key to the path themselves.
        field.codec->readAbsent(*this, field.name, value);
    }
    // A value that failed to read has raised the count, and a second complaint about its limits
    // would mislead.
    if (_context->decoder.errors().lines.size() == errorsBefore) {
        CheckBounds(reader, field, value);
    }
}

void* Reader::ReadReference(const TypeQuery& query, bool isDataObject) const {
    return _context->decoder.Resolve(*_node, _path, *_context, query, isDataObject);
}

void Reader::MissReference(const char* key, const std::type_info& type) const {
    Child(*_node, key).Fail(fmt::format("is missing; expected a {}", TypeName(type)));
}

// Reads an absent struct as an empty map, so that required fields inside it are still reported
// under its path. The temporary map lives until the call returns.
void Reader::MissFields(const char* key, const ClassInfo& info, void* instance) const {
    Child(_node->EmptyMap(), key).ReadFields(info, instance);
}

void ReadColor(const Reader& reader, Color& color) {
    std::string text;
    std::uint32_t value = 0;
    // Testing the kind first keeps `Read` from adding an error of its own, so a wrong value gets
    // one complaint.
    if (reader.isScalar() && reader.Read(text) && (text.size() == 6 || text.size() == 8) &&
        Parse(text, value, 16)) {
        // Of eight digits the last two are the opacity: F0364E80 gives the colour F0364E and 128 /
        // 255, about 0.5.
        color = text.size() == 6 ? Color::Hex(value)
                                 : Color::Hex(value >> 8, static_cast<float>(value & 255) / 255);
    } else {
        reader.Expected("a colour as RRGGBB or RRGGBBAA");
    }
}

}  // namespace engine
