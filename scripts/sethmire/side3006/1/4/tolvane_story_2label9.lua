local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('へえ、$FIRSTNAMEと二人きりで？\u3000まるで逢い\n引きだね。');","KWA();","EEN('label10');"] ]]
function story_3300600010004()
	setupResource(a)
	startScript(b)
end
story_3300600010004()
