local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g34_s012_t3.jpg","chara/qk_03a_lg_r.png","chara/qk_03_f1_lg_r.png","chara/qk_04a_lg_l.png","chara/qk_04_f9_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('ご心配なく。僕らは、誰かを斬ったりはしま\nせんから。');","KWA();","NAM('タムリゼル');","MES('オルラヴィン、余計なことを。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オ、オルラヴィンさん……！');","KWA();","EEN('label11');"] ]]
function story_1100080001()
	setupResource(a)
	startScript(b)
end
story_1100080001()
