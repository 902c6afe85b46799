local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s028_t4.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('急に呼び出して悪かったね。宴の夜のこと、\nセスマイアから聞いたよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……そうですか。');","KWA();","NAM('榊');","MES('あいつ、今朝これだけ言っていったよ。「俺\nは、$FIRSTNAMEを怖がらせた」ってね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私、ひどいことを言ってしまったんです。');","KWA();","EEN('label4');"] ]]
function story_1100060007()
	setupResource(a)
	startScript(b)
end
story_1100060007()
