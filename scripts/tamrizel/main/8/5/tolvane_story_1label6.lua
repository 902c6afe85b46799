local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct136.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(人通りの絶えた夜の道に、蹄の音だけが響\nいていた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(月を見上げたあの人の横顔が、とても静か\nで)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの夜から、私はずっと、この人の姿を探\nしていたのかもしれない)');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100080005()
	setupResource(a)
	startScript(b)
end
story_1100080005()
