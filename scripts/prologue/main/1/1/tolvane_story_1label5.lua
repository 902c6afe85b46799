local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct06.jpg","chara/qk_02ab_up.png","chara/qk_02_f8a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('？？？');","MES('物見の知らせじゃ、敵は川向こうに陣取った\nらしいぜ。');","KWA();","NAM('？？？');","MES('しかも今夜は大嵐になる。空の色を見りゃわ\nかる。');","KWA();","EEN('label6');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
