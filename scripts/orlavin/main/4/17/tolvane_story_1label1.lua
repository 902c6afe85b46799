local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんも、そう思いませんか。');","KWA();","NAM('タムリゼル');","MES('……家主殿は、本当にそう思っておられるの\nですか。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんはテレビを消して、まっすぐ\nに私を見た。');","KWA();","NAM('$OWNER');","NAR('眼鏡の奥の目は、いつになく真剣だった。');","KWA();","EEN('label2');"] ]]
function story_1100040017()
	setupResource(a)
	startScript(b)
end
story_1100040017()
