local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_01ga_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('怪我はないか、$FIRSTNAME。');","KWA();","NAM('カルヴォルン');","MES('……刀を置いてきたのは正解だったな。こや\nつらにとっては。');","KWA();","NAM('$OWNER');","NAR('誰一人声を出せないまま、編集部の時間だけ\nが、凍りついたように止まっていた。');","KWA();","EEN('NULL');"] ]]
function story_1100040025()
	setupResource(a)
	startScript(b)
end
story_1100040025()
