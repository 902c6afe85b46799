local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t1.jpg","chara/qk_01c_lg_m.png","chara/qk_01_f9_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('カルヴォルンさんは一歩下がって、花の下に\n立つ私を眺めるように目を細めた。');","KWA();","NAM('カルヴォルン');","MES('桜の下で、そのような顔をする者は初めて見\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんなに、ひどい顔してますか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(心配させたくないのに……)');","KWA();","EEN('label5');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
