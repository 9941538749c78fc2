#pragma once

#include <memory>
#include <vector>

#include "engine/routine/RoutineTask.h"

namespace engine {

/// Holds the routines of a world and resumes them, oldest first, from one loop.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();

    RoutineTask& Add(std::unique_ptr<RoutineTask> task);
    void StopAllOf(Owner owner);

private:
    void Resume(RoutineTask::Pass pass);
    void Sweep();

    std::vector<std::unique_ptr<RoutineTask>> _tasks;
};

}  // namespace engine
