local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s009_t1.jpg","chara/qk_02ab_sup.png","chara/qk_02_f4a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('？？？');","MES('……ほんとだ。足がある。');","KWA();","NAM('？？？');","MES('なんだよ、驚かせるなって。心の臓が止まる\nかと思った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(驚いたのはこっちだよ……)');","KWA();","EEN('label7');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
