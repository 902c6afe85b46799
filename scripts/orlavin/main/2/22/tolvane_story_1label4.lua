local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s021_t3.jpg","chara/qk_03e_lg_r.png","chara/qk_03_f6_lg_r.png","chara/qk_05ba_lg_l.png","chara/qk_05_f2_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('榊');","MES('覚えていてくださったんですね。よく剣の稽\n古をつけていただきました。');","KWA();","NAM('オルラヴィン');","MES('忘れるものか。泣きながら木刀を振っていた\n姿も、ちゃんと覚えているよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ちょ、ちょっと待ってください！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(城……？\u3000剣の稽古って、どういうこと？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お二人は、知り合いなんですか？');","KWA();","EEN('label5');"] ]]
function story_1100020022()
	setupResource(a)
	startScript(b)
end
story_1100020022()
