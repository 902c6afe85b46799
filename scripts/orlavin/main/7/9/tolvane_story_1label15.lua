local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_03aa_sup.png","chara/qk_03_f9_sup.png"],"sounds":["sound/qk_03_07H_07.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('向こうに帰ったら、僕は家を立て直して、こ\nの国を守る。');","KWA();","STO('0');","EEN('label16');"] ]]
function story_1100070009()
	setupResource(a)
	startScript(b)
end
story_1100070009()
