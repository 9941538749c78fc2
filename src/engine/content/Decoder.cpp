/*
 * Turns named content into live objects, and gathers every complaint of one load before it throws.
 * Load opens a job, Require reads the asset and whatever it refers to, and Finish runs the checks
 * and load hooks once all of it is sound. An object tree is made in two passes: Build creates the
 * objects and components, then Fill reads their values, so references can find targets anywhere in
 * the tree. The asset map, the component keys and the current job are shared by these steps, and
 * Require works only while a job is open.
 */
#include "engine/content/Decoder.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/content/Assets.h"
#include "engine/content/Registry.h"

namespace engine {
namespace {

/// The keys of an object beside its components and children.
struct Properties {
    /// One number for all axes, or three.
    struct Scale {
        // A single 2 becomes (2, 2, 2). It is spread to the other axes only if the number could be
        // read.
        void Read(const Reader& reader) {
            if (reader.isList()) {
                ReadValue(reader, value);
            } else if (reader.Read(value.x)) {
                value = Vector3(value.x);
            }
        }

        Vector3 value{1};
    };

    static void Describe(Fields<Properties>& fields) {
        fields.Data("active", &Properties::active);
        fields.Data("layer", &Properties::layer);
        fields.Data("position", &Properties::position);
        fields.Data("rotation", &Properties::rotation);
        fields.Data("scale", &Properties::scale);
    }

