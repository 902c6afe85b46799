local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('私が小さくうなずくと、オルラヴィンさんは\nほっとしたように微笑んだ。');","KWA();","NAM('オルラヴィン');","MES('ありがとう。');","KWA();","EEN('label3');"] ]]
function story_1100050012()
	setupResource(a)
	startScript(b)
end
story_1100050012()
