local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('それから昼近くまで、私は四人を居間に座ら\nせて、この国の決まりを説き続けた。');","KWA();","NAM('$OWNER');","NAR('刀は持ち歩かない、屋根には登らない。言い\n聞かせることは山ほどあった。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()
