local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ba_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAMEにも、ちゃんと別れを言わなくちゃ\nね。この家での日々は、夢みたいだった。');","KWA();","EEN('label7');"] ]]
function story_1100080001()
	setupResource(a)
	startScript(b)
end
story_1100080001()
