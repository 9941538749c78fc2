#pragma once

#include <unordered_map>

#include "engine/content/DataObject.h"
#include "engine/content/Sources.h"
#include "engine/scene/Object.h"

namespace engine {

class Decoder;
class Registry;

/// Where a value is being read: in which object of which tree. Data objects have no object.
struct ReadContext {
    Decoder& decoder;
    Object* object = nullptr;
    const Blueprint* blueprint = nullptr;
    const ReadContext* parent = nullptr;
};

/// Turns sources into typed templates and data objects, and owns them.
class Decoder {
public:
    Decoder(std::filesystem::path folder, const Registry& registry);

    /// An `Object` or a `DataObject`. It and all that it refers to are kept only if none has an error.
    Referable& Load(const std::string& name);

    // For readers.
    ErrorList& errors() { return _job->errors; }
    void* Resolve(const Node& node, const std::string& path, const ReadContext& context,
                  const TypeQuery& query, bool isDataObject);
    void CheckLater(const Node& node, const std::string& path, const ClassInfo& table, const void* instance);

    Sources sources;

private:
    struct Check {
        Node place;
        std::string path;
        const ClassInfo* table;
        const void* instance;
    };

    /// One call of `Load`.
    struct Job {
        ErrorList errors;
        std::vector<std::string> names;
        std::vector<Check> checks;
        std::vector<std::pair<DataObject*, Node>> dataObjects;
    };

    Referable* Require(const std::string& name);
    void Finish(Job& job);
    const ClassInfo* FindClass(const std::string& name, const Node& at, const std::string& path);
    Referable* DecodeData(Node node, const std::string& name, const std::string& path);
    std::unique_ptr<Object> Build(const Blueprint& blueprint, const std::string& path);
    void Fill(const ReadContext& context, const std::string& path);
    Object* FollowPath(const Node& node, std::string_view route, const ReadContext& context) const;
    void* Pick(Object& object, std::string_view label, const TypeQuery& query, const Node& at,
               const std::string& path);

    const Registry& _registry;
    std::map<std::string, std::unique_ptr<Referable>> _assets;
    std::vector<std::unique_ptr<Referable>> _inline;
    std::unordered_map<const Component*, std::string> _keys;  // "Class" or "Class#label", as written
    Job* _job = nullptr;
};

}  // namespace engine
