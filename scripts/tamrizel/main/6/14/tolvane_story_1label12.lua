local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(全部、タムリゼルさんがくれたものだ)');","KWA();","NAM('$OWNER');","NAR('気づけば、頬を熱いものが伝っていた。');","KWA();","EEN('label13');"] ]]
function story_1100060014()
	setupResource(a)
	startScript(b)
end
story_1100060014()
