local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('一瞬ののち、私たちは弾かれたように体を離\nした。');","KWA();","NAM('$OWNER');","NAR('手から落ちたじょうろが、土の上でころんと\n転がる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('い、今のは……！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(事故……事故だよね……？)');","KWA();","EEN('label23');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
