/*
 * Gives the current runtime the functions that build two pooled objects. Both functions create an
 * object under the given parent, add an engine component and the core component that refers to it,
 * and return the object active.
 */
#include "core/CoreTemplates.h"

#include "core/sorting/MeshObject.h"
#include "core/sound/SfxAudioSource.h"
#include "engine/Runtime.h"

void CoreTemplates::Register() {
  engine::Runtime& rt = engine::Runtime::Current();
  rt.RegisterTemplate(SfxAudioSource::kTemplatePath, [](engine::GameObject* parent) {
    // Starts inactive so that the pooling key and the component reference are set before
    // SetActive(true).
    engine::GameObject* go = engine::GameObject::CreateInactive("SfxAudioSource", parent);
    auto* source = go->AddComponent<engine::AudioSource>();
    auto* sfx = go->AddComponent<SfxAudioSource>();
    sfx->poolingKey = "SfxAudioSource";
    sfx->audioSource = engine::Ref<engine::AudioSource>(source);
    go->SetActive(true);
    return go;
  });
  rt.RegisterTemplate(MeshObject::kTemplatePath, [](engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::CreateInactive("MeshObject", parent);
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    auto* mesh = go->AddComponent<MeshObject>();
    mesh->poolingKey = "MeshObject";
    mesh->meshRenderer = engine::Ref<engine::MeshRenderer>(renderer);
    go->SetActive(true);
    return go;
  });
}
