local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('リボンをかけた小箱を、両手で差し出す。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは受け取った箱を、まじまじ\nと見つめた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私からの、バレンタインです。');","KWA();","EEN('label8');"] ]]
function story_3300500030003()
	setupResource(a)
	startScript(b)
end
story_3300500030003()
