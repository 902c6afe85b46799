local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ba_lg_l.png","chara/qk_03_f1_lg_l.png","chara/qk_05ea_lg_r.png","chara/qk_05_f6_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('君まで、ずぶ濡れじゃないか。榊、本当に僕\nらと来るつもりなのかい？');","KWA();","NAM('榊');","MES('はい。私も、あの城の者でございますから。');","KWA();","NAM('榊');","MES('城を売った者が向こうにいるのなら、濡れ衣\nを着せられる前に、この手で暴きます。');","KWA();","NAM('オルラヴィン');","MES('……そうか。君らしいよ。');","KWA();","EEN('label6');"] ]]
function story_1100070001()
	setupResource(a)
	startScript(b)
end
story_1100070001()
