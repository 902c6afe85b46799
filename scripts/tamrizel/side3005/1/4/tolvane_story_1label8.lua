local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('私はそれだけ言うと、階段を駆け上がった。');","KWA();","NAM('$OWNER');","NAR('首をかしげる気配を、後ろに感じながら。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(危なかった……。怪しまれてないよね？)');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_3300500010004()
	setupResource(a)
	startScript(b)
end
story_3300500010004()
