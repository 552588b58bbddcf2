/*
 * Keeps a shared list of the enabled listeners, so that anyActive can tell whether the scene can
 * be heard. Enabling adds a listener; disabling or destroying it takes it out, and a repeated
 * removal is harmless.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>
#include <vector>

#include "platform/core/Reflect.h"

namespace sk {

SK_COMPONENT(AudioListener, Behaviour) {}

namespace {
std::vector<AudioListener*>& Enabled() {
    static std::vector<AudioListener*> list;
    return list;
}
void Forget(AudioListener* l) {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), l), list.end());
}
}  // namespace

void AudioListener::OnEnable() { Enabled().push_back(this); }
void AudioListener::OnDisable() { Forget(this); }
AudioListener::~AudioListener() { Forget(this); }
bool AudioListener::anyActive() { return !Enabled().empty(); }

}  // namespace sk
