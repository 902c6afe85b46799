local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('誰とも目を合わせないまま、私は編集部を後\nにした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(榊さん、ごめんなさい。あんなに、かばっ\nてくれたのに)');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100040022()
	setupResource(a)
	startScript(b)
end
story_1100040022()
