local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s172_t4.jpg","chara/qk_03ac_up.png","chara/qk_03_f4a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('きりがないね……。');","KWA();","NAM('オルラヴィン');","MES('$FIRSTNAMEさん、僕から離れないで。');","KWA();","NAM('$OWNER');","NAR('その時、背後の林から、蹄の音が近づいてき\nた。');","KWA();","EEN('label13');"] ]]
function story_1100080012()
	setupResource(a)
	startScript(b)
end
story_1100080012()
