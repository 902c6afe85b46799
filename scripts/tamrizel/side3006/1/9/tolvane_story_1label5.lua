local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('力加減は、強すぎず弱すぎず、ちょうどいい\n具合だ。');","KWA();","NAM('$OWNER');","NAR('肩の奥の固まりが、少しずつほどけていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(気持ちいい……)');","KWA();","EEN('label6');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()
