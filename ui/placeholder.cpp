// Defines a function with an empty body; calling it does nothing.
void ui_placeholder() {}
