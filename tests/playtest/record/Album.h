#pragma once

#include <map>
#include <set>
#include <string>

namespace minnow {

class Console;
struct Try;

/// Has a picture taken of each screen, of each kind of event when it first happens, and of play now and then.
/// The files are numbered in the order they were taken.
class Album {
public:
    explicit Album(Console& console) : _console(console) {}

    /// Call it after each frame, with the try under way if there is one.
    void Update(const Try* current);

private:
    void LookAtScreens();
    void LookAtLevel(const Try& current);
    /// Takes the picture once its subject has been in view for `delay` seconds, unless it has it already.
    void Notice(const std::string& name, double delay = 0);

    Console& _console;
    std::map<std::string, double> _inView;  // since when
    std::map<std::string, double> _wasInView;
    std::set<std::string> _taken;
};

}  // namespace minnow
