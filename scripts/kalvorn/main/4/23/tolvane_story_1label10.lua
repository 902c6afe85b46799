local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(本当のことなんて、言えない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私が悪いんです。見出しのことを、ちゃんと\n説明できなかったから。');","KWA();","NAM('$OWNER');","NAR('うつむいたまま、私は紙くずを握りしめた。');","KWA();","EEN('label11');"] ]]
function story_1100040023()
	setupResource(a)
	startScript(b)
end
story_1100040023()
