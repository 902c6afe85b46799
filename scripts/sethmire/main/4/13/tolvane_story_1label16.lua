local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03ca_lg_l.png","chara/qk_03_f2_lg_l.png","chara/qk_04ca_lg_r.png","chara/qk_04_f20_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('タムリゼルも、たまには手伝ってくれていい\nんだよ？');","KWA();","NAM('タムリゼル');","MES('……こうして朝餉を囲む日々も、悪くはない\nのかもしれません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん……？');","KWA();","NAM('オルラヴィン');","MES('おや、珍しいね。君がそんなことを言うなん\nて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(戻る方法を探しているはずのタムリゼルさ\nんが、そんなことを……)');","KWA();","EEN('NULL');"] ]]
function story_1100040013()
	setupResource(a)
	startScript(b)
end
story_1100040013()
