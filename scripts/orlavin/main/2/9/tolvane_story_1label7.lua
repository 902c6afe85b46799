local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('企画書の件は、本当に申し訳ありませんでし\nた。今日中に必ず出します。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、コラムは私に書かせてください。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('『誰も読まない頁』なんて、もう言わせませ\nん。私が変えてみせます！');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100020009()
	setupResource(a)
	startScript(b)
end
story_1100020009()
