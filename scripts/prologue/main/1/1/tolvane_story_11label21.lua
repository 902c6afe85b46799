local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('と、窓の外で、甲高い馬のいななきが上がっ\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ……馬？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(こんな住宅街に、馬なんているはずないの\nに……)');","KWA();","EEN('NULL');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
