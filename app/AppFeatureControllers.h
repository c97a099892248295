#pragma once
// Registers the application frame's feature data controllers (ads, achievements,
// store packs, daily quests) with the ControllerRegistry under their class names.
void RegisterAppFeatureControllers();
