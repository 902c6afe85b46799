local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('編集長はそれだけ言うと、ヒールの音を響か\nせて自分の席へ戻っていった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうして、私にだけ……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ううん、弱音なんて吐いてられない。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100040016()
	setupResource(a)
	startScript(b)
end
story_1100040016()
