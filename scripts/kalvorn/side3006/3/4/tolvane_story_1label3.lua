local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s039_t2.jpg","chara/qk_01c_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('金平糖……！');","KWA();","NAM('カルヴォルン');","MES('城にいた頃、南蛮の商人が献上してきたこと\nがある。甘くて、美しい菓子だった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんなに、貴重なものを……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(お城の……思い出のお菓子なんだ)');","KWA();","EEN('label4');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
