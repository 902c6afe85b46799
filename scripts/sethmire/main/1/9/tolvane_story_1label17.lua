local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('僕は台所の、あの冷たい箱の中だった。二度\nと入りたくはないけどね。');","KWA();","EEN('label18');"] ]]
function story_1100010009()
	setupResource(a)
	startScript(b)
end
story_1100010009()
