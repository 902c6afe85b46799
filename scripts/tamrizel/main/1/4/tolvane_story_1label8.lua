local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('タムリゼルと？\u3000あいつめ、勝手な真似を。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('勝手というか……大事なお話だったんです。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは不機嫌そうに、タムリゼ\nルさんをじろりと見た。');","KWA();","EEN('label9');"] ]]
function story_1100010004()
	setupResource(a)
	startScript(b)
end
story_1100010004()
