local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_01c_lg_m.png","chara/qk_01_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME、どこを見ておる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あれ……いつの間に、こんなに人の波に流さ\nれてたんだろう。');","KWA();","NAM('カルヴォルン');","MES('そこを動くでない。今、そちらへ行く。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いちご飴に気を取られてたなんて、絶対に\n言えない……)');","KWA();","EEN('label5');"] ]]
function story_3300700020001()
	setupResource(a)
	startScript(b)
end
story_3300700020001()
