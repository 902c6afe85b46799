local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('――その夜。祝いの宴の灯りが、まだ家の庭\nに揺れていた。');","KWA();","NAM('$OWNER');","NAR('遠くのほうで、終電間近の電車が走り去って\nいく。');","KWA();","NAM('$OWNER');","NAR('穏やかなまま、更けていくはずの夜だった。\nカルヴォルンさんに、銃口が向くまでは。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100050001()
	setupResource(a)
	startScript(b)
end
story_1100050001()
