local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_03ca_sup.png","chara/qk_03_f20_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('代わりに、子守唄でも歌おうか。');","KWA();","NAM('オルラヴィン');","MES('……冗談だよ。僕の歌は、カルヴォルンに止\nめられるくらいひどいからね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふっ。');","KWA();","NAM('$OWNER');","NAR('思わず吹き出すと、オルラヴィンさんも嬉し\nそうに目を細めた。');","KWA();","EEN('label11');"] ]]
function story_1100040002()
	setupResource(a)
	startScript(b)
end
story_1100040002()
