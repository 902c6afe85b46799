local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('家来が主の寝所に控えるのは、当たり前のこ\nとだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('当たり前じゃありません！');","KWA();","NAM('カルヴォルン');","MES('それに、お前が起きぬから起こしてやったの\nだ。感謝せよ。');","KWA();","EEN('label4');"] ]]
function story_3300600010003()
	setupResource(a)
	startScript(b)
end
story_3300600010003()
