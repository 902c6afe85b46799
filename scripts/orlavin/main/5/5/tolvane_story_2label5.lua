local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg","chara/qk_d_man_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('男性');","MES('我々の言葉を返せ！');","KWA();","NAM('群衆');","MES('返せ、返せ！');","KWA();","EEN('label6');"] ]]
function story_1100050005()
	setupResource(a)
	startScript(b)
end
story_1100050005()
