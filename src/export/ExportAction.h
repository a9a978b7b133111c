#pragma once

class Program;

// "Erstellen": writes the script file of the map; tells the user when it could not.
void exportScript(Program& program);
