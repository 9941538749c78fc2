/*
 * Passes the prepare, start and complete signals of one PreparedAttack to virtual steps, which
 * subclasses fill with particles or sounds. The base subscribes in OnEnable. The looping class
 * builds on the sound class and replaces its single strike sound with a routine that runs until
 * completion.
 */
#include "gameplay/enemies/handlers/PreparedAttackEffect.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "gameplay/enemies/attacks/PreparedAttack.h"
#include "gameplay/enemies/handlers/PlayIfSet.h"

namespace minnow {

void PreparedAttackEffect::Describe(Fields<PreparedAttackEffect>& fields) {
    fields.Data("_preparedAttack", &PreparedAttackEffect::_preparedAttack);
}

void PreparedAttackEffect::OnEnable() {
    _preparedAttack->onPrepare.WhileEnabled(this, &PreparedAttackEffect::Prepare);
    _preparedAttack->onStart.WhileEnabled(this, &PreparedAttackEffect::StartAttack);
    _preparedAttack->onComplete.WhileEnabled(this, &PreparedAttackEffect::Complete);
}

void PrepareAttackParticles::Describe(Fields<PrepareAttackParticles>& fields) {
    fields.Extends<PreparedAttackEffect>();
    fields.Data("_prepare", &PrepareAttackParticles::_prepare).Optional();
    fields.Data("_start", &PrepareAttackParticles::_start).Optional();
    fields.Data("_complete", &PrepareAttackParticles::_complete).Optional();
    fields.Data("_stopAttackOnComplete", &PrepareAttackParticles::_stopAttackOnComplete);
}

void PrepareAttackParticles::Prepare() {
    PlayIfSet(_prepare);
}

void PrepareAttackParticles::StartAttack() {
    PlayIfSet(_start);
}

void PrepareAttackParticles::Complete() {
    LogInfo("Complete");
    PlayIfSet(_complete);
    // _start is optional, and PlayIfSet covers only playing, so stopping needs its own null check.
    if (_stopAttackOnComplete && _start) {
        _start->Stop();
    }
}

void PrepareAttackSound::Describe(Fields<PrepareAttackSound>& fields) {
    fields.Extends<PreparedAttackEffect>();
    fields.Data("_prepareSound", &PrepareAttackSound::_prepareSound).Optional();
    fields.Data("_startAttackSound", &PrepareAttackSound::_startAttackSound).Optional();
    fields.Data("_completeSound", &PrepareAttackSound::_completeSound).Optional();
}

void PrepareAttackSound::Prepare() {
    PlayIfSet(_prepareSound);
}

void PrepareAttackSound::StartAttack() {
    PlayIfSet(_startAttackSound);
}

void PrepareAttackSound::Complete() {
    LogInfo("Complete");
    PlayIfSet(_completeSound);
}

void PrepareAttackSoundLoop::Describe(Fields<PrepareAttackSoundLoop>& fields) {
    fields.Extends<PrepareAttackSound>();
    // Must be above 0, or the loop would restart the sound with no pause between plays.
    fields.Data("_loopDelay", &PrepareAttackSoundLoop::_loopDelay).Above(0);
}

void PrepareAttackSoundLoop::StartAttack() {
    // Ends a loop left from an earlier strike, so that two never sound together.
    _loop.Stop();
    _loop = StartRoutine(this, Loop());
}

void PrepareAttackSoundLoop::Complete() {
    // This override hides the base step, so the completion sound has to be asked for by name.
    PrepareAttackSound::Complete();
    _loop.Stop();
}

// Plays at once and then after each delay: with _loopDelay at 0.5, at about 0, 0.5 and 1 second.
// It has no end of its own and relies on _loop.Stop(). The base StartAttack is called by its
// qualified name, since the virtual one would start the loop anew.
Routine PrepareAttackSoundLoop::Loop() {
    while (true) {
        PrepareAttackSound::StartAttack();
        co_await WaitSeconds(_loopDelay);
    }
}

}  // namespace minnow
