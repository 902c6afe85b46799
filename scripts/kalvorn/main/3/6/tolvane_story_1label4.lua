local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s016_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('昨日は言いそびれたけど、皆が君の家に落ち\nてきたのは、たぶん偶然じゃない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それって、私のそばで揺らぎが起きることと\n関係があるんですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんも、同じことを言っていまし\nたよね。');","KWA();","EEN('label5');"] ]]
function story_1100030006()
	setupResource(a)
	startScript(b)
end
story_1100030006()
