local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('遠慮するな。今日の俺は、お前に尽くすと決\nめたのだ。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは、私の断りも聞かずにク\nローゼットへ手を伸ばした。');","KWA();","NAM('カルヴォルン');","MES('どれを着る。これか、それともこちらか。');","KWA();","EEN('label6');"] ]]
function story_3300600010003()
	setupResource(a)
	startScript(b)
end
story_3300600010003()
