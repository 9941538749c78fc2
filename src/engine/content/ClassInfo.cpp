/*
 * Builds the field tables of classes and walks them to find sockets or copy values. The Field
 * methods each set a rule and return the field, so that a Describe can chain them. Sockets and
 * CopyData go through the inherited tables first, each with the instance seen as the class that
 * owns the table.
 */
#include "engine/content/ClassInfo.h"

#include <deque>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/content/Fields.h"

namespace engine {

Field& Field::Optional() {
    optional = true;
    return *this;
}

Field& Field::Required() {
    required = true;
    return *this;
}

Field& Field::NotEmpty() {
    notEmpty = true;
    return *this;
}

Field& Field::NamesScene() {
    // kCodec has one address for each type, so comparing pointers compares the types of the
    // fields.
    if (codec != &kCodec<std::string>) {
        throw std::logic_error(fmt::format("the field {} names a scene, so it must be a text", name));
    }
    namesScene = true;
    return NotEmpty();
}

Field& Field::AtLeast(double bound) {
    min = bound;
    return *this;
}

Field& Field::Above(double bound) {
    // The bound itself is now excluded: Above(0) stores a minimum of 0 and this flag.
    aboveMin = true;
    return AtLeast(bound);
}

Field& Field::AtMost(double bound) {
    max = bound;
    return *this;
}

Field& Field::Between(double low, double high) {
    return AtLeast(low).AtMost(high);
}

ClassInfo::ClassInfo(const std::type_info& type) : type(&type), name(TypeName(type)) {}

std::vector<Socket> ClassInfo::Sockets(Referable& instance, Field::Role role) const {
    std::vector<Socket> sockets;
    // The cast to void gives the start of the whole object, which is where the toBase steps have
    // to begin.
    ForEachTable(dynamic_cast<void*>(&instance), [&](const ClassInfo& table, void* part) {
        for (const Field& field : table.fields) {
            if (field.role == role) {
                sockets.push_back({&field, field.In(part)});
            }
        }
    });
    return sockets;
}

void ClassInfo::CopyData(const void* from, void* to, const Remap& remap) const {
    // Both are of this class, so a field lies as far into one as into the other.
    ForEachTable(to, [&](const ClassInfo& table, void* part) {
        for (const Field& field : table.fields) {
            if (field.role == Field::Role::Data) {
                char* value = static_cast<char*>(field.In(part));
                // The field's distance from the start of the target is applied to the source: a
                // value 24 bytes into one is read 24 bytes into the other. Bind and Inject fields
                // are left as they are.
                field.codec->copy(static_cast<const char*>(from) + (value - static_cast<char*>(to)), value,
                                  remap);
            }
        }
    });
}

const ClassInfo& detail::NewClassInfo(const std::type_info& type, void (*fill)(ClassInfo&)) {
    // A deque does not move its elements when it grows at the end, so the returned reference stays
    // valid as more classes are added, even while fill runs.
    static std::deque<ClassInfo> all;
    ClassInfo& info = all.emplace_back(type);
    fill(info);
    return info;
}

}  // namespace engine
