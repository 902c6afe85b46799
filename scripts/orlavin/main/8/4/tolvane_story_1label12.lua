local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t4.jpg","chara/qk_03ea_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAMEさん、待って！');","KWA();","NAM('オルラヴィン');","MES('傘を持っていって。今日は、きっと一日じゅ\nう降るから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます……。');","KWA();","NAM('$OWNER');","NAR('差し出された傘の柄には、オルラヴィンさん\nの手の温もりが残っていた。');","KWA();","EEN('label13');"] ]]
function story_1100080004()
	setupResource(a)
	startScript(b)
end
story_1100080004()
