local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02ca_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('へいへい。……で、大将。今日の話し合いっ\nて、何時からだっけ。');","KWA();","NAM('セスマイア');","MES('俺、ああいう堅苦しいのは苦手なんだよ。');","KWA();","EEN('label12');"] ]]
function story_1100050003()
	setupResource(a)
	startScript(b)
end
story_1100050003()
