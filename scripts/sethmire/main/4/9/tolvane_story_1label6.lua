local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t3.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","BLK('0','0','0');","NAM('ゼンブロート');","MES('あなたのような人に、この雑誌の記事は任せ\nられないわ。');","KWA();","NAM('ゼンブロート');","MES('頭を冷やしなさい。');","KWA();","EEN('label7');"] ]]
function story_1100040009()
	setupResource(a)
	startScript(b)
end
story_1100040009()
