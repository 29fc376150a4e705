cluster ZV.widgets: "..\ZV\widgets" ZV_Objects
