local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s103_t3_l.jpg","chara/qk_02ea_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('セスマイア');","MES('俺は元気だ。ちゃんと笑ってる。');","KWA();","NAM('セスマイア');","MES('だから、君も笑っててくれよ。');","KWA();","EEN('label4');"] ]]
function story_1100070008()
	setupResource(a)
	startScript(b)
end
story_1100070008()
