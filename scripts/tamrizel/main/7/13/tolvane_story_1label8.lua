local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s036_t1.jpg","chara/qk_d_jinterbo_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('ジンターボ');","MES('$LASTNAMEさん、来月号の特集、任せるよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私が、ですか？');","KWA();","NAM('ジンターボ');","MES('歴史雑誌で一位を取った人だって、聞いてる\nからね。');","KWA();","NAM('$OWNER');","NAR('春の異動で、私は念願のファッション誌の編\n集部に移っていた。');","KWA();","NAM('ジンターボ');","MES('テーマは「和の装い」。今、着物が人気だろ\nう？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。やらせてください。');","KWA();","NAM('ジンターボ');","MES('いい返事だ。資料はそっちの棚にあるよ。');","KWA();","EEN('label9');"] ]]
function story_1100070013()
	setupResource(a)
	startScript(b)
end
story_1100070013()
