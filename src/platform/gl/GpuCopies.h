#pragma once

#include <map>
#include <memory>

namespace engine {

/// Keeps what the GPU holds of each shared `Source` for as long as that source lives.
template <class Source, class Copy>
class GpuCopies {
public:
    /// The copy of `source`, made from `arguments` if there is none yet.
    template <class... Arguments>
    Copy& Of(const std::shared_ptr<const Source>& source, const Arguments&... arguments) {
        return _copies.try_emplace(source, arguments...).first->second;
    }

    void DropUnused() {
        std::erase_if(_copies, [](const auto& entry) { return entry.first.expired(); });
    }

private:
    std::map<std::weak_ptr<const Source>, Copy, std::owner_less<>> _copies;
};

}  // namespace engine
