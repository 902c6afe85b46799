local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s010_t1.jpg","chara/qk_05ba_lg_l.png","chara/qk_05_f2_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('人波に消えていく編集長の背中を、俺は黙っ\nて見送った。');","KWA();","EEN('label10');"] ]]
function story_1100080011()
	setupResource(a)
	startScript(b)
end
story_1100080011()
