local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct33.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('あれ……？');","KWA();","NAM('$OWNER');","NAR('机の縁も、画面の光も、水の底に沈んだよう\nにぐにゃりと歪んでいく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(これ……揺らぎ……？\u3000それとも、ただの\n寝不足……？)');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100030018()
	setupResource(a)
	startScript(b)
end
story_1100030018()
