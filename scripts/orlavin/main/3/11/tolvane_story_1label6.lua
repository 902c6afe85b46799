local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s050_t1.jpg","chara/qk_02ca_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('顔で稼ぐってことか。お前らしいっちゃ、お\n前らしいな。');","KWA();","EEN('label7');"] ]]
function story_1100030011()
	setupResource(a)
	startScript(b)
end
story_1100030011()
