local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s121_t1.jpg","chara/qk_03ea_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('読んでくれるさ。$FIRSTNAMEは、歴史雑誌の編\n集者だからね。');","KWA();","NAM('オルラヴィン');","MES('タムリゼルと二人で、頁をめくっている姿が\n目に浮かぶよ。');","KWA();","EEN('label8');"] ]]
function story_1100080022()
	setupResource(a)
	startScript(b)
end
story_1100080022()
