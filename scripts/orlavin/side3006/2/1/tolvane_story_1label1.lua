local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s004_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('喫茶店を出る頃には、空はすっかり茜色に染\nまっていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(もう夕方。一日が、あっという間だった)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('見てください、オルラヴィンさん。空が真っ\n赤です。');","KWA();","EEN('label2');"] ]]
function story_3300600020001()
	setupResource(a)
	startScript(b)
end
story_3300600020001()
