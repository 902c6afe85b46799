local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_04e_up.png","chara/qk_04_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('(触れてはならぬ。私は番をする者だ)');","KWA();","NAM('タムリゼル');","MES('(この方の眠りを守るのが務めで、乱すこと\nではない)');","KWA();","NAM('$OWNER');","NAR('伸ばしかけた手を、私は膝の上で強く握りし\nめた。');","KWA();","EEN('label19');"] ]]
function story_3300100010004()
	setupResource(a)
	startScript(b)
end
story_3300100010004()
