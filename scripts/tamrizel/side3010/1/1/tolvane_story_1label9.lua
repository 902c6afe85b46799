local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('いつぞやの、米を卵で包んだ料理に似ており\nますね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あれはオムライスです。今日のは、卵だけの\nオムレツですよ。');","KWA();","EEN('label10');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
