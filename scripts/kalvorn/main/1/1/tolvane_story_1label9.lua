local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('主は私です。昨日の夜、ちゃんと言いました\nよね？');","KWA();","NAM('カルヴォルン');","MES('覚えている。家主はお前、この屋敷を治める\nのは俺だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それ、同じことなんじゃ……)');","KWA();","EEN('label10');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
