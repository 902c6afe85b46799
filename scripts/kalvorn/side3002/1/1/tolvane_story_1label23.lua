local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_01e_sup.png","chara/qk_01_f2_sup.png"],"sounds":["sound/qk_01_1010_02.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('ようやく目が覚めたか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('い、今……今、何を……。');","KWA();","NAM('$OWNER');","NAR('俺は素知らぬ顔で、寝癖のついた前髪を指で\n梳いてやった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ゆ、夢……ですよね、今の……。');","KWA();","STO('0');","EEN('label24');"] ]]
function story_3300200010001()
	setupResource(a)
	startScript(b)
end
story_3300200010001()
