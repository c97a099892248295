#pragma once
// The core framework's pooled templates, registered by path with the runtime:
//  - SfxAudioSource::kTemplatePath: an effect player (an audio source and its
//    SfxAudioSource, pooling key "SfxAudioSource");
//  - MeshObject::kTemplatePath: a mesh holder (a mesh renderer and its
//    MeshObject, pooling key "MeshObject").
class CoreTemplates {
 public:
  static void Register();
};
