#pragma once

namespace purrlark {

class Button;
class InteractiveTutorialSystem;
class Object;
class TutorCatSystem;

/// These two give a service its settings and its screen, which lasts as long as it does.
void SetUpInteractiveTutorial(InteractiveTutorialSystem& tutorial);
void SetUpTutorCats(TutorCatSystem& tutors);

/// Makes a button of the pause menu open the picture tutorials. They are built when it is first pressed.
void OpensPictureTutorials(Button& button, Object& pausePanel);

} // namespace purrlark
