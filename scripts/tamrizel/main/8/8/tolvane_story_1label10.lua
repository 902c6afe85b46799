local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('屋根裏部屋の扉を開けると、みんながもう膝\nをつき合わせていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(狭い部屋に、こんなにたくさん……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、ここがいちばん、お城に近い場所な\nのかもしれない)');","KWA();","EEN('NULL');"] ]]
function story_1100080008()
	setupResource(a)
	startScript(b)
end
story_1100080008()
