class ZV_CONSTANTS
   feature -- ZV name server constants

      ZV_A_NAME_OF_SIXTY_CHARACTERS_THAT_NO_CONSTANT_FILE_W : INTEGER is 3
      ZV_Caption                                            : INTEGER is 1
      ZV_Children                                           : INTEGER is 2
      ZV_Negative                                           : INTEGER is -3
      ZV_Weight                                             : INTEGER is 4

end -- ZV_CONSTANTS