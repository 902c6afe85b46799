local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_02e_sup.png","chara/qk_02_f4_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('きゃああっ！\u3000な、なんでここに！？');","KWA();","EEN('label9');"] ]]
function story_1100020001()
	setupResource(a)
	startScript(b)
end
story_1100020001()
