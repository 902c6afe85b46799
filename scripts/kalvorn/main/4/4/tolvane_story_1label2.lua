local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('服か。……女の細さはともかく、この柄は悪\nくない。');","KWA();","NAM('カルヴォルン');","MES('これを仕立てたのは、どこの者だ。');","KWA();","EEN('label3');"] ]]
function story_1100040004()
	setupResource(a)
	startScript(b)
end
story_1100040004()
