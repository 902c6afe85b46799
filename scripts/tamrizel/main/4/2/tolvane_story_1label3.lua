local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(今日はここまでにしよう。続きは、明日の\n朝に……)');","KWA();","NAM('$OWNER');","NAR('誰もいなくなった編集部の明かりを消して、\n私は会社を出た。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100040002()
	setupResource(a)
	startScript(b)
end
story_1100040002()
