local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s009_t1.jpg","chara/qk_02ab_sup.png","chara/qk_02_f2a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('？？？');","MES('それより、ここはどこなんだ。雷に打たれた\nと思ったら、知らない部屋でさ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(雷……。カルヴォルンさんも、嵐の中から\n来たみたいだった……)');","KWA();","EEN('label8');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