    bool active = true;
    Layer layer;
    Vector3 position;
    Vector3 rotation;
    Scale scale;
};

// The folder alone decides whether a file is read as an object tree or as data.
bool IsTemplate(std::string_view name) {
    return name.starts_with("templates/") || name.starts_with("scenes/");
}

/// "a#b" as ("a", "b").
std::pair<std::string, std::string> SplitLabel(const std::string& text) {
    // Only the first mark splits. Without one, substr takes the whole text and the label is empty.
    const std::size_t mark = text.find('#');
    return {text.substr(0, mark), mark == std::string::npos ? "" : text.substr(mark + 1)};
}

}  // namespace

Decoder::Decoder(std::filesystem::path folder, const Registry& registry)
    : sources(std::move(folder)), _registry(registry) {}

Referable& Decoder::Load(const std::string& name) {
    if (const auto known = _assets.find(name); known != _assets.end()) {
        return *known->second;
    }
    if (!sources.Exists(name)) {
        throw ContentError({fmt::format("{}.yaml: no such file in {}", name, sources.folder().string())});
    }
    Job job;
    // A load hook may itself load assets, so the job under way is set aside and the inner load
    // collects its own errors.
    Job* const outer = std::exchange(_job, &job);
    Referable* asset = nullptr;
    try {
        asset = Require(name);
        Finish(job);
    } catch (const std::exception& failure) {
        // Turned into an error line, so that the clean-up below still runs.
        job.errors.lines.push_back(fmt::format("{}.yaml:1: {}", name, failure.what()));
    }
    // The job lives on this stack frame, so the pointer has to be put back before anything is
    // thrown.
    _job = outer;
    if (!job.errors.lines.empty()) {
        // Everything this job began is dropped, even assets without errors of their own, since
        // they may refer to the broken one. A later Load then reads them afresh.
        for (const std::string& loaded : job.names) {
            _assets.erase(loaded);
        }
        throw ContentError(std::move(job.errors.lines));
    }
    return *asset;
}

// An asset is listed before its fields are read, so that assets may refer to each other.
Referable* Decoder::Require(const std::string& name) {
    // This also finds an asset that is still being read. If A refers to B and B back to A, B gets
    // the address of the unfinished A.
    if (const auto known = _assets.find(name); known != _assets.end()) {
        return known->second.get();
    }
    // Noted before reading, so that a failure halfway still removes it.
    _job->names.push_back(name);
    if (!IsTemplate(name)) {
        std::optional<Node> data = sources.ExpandData(name, errors());
        // For a name without a slash rfind gives npos, and npos + 1 is 0, so the whole name serves
        // as the path.
        return data ? DecodeData(std::move(*data), name, name.substr(name.rfind('/') + 1)) : nullptr;
    }
    const std::optional<Blueprint> blueprint = sources.ExpandObject(name, errors());
    if (!blueprint) {
        return nullptr;
    }
    if (name.starts_with("scenes/") && !blueprint->components.items.empty()) {
        // Reading goes on after this, so that the same load can report other errors too.
        errors().Add(blueprint->components, blueprint->name,
                     "a scene has only children; put these on one of them");
    }
    std::unique_ptr<Object> built = Build(*blueprint, blueprint->name);
    Object& root = *built;
    // Listed between Build and Fill: the tree is complete for others to refer to, and its own
    // references are not read yet.
    _assets[name] = std::move(built);
    Fill({*this, &root, &*blueprint}, blueprint->name);
    return &root;
}

// Invariants and load hooks may follow any reference, so they wait until all is read and sound.
void Decoder::Finish(Job& job) {
    if (!job.errors.lines.empty()) {
        return;
    }
    // Both a returned complaint and an exception become an error at the place in content where the
    // value was written.
    const auto attempt = [&](const Node& place, const std::string& path, const auto& complain) {
        try {
            if (const std::string complaint = complain(); !complaint.empty()) {
                job.errors.Add(place, path, complaint);
            }
        } catch (const std::exception& failure) {
            job.errors.Add(place, path, failure.what());
        }
    };
    // Every check runs, so one load shows all broken invariants. The hooks below stop at the first
    // error instead, because a hook may count on what earlier ones prepared.
    for (const Check& check : job.checks) {
        for (const auto& complain : check.table->checks) {
            attempt(check.place, check.path, [&] { return complain(check.instance); });
        }
    }
    for (std::size_t i = 0; i < job.dataObjects.size() && job.errors.lines.empty(); ++i) {
        DataObject& data = *job.dataObjects[i].first;
        attempt(job.dataObjects[i].second, data.name(), [&] {
            data.OnLoad();
            return std::string();
        });
    }
}

void Decoder::CheckLater(const Node& node, const std::string& path, const ClassInfo& table,
                         const void* instance) {
    // The raw pointer is used in Finish, so the instance must not move or go away before then.
    _job->checks.push_back({node.EmptyMap(), path, &table, instance});
}

const ClassInfo* Decoder::FindClass(const std::string& name, const Node& at, const std::string& path) {
    const ClassInfo* info = _registry.Find(name);
    if (!info) {
        // Callers skip what has no class and carry on, which lets one load name several unknown
        // classes.
        errors().Add(at, path, fmt::format("expected a registered class, found '{}'", name));
    }
    return info;
}

// With no `name`, it is written inline and may also be a component.
Referable* Decoder::DecodeData(Node node, const std::string& name, const std::string& path) {
    const Node* className = node.Find("class");
    if (!className) {
        errors().Add(node, path, "expected the key 'class'");
        return nullptr;
    }
    const ClassInfo* info = FindClass(className->text, *className, path);
    if (!info) {
        return nullptr;
    }
    // The key is not a field of the class, so it goes before the fields are read. className points
    // into the node and must not be used after this.
    node.Erase("class");

    Referable* instance = nullptr;
    if (!info->isComponent) {
        // The instance gets its owner at once. A named one goes into the asset map before its
        // fields are read, which is what lets references run in circles.
        instance = info->create();
        (name.empty() ? _inline.emplace_back() : _assets[name]).reset(instance);
    } else if (name.empty()) {
        // A component cannot stand alone, so an inline one gets an object of its own, kept with
        // the inline data.
        auto holder = std::make_unique<Object>(path);
        instance = &holder->AddComponent(*info);
        _inline.push_back(std::move(holder));
    } else {
        errors().Add(node, path, fmt::format("expected a data class, found the component {}", info->name));
        return nullptr;
    }
    auto* data = dynamic_cast<DataObject*>(instance);
    if (data) {
        data->_assetName = name;
    }
    // This context has no object, so FollowPath finds nothing from here: data can refer to assets
    // but not to objects by path.
    const ReadContext context{*this};
    Reader(node, context, path).ReadFields(*info, dynamic_cast<void*>(instance));
    if (data) {
        // Added after its fields are read, so data it refers to comes earlier in the list and has
        // its OnLoad run first, except where references form a circle.
        _job->dataObjects.emplace_back(data, node.EmptyMap());
    }
    return instance;
}

std::unique_ptr<Object> Decoder::Build(const Blueprint& blueprint, const std::string& path) {
    auto object = std::make_unique<Object>(blueprint.name);
    for (std::size_t i = 0; i < blueprint.components.keys.size(); ++i) {
        const std::string& key = blueprint.components.keys[i];
        const Node& node = blueprint.components.items[i];
        // The label only tells components of one class apart, so the class is looked up by the
        // part before the mark.
        const ClassInfo* info = FindClass(SplitLabel(key).first, node, path);
        if (info && info->isComponent) {
            // The full key is kept because Fill finds the component's values by it and Pick
            // matches labels against it.
            _keys[&object->AddComponent(*info)] = key;
        } else if (info) {
            errors().Add(node, path,
                         fmt::format("expected a component, found the data class {}", info->name));
        }
    }
    for (const Blueprint& child : blueprint.children) {
        object->AddChild(Build(child, fmt::format("{}/{}", path, child.name)));
    }
    return object;
}

void Decoder::Fill(const ReadContext& context, const std::string& path) {
    Object& object = *context.object;
    // Keys that content leaves out keep the defaults given here, such as active and a scale of 1.
    Properties properties;
    ReadValue(Reader(context.blueprint->properties, context, path), properties);
    object.SetActive(properties.active);
    object.setLayer(properties.layer);
    object.transform().setLocalPosition(properties.position);
    object.transform().setLocalEulerAngles(properties.rotation);
    object.transform().setLocalScale(properties.scale.value);

    for (const auto& component : object.components()) {
        // Values are found by key and not by position, since Build leaves out components whose
        // class it refused and the positions would then differ.
        const std::string key = _keys[component.get()];
        const std::string componentPath = fmt::format("{}: {}", path, key);
        // A copy, so that erasing a key below leaves the blueprint as it was.
        Node fields = *context.blueprint->components.Find(key);
        // This switch belongs to every component and not to a class's own fields, so it is read
        // apart and removed before the table is applied.
        if (const Node* flag = fields.Find("enabled")) {
            bool enabled = true;
            Reader(*flag, context, componentPath + ".enabled").Read(enabled);
            component->setEnabled(enabled);
            fields.Erase("enabled");
        }
        Reader(fields, context, componentPath)
            .ReadFields(component->classInfo(), dynamic_cast<void*>(component.get()));
    }
    // Build adds one child for each blueprint child in the same order, so one index serves both.
    // The context is passed on as the parent, which FollowPath climbs.
    for (std::size_t i = 0; i < object.children().size(); ++i) {
        Object& child = *object.children()[i];
        Fill({*this, &child, &context.blueprint->children[i], &context},
             fmt::format("{}/{}", path, child.name()));
    }
}

void* Decoder::Resolve(const Node& node, const std::string& path, const ReadContext& context,
                       const TypeQuery& query, bool isDataObject) {
    // Gives null after noting the error, so that a caller can return it directly.
    const auto fail = [&](std::string_view found) -> void* {
        errors().Add(node, path, fmt::format("expected a {}, found {}", TypeName(query.type), found));
        return nullptr;
    };
    // A null target has been reported where it arose, so it passes through without a second error.
    const auto cast = [&](Referable* target) {
        void* fitting = target ? query.cast(target) : nullptr;
        return fitting || !target ? fitting : fail("a " + TypeName(typeid(*target)));
    };
    // A map is a value written in place, and a text names something elsewhere.
    if (node.kind == Node::Kind::Map) {
        return cast(DecodeData(node, "", path));
    }
    if (node.kind != Node::Kind::Scalar) {
        return fail(node.Describe());
    }

    const auto [route, label] = SplitLabel(node.text);
    // With "templates/fish#Body" the route is an asset and the label picks a component. A text
    // such as "Body/Fin" is a path through objects, unless the field wants a data object, in which
    // case any text is an asset name.
    if (isDataObject || IsTemplate(route) || route.starts_with("data/")) {
        if (!sources.Exists(route)) {
            return fail(fmt::format("no asset '{}'", route));
        }
        // Require and not Load, so that the asset joins the running job: its errors are gathered
        // with the others, and it may refer back to what is still being read.
        Referable* asset = Require(route);
        auto* root = dynamic_cast<Object*>(asset);
        return root ? Pick(*root, label, query, node, path) : cast(asset);
    }
    Object* object = FollowPath(node, route, context);
    return object ? Pick(*object, label, query, node, path) : fail(fmt::format("no object at '{}'", route));
}

Object* Decoder::FollowPath(const Node& node, std::string_view route, const ReadContext& context) const {
    if (!context.object || route.empty()) {
        return nullptr;
    }
    const ReadContext* start = &context;
    // Climbs to the object that is the root of the file in which the reference was written, or to
    // the top if there is none. A template placed inside a scene thus finds its own parts by the
    // same paths. A route that starts with a dot begins at the object itself.
    while (!route.starts_with('.') && start->parent &&
           std::ranges::count(start->blueprint->rootOf, node.file) == 0) {
        start = start->parent;
    }
    const Ref<Transform> found = start->object->transform().Find(route);
    return found ? &found->object() : nullptr;
}

void* Decoder::Pick(Object& object, std::string_view label, const TypeQuery& query, const Node& at,
                    const std::string& path) {
    // An object is itself and has one transform, so neither needs a label to choose by.
    if (query.type == typeid(Object)) {
        return &object;
    }
    if (query.type == typeid(Transform)) {
        return &object.transform();
    }
    void* fitting = nullptr;
    std::vector<std::string> candidates;
    for (const auto& component : object.components()) {
        const auto [className, ownLabel] = SplitLabel(_keys[component.get()]);
        void* cast = component->CastTo(query);
        // A component with a label answers to that label only, and one without answers to its
        // class name. "Collider#left" is thus found by "left" and not by "Collider".
        if (cast && (label.empty() || label == (ownLabel.empty() ? className : ownLabel))) {
            fitting = cast;
            candidates.push_back("#" + (ownLabel.empty() ? className : ownLabel));
        }
    }
    if (candidates.empty()) {
        errors().Add(at, path,
                     fmt::format("expected a {} at '{}', found none", TypeName(query.type), at.text));
    } else if (candidates.size() > 1) {
        errors().Add(at, path,
                     fmt::format("several components at '{}' fit; add one of {}", at.text,
                                 fmt::join(candidates, ", ")));
    }
    return fitting;
}

}  // namespace engine
