// Links one layer of the game with the layers below it and nothing else: its build fails
// when the layer calls into one it must not use (app into screens, the framework, rooms or
// a backend; screens and the framework into each other). It is never run. What each
// layer's files include is checked by include_check.cmake; only programs/ puts every
// layer together.

int main() { return 0; }
