#include "app/App.h"

App& App::instance()
{
    static App* app = new App();
    return *app;
}
