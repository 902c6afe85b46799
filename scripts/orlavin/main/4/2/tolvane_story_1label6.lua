local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('本気だよ。冗談で、あんなことは言わない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私、オルラヴィンさんが来てくれて、本当に\nよかったです。');","KWA();","EEN('label7');"] ]]
function story_1100040002()
	setupResource(a)
	startScript(b)
end
story_1100040002()
