local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03a_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('嵐に導かれた先に、こんな出会いが待ってい\nた。これも天の巡り合わせかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え、あの、ちょっと……！');","KWA();","NAM('$OWNER');","NAR('手の甲に、唇がそっと触れそうになった――\nその時。');","KWA();","EEN('label11');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
