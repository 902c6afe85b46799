local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s120_t3.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('わかった。君の隣に座ればいいんだね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい。どうぞ。');","KWA();","EEN('label6');"] ]]
function story_1100020024()
	setupResource(a)
	startScript(b)
end
story_1100020024()
