local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('僕の見立ては、よく当たると評判だったんだ\nよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そんなに自慢げに言われても……)');","KWA();","NAM('オルラヴィン');","MES('悪い相ほど、外れてほしいものだけどね。');","KWA();","EEN('label4');"] ]]
function story_1100020007()
	setupResource(a)
	startScript(b)
end
story_1100020007()
