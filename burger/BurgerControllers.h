#pragma once
// Registers the burger kitchen's data controllers with the ControllerRegistry
// (called by the game's composition code before the start-up runs).

void RegisterBurgerControllers();
