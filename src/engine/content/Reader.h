#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/TypeQuery.h"

namespace engine {

struct ClassInfo;
struct Field;
struct Node;
struct ReadContext;

/// One value of a content file on its way into a field. A failed read is recorded with its file, line and
/// object path and answers false; reading goes on, so that a file's errors are all reported together.
///
/// A type with a form of its own declares `void Read(const Reader&)`, and is cloned by assignment.
class Reader {
public:
    Reader(const Node& node, const ReadContext& context, std::string path);

    bool isScalar() const;
    bool isList() const;
    bool isMap() const;
    bool isNull() const;
    /// The items of a list, or the entries of a map.
    std::size_t size() const;
    Reader operator[](std::size_t index) const;
    const std::string& key(std::size_t index) const;

    /// Records an error here.
    void Fail(std::string_view message) const;
    /// Records "expected ..., found ...".
    void Expected(std::string_view what) const;
    bool ExpectList() const;
    bool ExpectMap() const;

    bool Read(bool& value) const;
    bool Read(int& value) const;
    bool Read(float& value) const;
    bool Read(std::string& value) const;
    /// Whether there is an asset of that name, such as "scenes/menu".
    bool HasAsset(const std::string& name) const;
    /// A list of exactly that many numbers.
    bool Read(std::span<float> values) const;
    bool Read(std::span<int> values) const;
    /// One of `names`, as its index.
    bool ReadChoice(std::span<const std::string_view> names, std::size_t& index) const;
    /// The name of a file in the content folder, without its `extension` (".ogg"). The file must exist.
    bool ReadFileName(std::string& name, std::string_view extension) const;
    void ReadFields(const ClassInfo& info, void* instance) const;
    /// The object, component or asset that is named here, cast by `query`; null on failure.
    void* ReadReference(const TypeQuery& query, bool isDataObject) const;

    // For the keys that a map leaves out.
    void MissReference(const char* key, const std::type_info& type) const;
    void MissFields(const char* key, const ClassInfo& info, void* instance) const;

private:
    Reader Child(const Node& node, std::string_view key) const;
    bool Expect(bool holds, std::string_view what) const;
    void ReadField(const Field& field, void* value) const;

    const Node* _node;
    const ReadContext* _context;
    std::string _path;
};

}  // namespace engine
