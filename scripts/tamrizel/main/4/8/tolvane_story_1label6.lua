local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('会社に着くと、私は真っ先に資料室へ向かっ\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんが書き留めてくれた本、うち\nの資料室にもあるといいんだけど……。');","KWA();","EEN('label7');"] ]]
function story_1100040008()
	setupResource(a)
	startScript(b)
end
story_1100040008()
