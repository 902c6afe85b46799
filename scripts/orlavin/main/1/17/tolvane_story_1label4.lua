local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_03e_lg_m.png","chara/qk_03_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('夜遅くにごめんね。どうしても、君を誘いた\nくなって。');","KWA();","NAM('$OWNER');","NAR('そっと戸を開けると、お盆を手にしたオルラ\nヴィンさんが立っていた。');","KWA();","NAM('オルラヴィン');","MES('今夜は月がとてもきれいなんだ。一緒に、月\n見酒でもどうかなと思って。');","KWA();","EEN('label5');"] ]]
function story_1100010017()
	setupResource(a)
	startScript(b)
end
story_1100010017()
