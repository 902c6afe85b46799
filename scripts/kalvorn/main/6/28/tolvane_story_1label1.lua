local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t10.jpg","chara/qk_03ac_up.png","chara/qk_03_f1a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('どうしたの？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私も、連れていってください。塔まで、一緒\nに。');","KWA();","EEN('label2');"] ]]
function story_1100060028()
	setupResource(a)
	startScript(b)
end
story_1100060028()
