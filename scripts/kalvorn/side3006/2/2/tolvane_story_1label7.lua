local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('家の前まで来ると、玄関の戸が、勢いよく内\n側から開いた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あれ……？');","KWA();","EEN('label8');"] ]]
function story_3300600020002()
	setupResource(a)
	startScript(b)
end
story_3300600020002()
