local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ba_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('オルラヴィン');","MES('嵐が、いよいよ本降りになってきたね。');","KWA();","NAM('オルラヴィン');","MES('セスマイアは、まだ戻らないのかな。');","KWA();","EEN('label4');"] ]]
function story_1100080001()
	setupResource(a)
	startScript(b)
end
story_1100080001()
