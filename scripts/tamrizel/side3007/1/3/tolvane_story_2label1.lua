local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……ともあれ、起きていただけたのなら、私\nの務めは済みました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('務め、ですか？');","KWA();","NAM('タムリゼル');","MES('カルヴォルンが、皆を居間に集めよと。本日\nは花見をする、と申しております。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お花見……！\u3000もうそんな季節なんですね。');","KWA();","NAM('タムリゼル');","MES('庭の桜も、今朝ほころびました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(夢の続きみたい)');","KWA();","EEN('label2');"] ]]
function story_3300700010003()
	setupResource(a)
	startScript(b)
end
story_3300700010003()
