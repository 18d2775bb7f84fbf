// 悦学—晨风教程「初级」: courseware for Chinese-speaking learners of Japanese.

#include "app/Application.h"
#include "app/startup/StartUp.h"

int main(int argc, char** argv) {
    yx::Application app(argc, argv);
    return yx::runProgram(app);
}
