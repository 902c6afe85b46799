local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_04cc_up.png","chara/qk_04_f8c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('隠しても無駄です。あなたは、思っているこ\nとがすぐ顔に出る。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんなに、わかりやすいですか？');","KWA();","NAM('タムリゼル');","MES('ええ。書物よりも、ずっと読みやすい。');","KWA();","EEN('label2');"] ]]
function story_1100040003()
	setupResource(a)
	startScript(b)
end
story_1100040003()
