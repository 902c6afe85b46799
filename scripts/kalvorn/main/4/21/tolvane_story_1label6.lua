local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('言いかけて、私は口をつぐんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(見出しが勝手に変わった、なんて……言っ\nても信じてもらえるはずがない)');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100040021()
	setupResource(a)
	startScript(b)
end
story_1100040021()
