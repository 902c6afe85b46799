local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg","chara/qk_02ba_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('セスマイア');","MES('それからは、あちこちを流れ歩いた。用心棒\nの真似事で、その日暮らしさ。');","KWA();","NAM('セスマイア');","MES('そんな俺を拾ってくれたのが、カルヴォルン\nだ。寺で別れた蓮司とも、城で再会した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(七つで家を出されて、お寺も追われて、一\n人きりで……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いつも明るいこの人に、そんな過去があっ\nたなんて)');","KWA();","EEN('label7');"] ]]
function story_1100030018()
	setupResource(a)
	startScript(b)
end
story_1100030018()
