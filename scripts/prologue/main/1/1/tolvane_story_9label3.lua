local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s009_t1.jpg","chara/qk_02ab_sup.png","chara/qk_02_f8a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('ゆ、幽霊じゃありません！');","KWA();","NAM('？？？');","MES('嘘だ。こんな夜更けに、髪をびしょびしょに\n濡らして……絶対に幽霊だろ！');","KWA();","EEN('label4');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
