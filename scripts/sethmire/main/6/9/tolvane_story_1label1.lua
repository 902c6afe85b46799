local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t9.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('ただいま戻りました……！');","KWA();","NAM('$OWNER');","NAR('夕方から強くなった雨は、家に着く頃には横\nなぐりの嵐になっていた。');","KWA();","NAM('$OWNER');","NAR('傘はほとんど役に立たず、私は頭の先までず\nぶ濡れだった。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100060009()
	setupResource(a)
	startScript(b)
end
story_1100060009()
