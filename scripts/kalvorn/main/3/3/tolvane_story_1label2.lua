local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、ありがとう。今夜のお汁も、優し\nい味だね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。おかわりもあります\nから、遠慮しないでくださいね。');","KWA();","EEN('label3');"] ]]
function story_1100030003()
	setupResource(a)
	startScript(b)
end
story_1100030003()
