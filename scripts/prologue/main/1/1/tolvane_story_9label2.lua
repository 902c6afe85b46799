local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s009_t1.jpg","chara/qk_02ab_sup.png","chara/qk_02_f10a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('勢いよく戸が開いて、兜をかぶった男の人が\n転がり込んできた。');","KWA();","NAM('？？？');","MES('うわっ！');","KWA();","NAM('？？？');","MES('で、出たあっ！\u3000ゆ、幽霊……！？');","KWA();","EEN('label3');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
