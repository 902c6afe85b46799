local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s037_t1.jpg","chara/qk_04bc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('詳しいことは、のちほど。');","KWA();","NAM('タムリゼル');","MES('今は、その茶をいただけますか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どういうこと……？\u3000何も聞いてないよ)');","KWA();","EEN('label11');"] ]]
function story_1100050010()
	setupResource(a)
	startScript(b)
end
story_1100050010()
