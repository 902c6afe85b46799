local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('四半刻の後、私はあの方と並んで門を出た。');","KWA();","NAM('$OWNER');","NAR('右の後ろの寝癖は、一筋だけ残ったままだっ\nた。告げるべきか、私は駅まで迷い続けた。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300200010004()
	setupResource(a)
	startScript(b)
end
story_3300200010004()
