local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(会議室に呼び出しなんて……まさか、原稿\nがだめだった？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それとも、私また何かやらかしちゃったの\nかな……)');","KWA();","EEN('NULL');"] ]]
function story_1100020018()
	setupResource(a)
	startScript(b)
end
story_1100020018()
