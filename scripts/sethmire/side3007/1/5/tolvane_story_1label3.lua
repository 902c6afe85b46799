local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('二人で両側から持って、大きなレジャーシー\nトを桜の根元に広げる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('靴を脱いで、と……。端っこは、荷物で押さ\nえておきましょうか。');","KWA();","EEN('label4');"] ]]
function story_3300700010005()
	setupResource(a)
	startScript(b)
end
story_3300700010005()
