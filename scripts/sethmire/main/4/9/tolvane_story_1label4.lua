local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s002_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('$OWNER');","NAR('編集部のフロアに戻ると、会議室の前で編集\n長が待ちかまえていた。');","KWA();","NAM('ゼンブロート');","MES('$LASTNAMEさん。ちょっといいかしら。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい……。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100040009()
	setupResource(a)
	startScript(b)
end
story_1100040009()
