#pragma once
// Registers the application frame's data controllers with the
// ControllerRegistry under their class names.
void RegisterAppControllers();
