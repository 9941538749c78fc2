/*
 * Parses YAML into a tree of `Node` values and offers the lookups and merging that work on it.
 * `ParseYaml` feeds the parser's events to a `TreeBuilder`, which keeps a stack of the collections
 * still open and hands each finished value to the one around it. Bad keys are noted in the
 * `ErrorList` and parsing goes on, while an exception ends it and becomes one more error.
 */
#include "engine/content/Node.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

namespace engine {
namespace {

// The 101st collection inside another is refused, which bounds the recursion of walks over the
// tree such as `Merge`.
constexpr std::size_t kMaxDepth = 100;

/// Builds the tree of nodes from the parser's events, and refuses what the parser would let pass.
class TreeBuilder final : public YAML::EventHandler {
public:
    TreeBuilder(const std::string& file, ErrorList& errors) : _file(file), _errors(errors) {
        root = At({}, Node::Kind::Null);
    }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t) override { Add(At(mark, Node::Kind::Null)); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override {
        throw YAML::ParserException(mark, "aliases are not supported; use `extends`");
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                  const std::string& text) override {
        Node node = At(mark, Node::Kind::Scalar);
        node.text = text;
        Add(std::move(node));
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                         YAML::EmitterStyle::value) override {
        Open(mark, Node::Kind::List);
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                    YAML::EmitterStyle::value) override {
        Open(mark, Node::Kind::Map);
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    // The parser counts lines from 0 and people from 1. The lower limit covers a mark without a
    // position, whose line is -1.
    Node At(const YAML::Mark& mark, Node::Kind kind) const {
        return {.kind = kind, .file = &_file, .line = std::max(mark.line + 1, 1)};
    }

    Node root;

private:
    // A list or map whose end has not come yet. In a map, `key` is set between the event of a key
    // and that of its value.
    struct Collection {
        Node node;
        std::optional<Node> key;
    };

    void Open(const YAML::Mark& mark, Node::Kind kind) {
        if (_open.size() == kMaxDepth) {
            throw YAML::ParserException(mark, "nested too deeply");
        }
        _open.push_back({At(mark, kind), {}});
    }

    // The collection leaves the stack before `Add`, which would otherwise put it into itself
    // instead of its parent.
    void Close() {
        Node node = std::move(_open.back().node);
        _open.pop_back();
        Add(std::move(node));
    }

    void Add(Node node) {
        if (_open.empty()) {
            root = std::move(node);
            return;
        }
        auto& [parent, key] = _open.back();
        if (parent.kind == Node::Kind::List) {
            parent.items.push_back(std::move(node));
        } else if (!key) {
            key = std::move(node);
        } else {
            AddEntry(parent, *key, std::move(node));
            key.reset();
        }
    }

    // A rejected entry is dropped whole and the first of two equal keys stays, so `keys` and
    // `items` keep the same length and order.
    void AddEntry(Node& map, const Node& key, Node value) {
        if (key.kind != Node::Kind::Scalar) {
            _errors.Add(key, "", fmt::format("expected a key, found {}", key.Describe()));
        } else if (map.Find(key.text)) {
            _errors.Add(key, "", fmt::format("the key '{}' appears twice", key.text));
        } else {
            // A nested map or list may begin on a later line than its key; errors about it should
            // point to the key.
            value.line = key.line;
            map.keys.push_back(key.text);
            map.items.push_back(std::move(value));
        }
    }

    const std::string& _file;
    ErrorList& _errors;
    std::vector<Collection> _open;
};

}  // namespace

// Null for a missing key, and for a list or scalar, which have no `keys`. The pointer lasts only
// until `items` changes.
const Node* Node::Find(std::string_view key) const {
    const auto found = std::ranges::find(keys, key);
    return found == keys.end() ? nullptr : &items[found - keys.begin()];
}

void Node::Erase(std::string_view key) {
    if (const auto found = std::ranges::find(keys, key); found != keys.end()) {
        // The value goes first, because erasing from `keys` invalidates `found`, which gives the
        // index.
        items.erase(items.begin() + (found - keys.begin()));
        keys.erase(found);
    }
}

// `{a: 1, b: {c: 2, d: 3}}` under `{b: {d: 4}}` becomes `{a: 1, b: {c: 2, d: 4}}`. Lists are
// replaced rather than joined, and a key written without a value replaces what was inherited with
// null.
void Node::Merge(const Node& override) {
    if (kind != Kind::Map || override.kind != Kind::Map || override.Find("class")) {
        *this = override;
        return;
    }
    // Errors about the merged map as a whole now point to the override, while inherited entries
    // keep their own places.
    file = override.file;
    line = override.line;
    for (std::size_t i = 0; i < override.keys.size(); ++i) {
        if (const Node* inherited = Find(override.keys[i])) {
            items[inherited - items.data()].Merge(override.items[i]);
        } else {
            keys.push_back(override.keys[i]);
            items.push_back(override.items[i]);
        }
    }
}

std::string Node::Describe() const {
    switch (kind) {
        case Kind::Scalar: return fmt::format("'{}'", text);
        case Kind::List: return fmt::format("a list of {}", items.size());
        case Kind::Map: return "a map";
        default: return "nothing";
    }
}

// `at.file` must be set. A line equal to an earlier one is dropped, so a mistake met twice is
// reported once.
void ErrorList::Add(const Node& at, std::string_view path, std::string_view complaint) {
    std::string error =
        fmt::format("{}:{}: {}{}{}", *at.file, at.line, path, path.empty() ? "" : ": ", complaint);
    if (std::ranges::find(lines, error) == lines.end()) {
        lines.push_back(std::move(error));
    }
}

Node ParseYaml(const std::string& text, const std::string& file, ErrorList& errors) {
    // The parser takes the end of the input as the end of an open quote, but trips over an end marker in one.
    std::istringstream input(text + "\n...\n");
    TreeBuilder builder(file, errors);
    try {
        YAML::Parser parser(input);
        parser.HandleNextDocument(builder);
        // A separate builder takes the second document, so the first tree stays intact and the
        // error gets the place where the extra one begins.
        if (TreeBuilder second(file, errors); parser.HandleNextDocument(second)) {
            errors.Add(second.root, "", "expected the end of the file, found another document");
        }
    } catch (const YAML::Exception& failure) {
        const bool openQuote = failure.msg == YAML::ErrorMsg::DOC_IN_SCALAR;
        errors.Add(builder.At(failure.mark, Node::Kind::Null), "",
                   openQuote ? "a quote is never closed" : failure.msg);
    }
    // `root` is a member, so without the move the whole tree would be copied. It is still null if
    // the first document failed to parse.
    return std::move(builder.root);
}

}  // namespace engine
