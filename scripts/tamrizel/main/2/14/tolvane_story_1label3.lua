local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_lg_m.png","chara/qk_03_f5_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('だめだよ、セスマイア。僕らは家主さんと約\n束したじゃないか。');","KWA();","NAM('オルラヴィン');","MES('それに、タムリゼルに見つかれば、ただじゃ\nすまないよ。');","KWA();","EEN('label4');"] ]]
function story_1100020014()
	setupResource(a)
	startScript(b)
end
story_1100020014()
