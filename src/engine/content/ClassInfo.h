#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/TypeQuery.h"

namespace engine {

class Reader;
class Remap;

/// How values of one C++ type are read, cloned and measured. `MakeCodec` makes them.
struct Codec {
    void (*read)(const Reader& reader, void* value) = nullptr;
    void (*copy)(const void* from, void* to, const Remap& remap) = nullptr;
    /// What content leaving the value out amounts to: a reference is missing, a struct has missing fields.
    void (*readAbsent)(const Reader& parent, const char* key, void* value) = nullptr;
    double (*number)(const void* value) = nullptr;
    bool (*empty)(const void* value) = nullptr;
};

/// One row of a class's field table.
struct Field {
    enum class Role : std::uint8_t { Data, Bind, Inject };
    using MemberPointer = std::array<std::byte, 16>;

    Role role = Role::Data;
    const char* name = "";
    MemberPointer member{};
    void* (*locate)(void* instance, const MemberPointer& member) = nullptr;
    const Codec* codec = nullptr;                            // Data
    const std::type_info* targetType = nullptr;              // Bind and Inject
    void (*assign)(void* ref, Referable* target) = nullptr;  // Bind and Inject

    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    bool aboveMin = false;
    bool optional = false;
    bool required = false;
    bool notEmpty = false;
    bool namesScene = false;

    /// A reference that may be left out, a struct that may be left out whole, or an injection that may miss.
    Field& Optional();
    /// Content must give the value: there is no sensible default.
    Field& Required();
    /// For lists and texts.
    Field& NotEmpty();
    /// For a text that a scene is loaded by: content must name one that exists.
    Field& NamesScene();
    // Bounds hold for the default too, so `Above(0)` on a field that starts at 0 makes content set it.
    Field& AtLeast(double bound);
    Field& Above(double bound);
    Field& AtMost(double bound);
    Field& Between(double low, double high);

    void* In(void* instance) const { return locate(instance, member); }
};

/// A `Bind` or `Inject` field of one instance, ready to be filled.
struct Socket {
    const Field* field;
    void* ref;

    const std::type_info& type() const { return *field->targetType; }
    void Assign(Referable* target) const { field->assign(ref, target); }
};

/// The per-frame hooks that a component class overrides.
enum Hook : std::uint8_t { kFrameHook, kLateFrameHook, kPhysicsStepHook, kFirstFrameHook, kContactHook };

/// All that the engine knows of a class. `ClassOf` builds it from the class's `Describe`.
struct ClassInfo {
    struct Method {
        std::function<void(void*)> call;
        int order;
    };

    explicit ClassInfo(const std::type_info& type);

    const std::type_info* type;
    std::string name;
    const ClassInfo* base = nullptr;
    void* (*toBase)(void*) = nullptr;
    Referable* (*create)() = nullptr;  // null for abstract classes and plain structs

    std::vector<Field> fields;
    std::vector<Method> injectMethods;
    std::vector<std::function<std::string(const void*)>> checks;  // each gives a complaint, or nothing
    const char* shorthand = nullptr;
    int order = 0;
    bool isComponent = false;
    std::uint8_t hooks = 0;
    /// By `TypeQuery::number`: how far that type lies from a component of this class. Filled as asked.
    mutable std::vector<std::int32_t> castOffsets;

    bool Overrides(Hook hook) const { return hooks & 1 << hook; }

    /// Calls `visit(table, part)` for each base and then this class, with the instance seen as that class.
    template <class Visit>
    void ForEachTable(void* instance, Visit&& visit) const {
        if (base) {
            base->ForEachTable(toBase(instance), visit);
        }
        visit(*this, instance);
    }

    /// The fields of that role, inherited ones first. `instance` must be exactly of this class.
    std::vector<Socket> Sockets(Referable& instance, Field::Role role) const;
    void CopyData(const void* from, void* to, const Remap& remap) const;
};

}  // namespace engine
