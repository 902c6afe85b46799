local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('ですが、家主さんには、どう伝えるおつもり\nですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私にも、お話を聞かせてください。');","KWA();","EEN('label8');"] ]]
function story_1100060009()
	setupResource(a)
	startScript(b)
end
story_1100060009()
