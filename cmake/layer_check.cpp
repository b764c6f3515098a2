// Links one layer of the game with the layers below it and nothing else: its build fails
// when the layer calls into one it must not use. It is never run.

int main() { return 0; }
