local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('慌てて後ろに跳びのいた拍子に、私は足元の\nクッションにつまずいて尻もちをついた。');","KWA();","NAM('カルヴォルン');","MES('何を跳ねている。取って食いはせぬぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('い、いきなり顔を近づけるからです！');","KWA();","EEN('label16');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
