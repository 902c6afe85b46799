local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04ab_up.png","chara/qk_04_f7a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('兜の縁からしずくが落ちるのも構わずに、そ\nの人は鋭い目で私を見据えている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(さっきの人たちと同じ格好……夢の中の、\n最後の一人だ)');","KWA();","NAM('タムリゼル');","MES('まずは、ここがどこなのか。それを伺わぬう\nちは、一歩も動けません。');","KWA();","EEN('label3');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
