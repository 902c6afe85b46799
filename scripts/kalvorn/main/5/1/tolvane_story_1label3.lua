local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('――その夜。祝いの宴の灯りが、まだ家の庭\nに揺れていた。');","KWA();","NAM('$OWNER');","NAR('遠くのほうで、終電間近の電車が走り去って\nいく。');","KWA();","NAM('$OWNER');","NAR('穏やかな夜のはずだった。あの人に、銃口が\n向けられるまでは。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100050001()
	setupResource(a)
	startScript(b)
end
story_1100050001()
