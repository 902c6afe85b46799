local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_03ca_up.png","chara/qk_03_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('疲れただけって顔には、見えないよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('本当に平気です。おやすみなさい。');","KWA();","EEN('label8');"] ]]
function story_1100040022()
	setupResource(a)
	startScript(b)
end
story_1100040022()
