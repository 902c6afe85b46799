local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f3_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('オルラヴィン');","MES('なるほど、$FIRSTNAME。ここは城から遠く離れ\nた、南の海の向こうの国なんだね。');","KWA();","EEN('label9');"] ]]
function story_1100010004()
	setupResource(a)
	startScript(b)
end
story_1100010004()
